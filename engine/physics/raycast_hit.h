#pragma once
// The result of a ray cast.
#include <glm/glm.hpp>

namespace engine {

class Collider;

struct RaycastHit {
    glm::vec3 point{0.f};  // world point where the ray meets the surface
    glm::vec3 normal{0.f}; // surface normal there (world, unit length)
    float distance = 0;    // from the ray's origin along its direction
    Collider* collider = nullptr;
};

} // namespace engine
