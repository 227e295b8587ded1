#pragma once
// Couples the rigid body on its object to the rope solvers: dynamic particle attachments whose
// target is this object (or lies below it) and the body pull on each other. Switched off, or
// while the body is kinematic, those attachments only follow the body.
#include "engine/core/component.h"

namespace engine {
class Rigidbody;
class Transform;
}

namespace engine::rope {

class RigidbodyLink final : public Behaviour {
public:
    Rigidbody* rigidbody() const;
    // The body ropes pull on now: the link is on and its body is dynamic and in the physics
    // world; else null.
    Rigidbody* coupledBody() const;

    // The link on the target's object or above it, if any.
    static RigidbodyLink* of(const Transform& target);
};

} // namespace engine::rope
