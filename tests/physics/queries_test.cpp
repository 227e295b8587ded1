/*
 * Checks what ray and overlap queries return for static boxes, spheres, meshes and parts of a
 * body. A typical test places colliders with the fixture, brings the physics world up to date and
 * then compares the names, distances or pointers found. Ray results are ordered by distance,
 * overlap results by creation. Layer masks and the trigger flag are optional last arguments that
 * narrow a query. Transform or field edits made between steps are followed by syncTransforms
 * before the query that relies on them.
 */
#include <glm/gtc/quaternion.hpp>

#include "physics_fixture.h"

namespace {

using engine::Layers;
using hf::test::PhysicsTest;

using QueriesTest = PhysicsTest;
using Names = std::vector<std::string>;

constexpr int kKnifeLayer = 8;
// The quaternion takes w first, so this is the identity. Overlap calls need it to reach the mask,
// which comes after the rotation.
const glm::quat kNoRotation(1, 0, 0, 0);

// Both boxes are 1 deep, so their near faces lie at z 4.5 and 9.5. Masking out the nearer one lets
// the ray pass through it to the other, and a mask matching neither gives no hit.
TEST_F(QueriesTest, RaycastWithALayerMaskIgnoresOtherLayers) {
    staticBox("Near", {0, 0, 5}, {2, 2, 1}, kKnifeLayer);
    staticBox("Far", {0, 0, 10}, {2, 2, 1}, 0);

    auto onKnife = physics().raycast({0, 0, 0}, {0, 0, 1}, 100, Layers::bit(kKnifeLayer));
    ASSERT_TRUE(onKnife);
    EXPECT_EQ(onKnife->collider->sceneObject().name, "Near");
    EXPECT_NEAR(onKnife->distance, 4.5f, 1e-3f);
    EXPECT_NEAR(onKnife->point.z, 4.5f, 1e-3f);
    // The normal points back towards the ray's origin, against its direction.
    EXPECT_NEAR(onKnife->normal.z, -1.f, 1e-3f);

    auto onDefault = physics().raycast({0, 0, 0}, {0, 0, 1}, 100, Layers::bit(0));
    ASSERT_TRUE(onDefault);
    EXPECT_EQ(onDefault->collider->sceneObject().name, "Far");
    EXPECT_NEAR(onDefault->distance, 9.5f, 1e-3f);

    EXPECT_FALSE(physics().raycast({0, 0, 0}, {0, 0, 1}, 100, Layers::bit(3)));
    EXPECT_EQ(physics().raycast({0, 0, 0}, {0, 0, 1})->collider->sceneObject().name, "Near");
}

struct DistanceCase {
    float maxDistance;
    bool hits;
};

class RayDistanceTest : public PhysicsTest, public ::testing::WithParamInterface<DistanceCase> {};

// Distances are in world units along the normalised direction. Measured in multiples of (3, 0, 0),
// the wall at 10 would come out at 3.33 and the 9.9 case would wrongly hit.
TEST_P(RayDistanceTest, HitsBeyondTheMaximumDistanceDoNotCount) {
    staticBox("Wall", {10.5f, 0, 0}, {1, 4, 4}); // face at x = 10
    // The direction's length does not matter.
    auto hit = physics().raycast({0, 0, 0}, {3, 0, 0}, GetParam().maxDistance);
    EXPECT_EQ(hit.has_value(), GetParam().hits);
    // An empty result must not be dereferenced, and half of the cases expect one.
    if (hit) {
        EXPECT_NEAR(hit->distance, 10.f, 1e-3f);
    }
}

// The limits lie 0.1 either side of the face at x = 10. Infinity means no limit, whereas zero is a
// real limit that reaches nothing.
INSTANTIATE_TEST_SUITE_P(Distances, RayDistanceTest,
                         ::testing::Values(DistanceCase{9.9f, false}, DistanceCase{10.1f, true},
                                           DistanceCase{PhysicsTest::kNoLimit, true}, DistanceCase{0.f, false}));

// The boxes are created out of distance order, so a result in creation order would fail. The last
// one's near face is at 9 - 0.5 = 8.5.
TEST_F(QueriesTest, RaycastAllGivesEveryColliderNearestFirstAndCanSkipTriggers) {
    staticBox("Third", {0, 9, 0}, {1, 1, 1});
    staticBox("First", {0, 3, 0}, {1, 1, 1}, 0, true);
    staticBox("Second", {0, 6, 0}, {1, 1, 1});

    auto all = physics().raycastAll({0, 0, 0}, {0, 1, 0}, 20);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider->sceneObject().name, "First");
    EXPECT_EQ(all[1].collider->sceneObject().name, "Second");
    EXPECT_EQ(all[2].collider->sceneObject().name, "Third");
    EXPECT_NEAR(all[2].distance, 8.5f, 1e-3f);

    // With triggers off, the ray goes through the first box instead of stopping there, and the
    // second becomes the nearest hit.
    auto solid = physics().raycast({0, 0, 0}, {0, 1, 0}, 20, Layers::kAllLayers, false);
    ASSERT_TRUE(solid);
    EXPECT_EQ(solid->collider->sceneObject().name, "Second");
}

// A hit reports the collider that was struck, while the body is reached through attachedRigidbody.
// Both parts have their top at y = 0.5, so a ray from y = 5 travels 4.5. No step or sync comes
// before the rays.
TEST_F(QueriesTest, RaycastNamesThePartOfACompoundBodyThatWasHit) {
    engine::SceneObject& root = object("Body", {0, 0, 0});
    auto& body = root.addComponent<engine::Rigidbody>();
    body.isKinematic = true;
    auto& left = object("Left", {-2, 0, 0}, 0, &root.transform()).addComponent<engine::BoxCollider>();
    auto& right = object("Right", {2, 0, 0}, 0, &root.transform()).addComponent<engine::SphereCollider>();

    auto hitRight = physics().raycast({2, 5, 0}, {0, -1, 0});
    ASSERT_TRUE(hitRight);
    EXPECT_EQ(hitRight->collider, &right);
    EXPECT_NEAR(hitRight->distance, 4.5f, 1e-3f);
    auto hitLeft = physics().raycast({-2, 5, 0}, {0, -1, 0});
    ASSERT_TRUE(hitLeft);
    EXPECT_EQ(hitLeft->collider, &left);
    EXPECT_EQ(hitLeft->collider->attachedRigidbody(), &body);
}

TEST_F(QueriesTest, OverlapBoxReturnsWhatItOverlapsAndNothingElseInCreationOrder) {
    // Created out of spatial order, so creation order is visible in the result.
    staticBox("C", {2, 0, 0}, {1, 1, 1});
    // Its near face is at x = 4.5, well past the query's reach of 2.2.
    staticBox("Outside", {5, 0, 0}, {1, 1, 1});
    staticBox("A", {-2, 0, 0}, {1, 1, 1});
    staticBox("JustMissed", {0, 2.05f, 0}, {1, 1, 1}); // 0.05 above the query's top
    staticBox("B", {0, 0, 0}, {1, 1, 1});
    engine::SceneObject& ball = object("Ball", {0, -1.6f, 0}); // reaches 0.1 into the box
    ball.addComponent<engine::SphereCollider>();
    physics().syncTransforms();

    auto found = physics().overlapBox({0, 0, 0}, {2.2f, 1.5f, 1});
    // Overlap results follow creation order, not position, so C at x = 2 comes before A at x = -2.
    // The second query compares the collider pointers themselves, in order.
    EXPECT_EQ(names(found), (Names{"C", "A", "B", "Ball"}));
    // The same query again gives the same order.
    EXPECT_EQ(physics().overlapBox({0, 0, 0}, {2.2f, 1.5f, 1}), found);
}

TEST_F(QueriesTest, OverlapBoxHonoursRotationLayerMaskAndTriggers) {
    staticBox("Side", {1.5f, 0, 0}, {0.2f, 0.2f, 0.2f}); // spans x 1.4 to 1.6
    staticBox("Zone", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, 0, true);
    staticBox("Knife", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, kKnifeLayer);

    // Unturned, the box reaches x = 1.15; turned 45 degrees about z its corner reaches 1.63.
    const glm::quat turned = glm::angleAxis(glm::radians(45.f), glm::vec3(0, 0, 1));
    // The mask leaves out the knife box although it lies in the middle of the query, and the side
    // box begins at 1.4, past the reach of 1.15.
    EXPECT_EQ(names(physics().overlapBox({0, 0, 0}, {1.15f, 1.15f, 1}, kNoRotation, Layers::bit(0))), Names{"Zone"});
    EXPECT_EQ(names(physics().overlapBox({0, 0, 0}, {1.15f, 1.15f, 1}, turned, Layers::bit(0))), (Names{"Side", "Zone"}));
    // The only default-layer collider within reach is the trigger, so refusing triggers leaves
    // nothing.
    EXPECT_EQ(names(physics().overlapBox({0, 0, 0}, {1, 1, 1}, kNoRotation, Layers::bit(0), false)), Names{});
    EXPECT_EQ(names(physics().overlapBox({0, 0, 0}, {1, 1, 1}, kNoRotation, Layers::bit(kKnifeLayer))), Names{"Knife"});
    EXPECT_EQ(names(physics().overlapBox({0, 0, 0}, {1, 1, 1})), (Names{"Zone", "Knife"}));
}

// The nearest point of the surface decides, not the centre: the near box is centred at 1.4,
// outside the radius of 1, yet is found through its face at 0.9.
TEST_F(QueriesTest, OverlapSphereFindsWhatIsWithinItsRadius) {
    staticBox("Near", {1.4f, 0, 0}, {1, 1, 1}); // face at 0.9
    staticBox("Far", {0, 2, 0}, {1, 1, 1});     // face at 1.5
    EXPECT_EQ(names(physics().overlapSphere({0, 0, 0}, 1.f)), Names{"Near"});
    EXPECT_EQ(names(physics().overlapSphere({0, 0, 0}, 1.6f)), (Names{"Near", "Far"}));
}

// A switched-off collider is neither hit nor found, whichever way it was switched off.
struct SwitchOffCase {
    // Becomes the last part of the generated test's name, so it must be unique within the suite
    // and hold only letters, digits or underscores.
    const char* name;
    // Plain function pointers suffice because the lambdas capture nothing. Both receive the
    // collider and reach its object or parent from there.
    void (*switchOff)(engine::BoxCollider&);
    void (*switchOn)(engine::BoxCollider&);
};

class SwitchedOffTest : public PhysicsTest, public ::testing::WithParamInterface<SwitchOffCase> {};

// The queries right after the switch run without a step or sync, so the change has to take effect
// at once. The two steps then show that stepping does not bring the collider back. Switching on is
// likewise checked immediately.
TEST_P(SwitchedOffTest, IsNeitherHitNorFoundUntilBackOn) {
    auto& target = staticBox("Target", {0, 0, 5}, {1, 1, 1});
    GetParam().switchOff(target);
    EXPECT_FALSE(target.inWorld());
    EXPECT_FALSE(physics().raycast({0, 0, 0}, {0, 0, 1}));
    EXPECT_TRUE(physics().overlapBox({0, 0, 5}, {1, 1, 1}).empty());
    EXPECT_TRUE(physics().colliders().empty());
    step(2);
    EXPECT_FALSE(physics().raycast({0, 0, 0}, {0, 0, 1}));

    GetParam().switchOn(target);
    // The assertion stops the test on a miss, so the next line can use the result without checking
    // it.
    ASSERT_TRUE(physics().raycast({0, 0, 0}, {0, 0, 1}));
    EXPECT_EQ(physics().raycast({0, 0, 0}, {0, 0, 1})->collider, &target);
    EXPECT_EQ(physics().overlapBox({0, 0, 5}, {1, 1, 1}).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SwitchedOffTest,
    ::testing::Values(
        SwitchOffCase{"Disabled", [](engine::BoxCollider& c) { c.setEnabled(false); },
                      [](engine::BoxCollider& c) { c.setEnabled(true); }},
        SwitchOffCase{"ObjectInactive", [](engine::BoxCollider& c) { c.sceneObject().setActive(false); },
                      [](engine::BoxCollider& c) { c.sceneObject().setActive(true); }},
        SwitchOffCase{"ParentInactive",
                      [](engine::BoxCollider& c) {
                          // The new parent stays attached after the collider is switched off. The
                          // matching switch-on relies on that, since it finds the object to
                          // activate through parent(), and so it must run second.
                          auto& parent = engine::world().createObject("Parent");
                          c.transform().setParent(&parent.transform());
                          parent.setActive(false);
                      },
                      [](engine::BoxCollider& c) { c.transform().parent()->sceneObject().setActive(true); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A step picks up a moved static collider by itself. Without a step, syncTransforms has to run
// before the queries see the new place.
TEST_F(QueriesTest, StaticColliderMovedByItsTransformIsFoundAtItsNewPlace) {
    auto& box = staticBox("Moving", {0, 0, 0}, {1, 1, 1});
    box.transform().setPosition({10, 0, 0});
    step(1);
    EXPECT_TRUE(physics().overlapBox({0, 0, 0}, {1, 1, 1}).empty());
    EXPECT_EQ(physics().overlapBox({10, 0, 0}, {1, 1, 1}).size(), 1u);

    box.transform().setPosition({20, 0, 0}); // between steps: seen after syncTransforms
    physics().syncTransforms();
    EXPECT_EQ(physics().overlapBox({20, 0, 0}, {1, 1, 1}).size(), 1u);
}

TEST_F(QueriesTest, SizesFollowTheWorldScaleAndFieldChanges) {
    engine::SceneObject& parent = object("Parent", {0, 0, 0});
    parent.transform().localScale = {2, 1, 1};
    engine::SceneObject& o = object("Scaled", {0, 0, 0}, 0, &parent.transform());
    auto& box = o.addComponent<engine::BoxCollider>();
    physics().syncTransforms();
    // The probe covers x 0.85 to 0.95, inside the scaled half width of 1 but outside the unscaled
    // 0.5. The next probe starts at y 0.65, above the unscaled half height of 0.5.
    EXPECT_EQ(physics().overlapBox({0.9f, 0, 0}, {0.05f, 0.05f, 0.05f}).size(), 1u); // half width 1
    EXPECT_TRUE(physics().overlapBox({0, 0.7f, 0}, {0.05f, 0.05f, 0.05f}).empty());

    box.size = {1, 2, 1};
    box.center = {0, 0.5f, 0};
    // The box now spans y -0.5 to 1.5, its centre raised by 0.5 and its half height 1. The probe
    // at 1.4 lies inside and the one at -0.7 ends below it.
    physics().syncTransforms();
    EXPECT_EQ(physics().overlapBox({0, 1.4f, 0}, {0.05f, 0.05f, 0.05f}).size(), 1u);
    EXPECT_TRUE(physics().overlapBox({0, -0.7f, 0}, {0.05f, 0.05f, 0.05f}).empty());
}

TEST_F(QueriesTest, MeshColliderIsHitAndFound) {
    engine::SceneObject& o = object("Floor", {0, -1, 0});
    auto& mesh = o.addComponent<engine::MeshCollider>();
    // Two triangles form a 10 by 10 square and share the diagonal from (-5, -5) to (5, 5). The ray
    // at x 1, z 1 lands exactly on that seam, where a gap between the triangles would let it
    // through.
    mesh.setMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2});
    physics().syncTransforms();

    auto hit = physics().raycast({1, 5, 1}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &mesh);
    EXPECT_NEAR(hit->distance, 6.f, 1e-3f);
    // Either facing is accepted, so the test does not depend on the winding of the triangles.
    EXPECT_NEAR(std::abs(hit->normal.y), 1.f, 1e-3f);
    EXPECT_EQ(physics().overlapBox({0, -1, 0}, {0.5f, 0.1f, 0.5f}).size(), 1u);
    EXPECT_TRUE(physics().overlapBox({0, 0, 0}, {0.5f, 0.1f, 0.5f}).empty());
    EXPECT_FALSE(physics().raycast({7, 5, 0}, {0, -1, 0}));
}

// Three vertices allow indices 0 to 2, so 7 would read past the end. The mesh is left out of the
// world with an error naming its object, and the ray, which would cross the triangle at (0.2,
// 0.2), finds nothing.
TEST_F(QueriesTest, MeshWithIndicesOutOfRangeIsRejectedNotRead) {
    engine::log::Capture log;
    engine::SceneObject& o = object("Broken", {0, 0, 0});
    auto& mesh = o.addComponent<engine::MeshCollider>();
    mesh.setMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 7});
    physics().syncTransforms();
    EXPECT_TRUE(log.contains("Broken", engine::log::Level::Error));
    EXPECT_FALSE(physics().raycast({0.2f, 0.2f, -5}, {0, 0, 1}));
    // The field is written directly instead of through setMesh, so the sync has to notice the
    // change and build the shape.
    mesh.indices = {0, 1, 2}; // fixed: built at the next sync
    physics().syncTransforms();
    EXPECT_TRUE(physics().raycast({0.2f, 0.2f, -5}, {0, 0, 1}));
}

} // namespace
