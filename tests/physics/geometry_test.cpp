// What code that works with collider shapes (the rope solver) reads from them.
#include <glm/gtc/quaternion.hpp>

#include "physics_fixture.h"

namespace {

using hf::test::PhysicsTest;

using GeometryTest = PhysicsTest;

TEST_F(GeometryTest, ShapesReportTheirWorldPlacementAndScaledSizes) {
    engine::SceneObject& parent = object("Parent", {1, 2, 3});
    parent.transform().setEulerAngles({0, 90, 0});
    parent.transform().localScale = {2, 3, 4};
    // A parented object gets its position as a local one, so the shape sits at the parent's
    // origin, (1, 2, 3), and takes on the parent's yaw and scale.
    engine::SceneObject& o = object("Shape", {0, 0, 0}, 0, &parent.transform());

    auto& box = o.addComponent<engine::BoxCollider>();
    box.size = {1, 2, 0.5f};
    box.center = {0, 0, 1}; // local +z, turned to +x by the yaw and scaled by 4
    EXPECT_EQ(box.shape(), engine::ColliderShape::Box);
    const glm::vec3 c = box.worldCenter();
    EXPECT_NEAR(c.x, 5.f, 1e-4f);
    EXPECT_NEAR(c.y, 2.f, 1e-4f);
    EXPECT_NEAR(c.z, 3.f, 1e-4f);
    // Half extents are half the size times the world scale: 1 * 2 / 2, 2 * 3 / 2 and 0.5 * 4 / 2
    // give (1, 3, 1).
    const glm::vec3 half = box.worldHalfExtents();
    EXPECT_NEAR(half.x, 1.f, 1e-5f);
    EXPECT_NEAR(half.y, 3.f, 1e-5f);
    EXPECT_NEAR(half.z, 1.f, 1e-5f);
    // q and -q are the same rotation, so the sign of the dot product is dropped before comparing.
    EXPECT_NEAR(std::abs(glm::dot(box.worldRotation(), engine::quatFromEuler({0, 90, 0}))), 1.f, 1e-5f);

    auto& sphere = o.addComponent<engine::SphereCollider>();
    sphere.radius = 0.5f;
    EXPECT_FLOAT_EQ(sphere.worldRadius(), 2.f); // by the largest scale

    auto& capsule = o.addComponent<engine::CapsuleCollider>();
    capsule.direction = engine::CapsuleDirection::Y;
    capsule.radius = 0.25f;
    capsule.height = 1.f;
    EXPECT_FLOAT_EQ(capsule.worldRadius(), 1.f); // 0.25 by the larger cross scale, 4
    EXPECT_FLOAT_EQ(capsule.worldHeight(), 3.f);  // 1 by the axis scale, 3
    // The axis scale would give 0.1 * 3 = 0.3, less than twice the world radius of 1, so the
    // height is held at 2.
    capsule.height = 0.1f;
    EXPECT_FLOAT_EQ(capsule.worldHeight(), 2.f); // never shorter than its two caps

    physics().syncTransforms();
    EXPECT_EQ(physics().colliders(), (std::vector<engine::Collider*>{&box, &sphere, &capsule}));
    EXPECT_LT(box.creationIndex(), sphere.creationIndex());
}

// The height includes the caps, so the capsule spans x -2 to 2 but only y -0.5 to 0.5. An upright
// capsule would swap the two overlap results. The ray from x = -10 meets the cap's tip at x = -2,
// 8 units on.
TEST_F(GeometryTest, CapsuleCollidesAlongItsOwnAxis) {
    engine::SceneObject& o = object("Lying", {0, 0, 0});
    auto& capsule = o.addComponent<engine::CapsuleCollider>();
    capsule.direction = engine::CapsuleDirection::X;
    capsule.radius = 0.5f;
    capsule.height = 4.f;
    physics().syncTransforms();
    EXPECT_EQ(physics().overlapSphere({1.9f, 0, 0}, 0.05f).size(), 1u);
    EXPECT_TRUE(physics().overlapSphere({0, 1.9f, 0}, 0.05f).empty());
    auto hit = physics().raycast({-10, 0, 0}, {1, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 8.f, 1e-3f);
}

} // namespace
