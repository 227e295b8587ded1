/*
 * Replays the step's motion of each coupled body within the rope substeps. After begin(),
 * acquire() adds bodies wound back to the start of the step; each substep then runs predict(),
 * lets the solvers move the positions, and ends with finishSubstep(). writeBack() closes the step.
 */
#include "engine/rope/body_coupling.h"

#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"

namespace engine::rope {
namespace {

glm::vec3 freeAxes(RigidbodyConstraints c) {
    return {hasFlag(c, RigidbodyConstraints::FreezePositionX) ? 0.f : 1.f,
            hasFlag(c, RigidbodyConstraints::FreezePositionY) ? 0.f : 1.f,
            hasFlag(c, RigidbodyConstraints::FreezePositionZ) ? 0.f : 1.f};
}

// Keeps the division by mass finite and caps invMass at 10000.
constexpr float kMinMass = 1e-4f;

} // namespace

// May grow the list, so keep the index across calls and not a reference from operator[].
int BodyCouplings::acquire(Rigidbody& body, float dt) {
    for (std::size_t i = 0; i < bodies_.size(); ++i)
        if (bodies_[i].body == &body) return int(i);
    CoupledBody b;
    b.body = &body;
    b.axes = freeAxes(body.constraints);
    b.placed = body.transform().position();
    const glm::vec3 velocity = body.velocity() * b.axes;
    // At y = 2 with velocity -1, gravity -10 and dt 0.02, the body starts at 2.02 with velocity
    // -0.8.
    b.position = b.placed - velocity * dt;
    b.gravity = body.useGravity ? gravity_ * b.axes : glm::vec3(0.f);
    b.velocity = velocity - b.gravity * dt; // as it was before the physics world added gravity
    b.previous = b.position;
    b.invMass = 1.f / std::max(body.mass, kMinMass);
    bodies_.push_back(b);
    return int(bodies_.size()) - 1;
}

void BodyCouplings::predict(float h) {
    for (auto& b : bodies_) {
        b.previous = b.position;
        b.velocity += b.gravity * h;
        b.position += b.velocity * h;
    }
}

void BodyCouplings::finishSubstep(float h) {
    // Velocity comes from the distance covered, so the ropes' corrections are included; h must not
    // be zero.
    for (auto& b : bodies_) b.velocity = (b.position - b.previous) / h * b.axes;
}

void BodyCouplings::writeBack() {
    for (auto& b : bodies_) {
        b.body->transform().setPosition(b.position);
        b.body->setVelocity(b.velocity);
    }
}

} // namespace engine::rope
