/*
 * Looks up the rigid body on the link's own object and decides whether ropes may pull on it now.
 */
#include "engine/rope/rigidbody_link.h"

#include "engine/core/scene_object.h"
#include "engine/physics/rigidbody.h"

namespace engine::rope {

Rigidbody* RigidbodyLink::rigidbody() const { return sceneObject().getComponent<Rigidbody>(); }

// The conditions are tested afresh on each call, so callers should ask again rather than keep the
// pointer.
Rigidbody* RigidbodyLink::coupledBody() const {
    if (!isActiveAndEnabled()) return nullptr;
    Rigidbody* body = rigidbody();
    if (!body || body->isKinematic || !body->isActiveAndEnabled() || !body->inWorld()) return nullptr;
    return body;
}

RigidbodyLink* RigidbodyLink::of(const Transform& target) {
    return target.sceneObject().getComponentInParent<RigidbodyLink>();
}

} // namespace engine::rope

#include "engine/data/component_fields.h"

namespace engine::rope {
HF_COMPONENT(RigidbodyLink)
} // namespace engine::rope
