#pragma once
// A rigid body: makes its object (with the colliders on it and below it) move by physics.
//
// Dynamic bodies fall under gravity, are pushed by contacts and write their world position and
// rotation back to the transform after each step; a transform moved by code between steps
// teleports the body. Kinematic bodies are not moved by physics: they follow their transform
// (tweens and code move them) before each step and push dynamic bodies out of the way.
// Field changes take effect at the next step (or PhysicsWorld::syncTransforms()).
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

class PhysicsWorld;
namespace detail {
struct WorldState;
}

// Axes a dynamic body may not move along or turn about (world axes). Bit flags.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = (1 << 1) | (1 << 2) | (1 << 3),
    FreezeRotation = (1 << 4) | (1 << 5) | (1 << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(int(a) | int(b));
}
constexpr bool hasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) { return (int(set) & int(flag)) == int(flag); }

class Rigidbody final : public Behaviour {
public:
    float mass = 1.f;          // kilograms; values below a tiny minimum are raised to it
    float drag = 0.f;          // linear damping: velocity shrinks by 1 / (1 + drag * dt) per step
    float angularDrag = 0.05f; // the same for angular velocity
    bool useGravity = true;
    bool isKinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    ~Rigidbody() override;

    // World velocity (units per second) and angular velocity (radians per second, world axes).
    glm::vec3 velocity() const;
    void setVelocity(const glm::vec3& v);
    glm::vec3 angularVelocity() const;
    void setAngularVelocity(const glm::vec3& w);

    // A force (newtons) applied through the centre during the next step.
    void addForce(const glm::vec3& force);
    // An instant change of momentum (newton seconds) through the centre.
    void addImpulse(const glm::vec3& impulse);

    bool inWorld() const { return world_ != nullptr; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    friend struct detail::WorldState;
    PhysicsWorld* world_ = nullptr;
    void* proxy_ = nullptr; // the physics world's record of this body
    // Kept while the body is out of the world, and handed to it when it enters.
    glm::vec3 velocity_{0.f};
    glm::vec3 angularVelocity_{0.f};
};

} // namespace engine
