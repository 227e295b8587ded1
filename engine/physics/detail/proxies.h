#pragma once
// The physics world's records of colliders and rigid bodies, and the Bullet objects they own.
// Internal to the physics module.
#include <btBulletDynamicsCommon.h>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"

namespace engine::detail {

struct BodyProxy;
struct ColliderProxy;
struct WorldState;

// Stored as the user pointer of every Bullet collision object of the world, so filters and
// queries can tell what an object stands for.
struct ObjectOwner {
    BodyProxy* body = nullptr;         // set for a rigid body's own object (its compound)
    ColliderProxy* collider = nullptr; // set for a collider's standalone object
};

// Everything a collider's Bullet shape was built from; a difference means a rebuild.
struct ShapeKey {
    ColliderShape kind = ColliderShape::Box;
    glm::vec3 dimensions{0.f}; // box: full world size; capsule: (radius, height, direction)
    float radius = 0;
    glm::vec3 scale{1.f};
    bool trigger = false;
    bool convex = false; // a mesh built as its convex hull
    int layer = 0;
    bool operator==(const ShapeKey&) const = default;
};

// Triangle arrays that a mesh shape points into; they live as long as the shape.
struct MeshData {
    std::vector<btVector3> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> arrays;
    std::vector<glm::vec3> sourceVertices; // as read from the collider, to notice edits
    std::vector<int> sourceIndices;
};

struct ColliderProxy {
    Collider* collider = nullptr;
    std::uint64_t index = 0; // the collider's creation index
    BodyProxy* body = nullptr; // owning body, null when static
    ShapeKey key;
    std::unique_ptr<btCollisionShape> shape; // null when the collider has nothing to build (bad mesh)
    std::unique_ptr<MeshData> mesh;
    // A standalone object for a static collider, a trigger, or a mesh; null for a solid part of
    // a body (it is a child of the body's compound shape instead).
    std::unique_ptr<btCollisionObject> object;
    ObjectOwner owner;
    bool built = false; // the shape has been built at least once
    glm::vec3 placedPosition{0.f}; // world placement last given to the shape
    glm::quat placedRotation{1.f, 0.f, 0.f, 0.f};

    bool isPart() const { return body && !object && shape; }
};

// The rigid-body settings a Bullet body was built with; a difference means a rebuild.
struct BodySettings {
    float mass = 0, drag = 0, angularDrag = 0;
    bool useGravity = true, isKinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    bool operator==(const BodySettings&) const = default;
};

struct BodyProxy {
    WorldState* state = nullptr; // the world that keeps this record
    Rigidbody* rigidbody = nullptr;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> emptyShape; // stands in while the body has no solid part
    std::vector<ColliderProxy*> parts;        // compound children, in creation order
    BodySettings settings;
    ObjectOwner owner;
    bool dirty = true;    // parts or settings changed: rebuild before the next use
    bool inBullet = false;
    glm::vec3 syncedPosition{0.f}; // placement last written to or read from the transform
    glm::quat syncedRotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 velocityBeforeStep{0.f};

    bool dynamic() const { return !settings.isKinematic; }
};

} // namespace engine::detail
