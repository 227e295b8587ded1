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
    int bodyB = -1; // collider-registry index (ContactKind::collider) or simplex index (ContactKind::particle)
    glm::vec3 point{0.f};  // on the other surface
    glm::vec3 normal{0.f}; // from the other surface towards the particle
};

// What the particles of a contact event touched, and so what each contact's bodyB indexes.
enum class ContactKind {
    collider, // a registered collider
    particle, // a particle of another rope of the same solver
};

struct CollisionEvent {
    ContactKind kind = ContactKind::collider;
    std::vector<Contact> contacts;
};

} // namespace engine::rope
