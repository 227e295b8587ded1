#pragma once
// One point of a rope blueprint's path.
#include <glm/glm.hpp>
#include <string>

#include "engine/rope/collision_filter.h"

namespace engine::rope {

struct ControlPoint {
    glm::vec3 position{0.f};   // world position
    glm::vec3 inTangent{0.f};  // towards the previous point, relative to position
    glm::vec3 outTangent{0.f}; // towards the next point, relative to position
    glm::vec3 normal{0.f, 1.f, 0.f};
    float mass = 0.1f;           // of each particle generated near this point
    float rotationalMass = 0.1f; // kept with the point; a point-particle rope does not use it
    float thickness = 0.1f;      // particle radius
    int filter = filter::kDefault;
    glm::vec4 color{1.f};
    std::string name = {};
};

} // namespace engine::rope
