#pragma once
// Colliders: the solid or trigger shapes of an object.
//
// A collider is in the physics world while it is enabled and its object is active. It belongs
// to the nearest enabled rigid body on its object or above it; the solid colliders of one body
// form its compound shape. A collider with no body is static and follows its transform when
// something moves it. Sizes are in the object's local units and scaled by its world scale.
// A trigger never pushes anything; it reports entries (Behaviour::onTriggerEnter) instead.
//
// Field changes (center, sizes, isTrigger, the object's layer) take effect at the next physics
// step or PhysicsWorld::syncTransforms(); switching a collider on or off takes effect at once.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;
namespace detail {
struct WorldState;
}

enum class ColliderShape { Box, Sphere, Capsule, Mesh };

// Axis of a capsule, in the object's local space.
enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };

class Collider : public Behaviour {
public:
    glm::vec3 center{0.f}; // local offset of the shape from the object's origin
    bool isTrigger = false;

    Collider();
    ~Collider() override;

    virtual ColliderShape shape() const = 0;

    // In the world: enabled, object active, and registered with the physics world.
    bool inWorld() const { return world_ != nullptr; }
    // The rigid body the collider belongs to while it is in the world (null when static).
    Rigidbody* attachedRigidbody() const { return body_; }
    int layer() const;
    const std::string& tag() const;
    bool compareTag(std::string_view tag) const;
    // Order of creation among all colliders; queries return colliders in this order.
    std::uint64_t creationIndex() const { return creationIndex_; }

    // World placement of the shape, for code that works with the geometry (the rope solver).
    glm::vec3 worldCenter() const;
    glm::quat worldRotation() const;
    glm::vec3 worldScale() const; // absolute values of the object's world scale
    glm::mat4 localToWorld() const; // of the object (shape points are in this space, offset by center)

    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    friend struct detail::WorldState;
    PhysicsWorld* world_ = nullptr;
    Rigidbody* body_ = nullptr; // kept current by the physics world
    void* proxy_ = nullptr;     // the physics world's record of this collider
    std::uint64_t creationIndex_;
};

class BoxCollider final : public Collider {
public:
    glm::vec3 size{1.f};
    ColliderShape shape() const override { return ColliderShape::Box; }
    glm::vec3 worldHalfExtents() const;
};

class SphereCollider final : public Collider {
public:
    float radius = 0.5f;
    ColliderShape shape() const override { return ColliderShape::Sphere; }
    // Scaled by the largest axis of the world scale.
    float worldRadius() const;
};

class CapsuleCollider final : public Collider {
public:
    float radius = 0.5f;
    float height = 2.f; // end to end, caps included
    CapsuleDirection direction = CapsuleDirection::Y;
    ColliderShape shape() const override { return ColliderShape::Capsule; }
    // Radius scaled by the larger of the two cross axes, height by the capsule's own axis.
    float worldRadius() const;
    float worldHeight() const; // never less than twice worldRadius()
};

// Triangle mesh in the object's local space. As it stands it is static geometry only: it never
// joins a rigid body's compound shape, and moves only by its transform. A convex one stands for
// the convex hull of its vertices instead, and so may be a solid part of a rigid body.
// setMesh replaces the triangles and rebuilds the shape at once; edits of the fields themselves
// take effect at the next physics step or PhysicsWorld::syncTransforms().
class MeshCollider final : public Collider {
public:
    std::vector<glm::vec3> vertices;
    std::vector<int> indices; // three per triangle
    bool convex = false;
    ColliderShape shape() const override { return ColliderShape::Mesh; }
    void setMesh(std::vector<glm::vec3> meshVertices, std::vector<int> meshIndices);
    // Indices in range and a whole number of triangles.
    bool meshValid() const;
};

} // namespace engine
