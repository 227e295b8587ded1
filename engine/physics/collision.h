#pragma once
// What a behaviour is told when one of its object's colliders starts touching another.
#include <glm/glm.hpp>
#include <vector>

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;

struct ContactPoint {
    glm::vec3 point{0.f};  // world position, midway between the two surfaces
    glm::vec3 normal{0.f}; // world direction from the other collider towards this one
    float separation = 0;  // distance between the surfaces; negative when they overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// Passed to Behaviour::onContactEnter on each side of a new contact. "Other" is the side that
// the receiving behaviour is not on. The pointers are valid during the hook only.
struct Collision {
    Collider* collider = nullptr;       // the other collider
    Rigidbody* rigidbody = nullptr;     // the other collider's rigid body, null for a static one
    // The other object: that of the other rigid body, or of the other collider when it belongs
    // to no rigid body.
    SceneObject* sceneObject = nullptr;
    std::vector<ContactPoint> contacts;
    // The other side's velocity minus this side's, as they were before the step that brought
    // them together (static colliders count as still).
    glm::vec3 relativeVelocity{0.f};
};

} // namespace engine
