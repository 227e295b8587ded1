/*
 * Gives colliders their world-space measures and moves them in and out of the physics world.
 * Enabling registers with PhysicsWorld; disabling or destruction removes the collider if it is
 * still registered. Sizes are computed from the transform on each call, so they follow scale
 * changes without a cache.
 */
#include "engine/physics/colliders.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

// Starts at 1 and never hands a number out twice, so contact events can key pairs by it even after
// a collider is destroyed.
std::uint64_t nextCreationIndex() {
    static std::uint64_t next = 0;
    return ++next;
}

float largest(const glm::vec3& v) { return std::max({v.x, v.y, v.z}); }

} // namespace

Collider::Collider() : creationIndex_(nextCreationIndex()) {}

Collider::~Collider() {
    // The derived part is already destroyed here, so remove must not call the pure virtual shape()
    // when reached this way.
    if (world_) world_->remove(*this);
}

int Collider::layer() const { return sceneObject().layer; }
const std::string& Collider::tag() const { return sceneObject().tag; }
bool Collider::compareTag(std::string_view t) const { return sceneObject().compareTag(t); }

glm::vec3 Collider::worldCenter() const { return transform().transformPoint(center); }
glm::quat Collider::worldRotation() const { return transform().rotation(); }
glm::vec3 Collider::worldScale() const { return glm::abs(transform().lossyScale()); }
glm::mat4 Collider::localToWorld() const { return transform().localToWorld(); }

void Collider::onEnable() { engine::world().system<PhysicsWorld>().add(*this); }

void Collider::onDisable() {
    if (world_) world_->remove(*this);
}

glm::vec3 BoxCollider::worldHalfExtents() const { return glm::abs(size) * worldScale() * 0.5f; }

float SphereCollider::worldRadius() const { return std::abs(radius) * largest(worldScale()); }

float CapsuleCollider::worldRadius() const {
    const glm::vec3 s = worldScale();
    switch (direction) {
    case CapsuleDirection::X: return std::abs(radius) * std::max(s.y, s.z);
    case CapsuleDirection::Z: return std::abs(radius) * std::max(s.x, s.y);
    case CapsuleDirection::Y: break;
    }
    // The Y axis case. With radius 0.5 and scale (2, 3, 1) the cross axes are x and z, giving 0.5
    // * 2 = 1.
    return std::abs(radius) * std::max(s.x, s.z);
}

float CapsuleCollider::worldHeight() const {
    // The enum values 0, 1 and 2 double as vector indices, so they must not be renumbered.
    const float axisScale = worldScale()[int(direction)];
    // The floor keeps the two caps from overlapping: radius 0.5, height 2 and scale (4, 1, 1) give
    // radius 2, so the height becomes 4, not 2.
    return std::max(std::abs(height) * axisScale, 2.f * worldRadius());
}

void MeshCollider::setMesh(std::vector<glm::vec3> meshVertices, std::vector<int> meshIndices) {
    vertices = std::move(meshVertices);
    indices = std::move(meshIndices);
    // Ray casts made before the next step find the new triangles.
    if (inWorld()) engine::world().system<PhysicsWorld>().refresh(*this);
}

bool MeshCollider::meshValid() const {
    // An empty index list passes both checks.
    if (indices.size() % 3 != 0) return false;
    const auto count = std::int64_t(vertices.size());
    return std::all_of(indices.begin(), indices.end(), [&](int i) { return i >= 0 && i < count; });
}

} // namespace engine

#include "engine/data/component_fields.h"

namespace engine {
HF_COMPONENT(BoxCollider, center, isTrigger, size)
HF_COMPONENT(SphereCollider, center, isTrigger, radius)
HF_COMPONENT(CapsuleCollider, center, isTrigger, radius, height, direction)
HF_COMPONENT(MeshCollider, center, isTrigger, vertices, indices, convex)
} // namespace engine
