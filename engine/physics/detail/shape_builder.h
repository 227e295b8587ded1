#pragma once
// Builds the Bullet shape of a collider from its fields and its object's world scale.
// Internal to the physics module.
#include "engine/physics/detail/proxies.h"

namespace engine::detail {

// What the collider's shape would be built from now.
ShapeKey shapeKeyOf(const Collider& collider);
// True when the shape must be built again: the key differs or a mesh's triangles changed.
bool shapeOutdated(const ColliderProxy& proxy, const ShapeKey& key);
// Builds proxy.shape (and proxy.mesh) for `key`; leaves proxy.shape null when there is nothing
// to build (a mesh without valid triangles).
void buildShape(ColliderProxy& proxy, const ShapeKey& key);

} // namespace engine::detail
