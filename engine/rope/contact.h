#pragma once
// Contacts that a rope solver reports after each step.
#include <glm/glm.hpp>
#include <vector>

namespace engine::rope {

struct Contact {
    // Distance between the particle's surface and the other surface at the closest moment of
    // the step; negative when they overlapped.
    float distance = 0;
    int bodyA = -1; // simplex index in the reporting solver
    int bodyB = -1; // collider-registry index (collider contacts) or simplex index (particle contacts)
    glm::vec3 point{0.f};  // on the other surface
    glm::vec3 normal{0.f}; // from the other surface towards the particle
};

struct CollisionEvent {
    std::vector<Contact> contacts;
};

} // namespace engine::rope
