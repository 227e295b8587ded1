/*
 * Checks the shapes that ropes collide with: how a collider becomes a shape, how far a point is
 * from its surface, and how colliders get their indices. shapeOf() takes a pose from a collider
 * and its transform, and distanceTo(), boundsOf() and blend() then work on poses alone. The
 * registry test follows indices as RopeCollider components are added, disabled and destroyed, so
 * its steps depend on their order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/rope/collider_shape.h"
#include "rope_fixture.h"

namespace hf::test {
namespace {

using ShapeTest = RopeTest;

TEST_F(ShapeTest, DistanceFromEachColliderShape) {
    struct Case {
        const char* name;
        // Adds the collider to the given object and returns it, so each row can also set up the
        // transform.
        std::function<engine::Collider&(engine::SceneObject&)> make;
        glm::vec3 point;
        float distance;
        glm::vec3 normal;
    };
    const auto box = [](glm::vec3 size) {
        // Captures the size by value, because the lambda is called long after box() has returned.
        return [size](engine::SceneObject& o) -> engine::Collider& {
            auto& b = o.addComponent<engine::BoxCollider>();
            b.size = size;
            return b;
        };
    };
    const auto capsule = [](engine::CapsuleDirection direction) {
        return [direction](engine::SceneObject& o) -> engine::Collider& {
            auto& c = o.addComponent<engine::CapsuleCollider>();
            c.radius = 0.5f;
            c.height = 3.f;
            c.direction = direction;
            return c;
        };
    };
    const auto sphere = [](engine::SceneObject& o) -> engine::Collider& {
        o.transform().localScale = glm::vec3(2.f);
        return o.addComponent<engine::SphereCollider>(); // radius 0.5 scaled to 1
    };
    const auto mesh = [](engine::SceneObject& o) -> engine::Collider& {
        auto& m = o.addComponent<engine::MeshCollider>();
        // A slanted sheet from (-1, -1, -1) to (1, 1, 1). From (0, 0, 3) its nearest point is
        // about 2.24 away, but its bounding box is 2 away, and the case expects 2.
        m.setMesh({{-1, -1, -1}, {1, -1, -1}, {1, 1, 1}, {-1, 1, 1}}, {0, 1, 2, 0, 2, 3});
        return m;
    };
    const float s2 = std::sqrt(2.f);
    // Distances are negative inside, while the normal still points outwards: y = -0.75 is 0.25
    // short of the face at -1. The capsule's height includes its caps, so a height of 3 puts the
    // tip at 1.5, and a point at 2.5 is 1 away.
    const Case cases[] = {
        {"box outside a face", box({2, 2, 2}), {3, 0, 0}, 2.f, {1, 0, 0}},
        {"box outside an edge", box({2, 2, 2}), {2, 2, 0}, s2, {1 / s2, 1 / s2, 0}},
        {"box inside", box({2, 2, 2}), {0, -0.75f, 0}, -0.25f, {0, -1, 0}},
        {"sphere scaled", sphere, {0, 3, 0}, 2.f, {0, 1, 0}},
        {"capsule side", capsule(engine::CapsuleDirection::Y), {1, 0.5f, 0}, 0.5f, {1, 0, 0}},
        {"capsule cap", capsule(engine::CapsuleDirection::Y), {0, 2.5f, 0}, 1.f, {0, 1, 0}},
        {"capsule along x", capsule(engine::CapsuleDirection::X), {1, 1, 0}, 0.5f, {0, 1, 0}},
        {"mesh bounds", mesh, {0, 0, 3}, 2.f, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneObject& o = engine::world().createObject(c.name);
        const auto shape = rope::shapeOf(c.make(o));
        ASSERT_TRUE(shape);
        const rope::SurfaceDistance d = rope::distanceTo(*shape, c.point);
        EXPECT_NEAR(d.distance, c.distance, 1e-4f);
        EXPECT_NEAR(glm::distance(d.normal, c.normal), 0.f, 1e-4f);
        // The surface point, normal and distance must lead back to the query point, inside as
        // well. For "box inside" that is -1 + (-1 * -0.25) = -0.75.
        EXPECT_NEAR(glm::distance(d.point + d.normal * d.distance, c.point), 0.f, 1e-4f);
    }
}

TEST_F(ShapeTest, RotatedBoxIsMeasuredInItsOwnFrame) {
    engine::SceneObject& o = anchor("Box", {1, 0, 0});
    o.transform().setEulerAngles({0, 0, 45});
    auto& b = o.addComponent<engine::BoxCollider>();
    b.size = {2, 2, 2};
    const auto shape = rope::shapeOf(b);
    ASSERT_TRUE(shape);
    // A corner points along +x, sqrt(2) from the centre.
    EXPECT_NEAR(rope::distanceTo(*shape, {3, 0, 0}).distance, 2.f - std::sqrt(2.f), 1e-4f);
    // The bounds follow the world's axes, so the turned box reaches sqrt(2) from its centre in x
    // and y. Turning about z leaves its z extent at 1.
    const rope::Bounds bounds = rope::boundsOf(*shape);
    EXPECT_NEAR(bounds.max.x, 1.f + std::sqrt(2.f), 1e-4f);
    EXPECT_NEAR(bounds.min.y, -std::sqrt(2.f), 1e-4f);
    EXPECT_NEAR(bounds.max.z, 1.f, 1e-4f);
}

TEST_F(ShapeTest, BlendFollowsAMovingShape) {
    rope::ShapePose a, b;
    a.radius = b.radius = 0.5f;
    b.center = {2, 0, 0};
    // Halfway, the centre is at (1, 0, 0), so (1, 1, 0) is 1 - 0.5 = 0.5 from the surface.
    // Measured from either end pose it would be about 0.91.
    const rope::ShapePose half = rope::blend(a, b, 0.5f);
    EXPECT_NEAR(rope::distanceTo(half, {1, 1, 0}).distance, 0.5f, 1e-5f);
}

TEST_F(ShapeTest, RegistryGivesEachRegisteredColliderAnIndex) {
    engine::SceneObject& first = anchor("First", {});
    auto& firstBox = first.addComponent<engine::BoxCollider>();
    // The box is added first, since the link takes up the collider found on its own object.
    auto& firstLink = first.addComponent<rope::RopeCollider>();
    engine::SceneObject& second = anchor("Second", {});
    auto& secondSphere = second.addComponent<engine::SphereCollider>();
    second.addComponent<rope::RopeCollider>();
    auto& registry = rope::ColliderRegistry::get();
    EXPECT_EQ(firstLink.index(), 0);
    EXPECT_EQ(registry.collider(0), &firstBox);
    EXPECT_EQ(registry.collider(1), &secondSphere);
    // Indices past the end and below zero give null, not an error.
    EXPECT_EQ(registry.collider(2), nullptr);
    EXPECT_EQ(registry.collider(-1), nullptr);

    // Disabling the link gives up its index at once, and the next link to register gets it.
    firstLink.setEnabled(false);
    EXPECT_EQ(registry.collider(0), nullptr);
    engine::SceneObject& third = anchor("Third", {});
    auto& thirdBox = third.addComponent<engine::BoxCollider>();
    EXPECT_EQ(third.addComponent<rope::RopeCollider>().index(), 0); // the freed index
    EXPECT_EQ(registry.collider(0), &thirdBox);

    // Destroying the object unregisters its collider too, so the registry keeps no pointer to the
    // dead sphere.
    engine::world().destroyImmediate(second);
    EXPECT_EQ(registry.collider(1), nullptr);

    engine::SceneObject& bare = anchor("Bare", {});
    // With no collider on the object there is nothing to register, and the index stays -1.
    EXPECT_EQ(bare.addComponent<rope::RopeCollider>().index(), -1);
}

} // namespace
} // namespace hf::test
