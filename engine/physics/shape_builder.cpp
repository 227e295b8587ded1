/*
 * Turns a collider's fields into a Bullet collision shape owned by its proxy. shapeKeyOf gathers
 * the settings a build depends on, shapeOutdated compares them with those of the last build, and
 * buildShape stores the new key and makes the shape. Mesh triangles are not part of the key, so
 * the proxy's mesh data keeps copies of them for comparison.
 */
#include "engine/physics/detail/shape_builder.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/physics_texts.h"

namespace engine::detail {
namespace {

// Bullet keeps a margin inside convex shapes; thin boxes need a smaller one to keep their size.
constexpr float kDefaultMargin = 0.04f;

std::unique_ptr<btCollisionShape> makeBox(const glm::vec3& size) {
    const glm::vec3 half = size * 0.5f;
    auto box = std::make_unique<btBoxShape>(toBt(half));
    // The margin is at most half the thinnest half extent: a box 0.02 thick has a half extent of
    // 0.01 and gets 0.005, while a unit cube keeps 0.04.
    box->setMargin(std::min(kDefaultMargin, 0.5f * std::min({half.x, half.y, half.z})));
    return box;
}

std::unique_ptr<btCollisionShape> makeCapsule(float radius, float height, CapsuleDirection direction) {
    // Bullet's capsule height covers only the cylinder between the caps. Height 2 with radius 0.5
    // leaves 1; height 0.8 would give -0.2, so it is held at 0 and the shape is a sphere of that
    // radius.
    const float cylinder = std::max(0.f, height - 2.f * radius);
    switch (direction) {
    case CapsuleDirection::X: return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    case CapsuleDirection::Z: return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    case CapsuleDirection::Y: break;
    }
    return std::make_unique<btCapsuleShape>(radius, cylinder);
}

void buildMesh(ColliderProxy& proxy, const MeshCollider& meshCollider, const glm::vec3& scale) {
    auto mesh = std::make_unique<MeshData>();
    mesh->sourceVertices = meshCollider.vertices;
    mesh->sourceIndices = meshCollider.indices;
    if (meshCollider.indices.empty()) {
        // The copies are kept even without a shape, so shapeOutdated does not report an unchanged
        // empty or rejected mesh again.
        proxy.mesh = std::move(mesh);
        return;
    }
    if (!meshCollider.meshValid()) {
        log::error(std::string(physics_texts::kBadMesh) + meshCollider.sceneObject().name);
        proxy.mesh = std::move(mesh);
        return;
    }
    mesh->vertices.reserve(meshCollider.vertices.size());
    // Scale is baked into the vertices, which is why a mesh's key holds its scale and a change of
    // scale needs a rebuild.
    for (const auto& v : meshCollider.vertices) mesh->vertices.push_back(toBt(v * scale));
    if (meshCollider.convex) {
        // The hull keeps only its corner points; the shape copies them.
        auto hull = std::make_unique<btConvexHullShape>(reinterpret_cast<const btScalar*>(mesh->vertices.data()),
                                                        int(mesh->vertices.size()), int(sizeof(btVector3)));
        hull->optimizeConvexHull();
        proxy.shape = std::move(hull);
        proxy.mesh = std::move(mesh);
        return;
    }
    mesh->indices = meshCollider.indices;
    // Bullet stores pointers to these arrays and does not copy them. The vertices and indices must
    // therefore stay unchanged and outlive the shape; moving the unique_ptr below leaves their
    // addresses as they are.
    mesh->arrays = std::make_unique<btTriangleIndexVertexArray>(
        int(mesh->indices.size() / 3), mesh->indices.data(), int(3 * sizeof(int)), int(mesh->vertices.size()),
        reinterpret_cast<btScalar*>(mesh->vertices.data()), int(sizeof(btVector3)));
    // The constructor builds the tree from the triangles, so the arrays must be filled before it
    // runs.
    proxy.shape = std::make_unique<btBvhTriangleMeshShape>(mesh->arrays.get(), true);
    proxy.mesh = std::move(mesh);
}

} // namespace

ShapeKey shapeKeyOf(const Collider& collider) {
    ShapeKey key;
    key.kind = collider.shape();
    // Trigger and layer do not alter the geometry, but as part of the key a change to either also
    // makes the proxy outdated.
    key.trigger = collider.isTrigger;
    key.layer = collider.layer();
    switch (key.kind) {
    case ColliderShape::Box:
        key.dimensions = static_cast<const BoxCollider&>(collider).worldHalfExtents() * 2.f;
        break;
    case ColliderShape::Sphere:
        key.radius = static_cast<const SphereCollider&>(collider).worldRadius();
        break;
    case ColliderShape::Capsule: {
        const auto& capsule = static_cast<const CapsuleCollider&>(collider);
        key.radius = capsule.worldRadius();
        // For a capsule, x holds the full height and y the axis as a number, so turning the axis
        // changes the key.
        key.dimensions = {capsule.worldHeight(), float(int(capsule.direction)), 0.f};
        break;
    }
    case ColliderShape::Mesh:
        key.scale = collider.worldScale();
        key.convex = static_cast<const MeshCollider&>(collider).convex;
        break;
    }
    return key;
}

bool shapeOutdated(const ColliderProxy& proxy, const ShapeKey& key) {
    if (!(proxy.key == key)) return true;
    // The other kinds are fully described by the key. Comparing triangles takes time proportional
    // to the mesh, so it comes last.
    if (key.kind != ColliderShape::Mesh) return false;
    const auto& meshCollider = static_cast<const MeshCollider&>(*proxy.collider);
    return !proxy.mesh || proxy.mesh->sourceVertices != meshCollider.vertices ||
           proxy.mesh->sourceIndices != meshCollider.indices;
}

void buildShape(ColliderProxy& proxy, const ShapeKey& key) {
    proxy.key = key;
    // The shape goes before the mesh data because a triangle mesh shape points into it.
    proxy.shape.reset();
    proxy.mesh.reset();
    const Collider& collider = *proxy.collider;
    switch (key.kind) {
    case ColliderShape::Box: proxy.shape = makeBox(key.dimensions); break;
    case ColliderShape::Sphere: proxy.shape = std::make_unique<btSphereShape>(key.radius); break;
    case ColliderShape::Capsule:
        proxy.shape = makeCapsule(key.radius, key.dimensions.x, static_cast<const CapsuleCollider&>(collider).direction);
        break;
    case ColliderShape::Mesh: buildMesh(proxy, static_cast<const MeshCollider&>(collider), key.scale); break;
    }
    // An empty or invalid mesh leaves no shape. The pointer leads from a shape back to its proxy,
    // so the proxy must keep its address while the shape is in use.
    if (proxy.shape) proxy.shape->setUserPointer(&proxy);
}

} // namespace engine::detail
