// Overlap queries on the exact outline of each kind of collider: touching counts, a small gap
// does not, and only the shape itself counts, not its bounding box.
#include <glm/gtc/quaternion.hpp>

#include "physics_fixture.h"

namespace {

using engine::Layers;
using hf::test::PhysicsTest;

using Names = std::vector<std::string>;

constexpr int kKnifeLayer = 8;

glm::quat turnedAboutZ(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)); }

// One static collider, and one query against it.
struct ShapeCase {
    const char* name;
    enum Target { Box, Triangle } target;
    glm::vec3 position;
    glm::vec3 size;         // box only
    float turnDegrees;      // box only, about z
    bool sphereQuery;
    glm::vec3 queryCenter;
    float queryReach;       // half extent of a query cube, or the query sphere's radius
    bool found;
};

class OverlapShapeTest : public PhysicsTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(OverlapShapeTest, FindsTheColliderExactlyWhenTheShapesMeet) {
    const ShapeCase& c = GetParam();
    engine::SceneObject& o = object("Target", c.position);
    if (c.target == ShapeCase::Box) {
        o.transform().setRotation(turnedAboutZ(c.turnDegrees));
        o.addComponent<engine::BoxCollider>().size = c.size;
    } else {
        // A right triangle in the z = 0 plane; its long side runs along x + y = 4.
        o.addComponent<engine::MeshCollider>().setMesh({{0, 0, 0}, {4, 0, 0}, {0, 4, 0}}, {0, 1, 2});
    }
    physics().syncTransforms();

    const auto found = c.sphereQuery ? physics().overlapSphere(c.queryCenter, c.queryReach)
                                     : physics().overlapBox(c.queryCenter, glm::vec3(c.queryReach));
    EXPECT_EQ(names(found), c.found ? Names{"Target"} : Names{});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OverlapShapeTest,
    ::testing::Values(
        // The target box spans x 1 to 3; the query cube reaches x = 1.
        ShapeCase{"FacesTouching", ShapeCase::Box, {2, 0, 0}, {2, 2, 2}, 0, false, {0, 0, 0}, 1, true},
        ShapeCase{"FacesJustApart", ShapeCase::Box, {2.01f, 0, 0}, {2, 2, 2}, 0, false, {0, 0, 0}, 1, false},
        // A unit cube turned 45 degrees points its edge at the query: it reaches x = 1.6 - 0.707.
        ShapeCase{"TurnedEdgeReaches", ShapeCase::Box, {1.6f, 0, 0}, {1, 1, 1}, 45, false, {0, 0, 0}, 1, true},
        // A small cube inside that turned cube's bounding box, 0.17 beyond its slanted side.
        ShapeCase{"TurnedBoundsOnly", ShapeCase::Box, {1.6f, 0, 0}, {1, 1, 1}, 45, false, {1.05f, 0.6f, 0}, 0.1f, false},
        // The box's nearest corner is (1, 1, 1), 1.732 from the sphere's centre.
        ShapeCase{"SphereReachesCorner", ShapeCase::Box, {2, 2, 2}, {2, 2, 2}, 0, true, {0, 0, 0}, 1.8f, true},
        ShapeCase{"SphereShortOfCorner", ShapeCase::Box, {2, 2, 2}, {2, 2, 2}, 0, true, {0, 0, 0}, 1.65f, false},
        ShapeCase{"SphereTouchesFace", ShapeCase::Box, {2, 0, 0}, {2, 2, 2}, 0, true, {0, 0, 0}, 1, true},
        ShapeCase{"SphereJustApart", ShapeCase::Box, {2.01f, 0, 0}, {2, 2, 2}, 0, true, {0, 0, 0}, 1, false},
        // The cube's near corner (1.5, 1.5) lies inside the triangle...
        ShapeCase{"CubeOverTriangle", ShapeCase::Triangle, {0, 0, 0}, {}, 0, false, {2, 2, 0}, 0.5f, true},
        // ...but at (2.5, 2.5) it is 0.7 beyond the long side, inside the triangle's bounds only.
        ShapeCase{"CubeBeyondLongSide", ShapeCase::Triangle, {0, 0, 0}, {}, 0, false, {3, 3, 0}, 0.5f, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A kinematic body of two parts, 4 apart: a box spanning x -2.5 to -1.5 and a ball spanning
// x 1.5 to 2.5. The body's bounds cover the gap between them, its parts do not.
TEST_F(PhysicsTest, OverlapFindsEachPartOfABodyOnItsOwn) {
    engine::SceneObject& root = object("Body", {0, 0, 0});
    root.addComponent<engine::Rigidbody>().isKinematic = true;
    object("Left", {-2, 0, 0}, 0, &root.transform()).addComponent<engine::BoxCollider>();
    object("Right", {2, 0, 0}, 0, &root.transform()).addComponent<engine::SphereCollider>();
    physics().syncTransforms();

    struct Query {
        glm::vec3 center;
        glm::vec3 half;
        Names found;
    };
    const Query queries[] = {
        {{-2, 0, 0}, {0.6f, 0.6f, 0.6f}, {"Left"}},
        {{2, 0, 0}, {0.6f, 0.6f, 0.6f}, {"Right"}},
        {{0, 0, 0}, {1.4f, 0.4f, 0.4f}, {}},
        {{0, 0, 0}, {1.6f, 0.4f, 0.4f}, {"Left", "Right"}},
        // Over the ball's bounding box corner, away from the ball itself.
        {{2.45f, 0.45f, 0}, {0.05f, 0.05f, 0.05f}, {}},
    };
    for (const Query& q : queries) {
        EXPECT_EQ(names(physics().overlapBox(q.center, q.half)), q.found) << "query at x " << q.center.x;
    }
    EXPECT_EQ(names(physics().overlapSphere({-2, 0, 0}, 0.6f)), Names{"Left"});
}

// Parts of one body on different layers, a trigger riding on it, and a loose dynamic body below it.
TEST_F(PhysicsTest, OverlapFiltersBodyPartsByLayerAndTrigger) {
    engine::SceneObject& root = object("Body", {0, 0, 0});
    auto& body = root.addComponent<engine::Rigidbody>();
    body.isKinematic = true;
    object("Solid", {-0.5f, 0, 0}, 0, &root.transform()).addComponent<engine::BoxCollider>();
    object("Blade", {0.5f, 0, 0}, kKnifeLayer, &root.transform()).addComponent<engine::SphereCollider>();
    auto& zone = object("Zone", {0, 0.5f, 0}, 0, &root.transform()).addComponent<engine::SphereCollider>();
    zone.isTrigger = true;
    bodyBox("Loose", {0, -1, 0}, false, false);

    const glm::vec3 all(2, 2, 2);
    const glm::quat none(1, 0, 0, 0);
    EXPECT_EQ(names(physics().overlapBox({0, 0, 0}, all)), (Names{"Solid", "Blade", "Zone", "Loose"}));
    EXPECT_EQ(names(physics().overlapBox({0, 0, 0}, all, none, Layers::bit(0))), (Names{"Solid", "Zone", "Loose"}));
    EXPECT_EQ(names(physics().overlapBox({0, 0, 0}, all, none, Layers::kAllLayers, false)),
              (Names{"Solid", "Blade", "Loose"}));
    EXPECT_EQ(names(physics().overlapBox({0, 0, 0}, all, none, Layers::bit(kKnifeLayer), false)), Names{"Blade"});
    EXPECT_EQ(names(physics().overlapSphere({0, 0, 0}, 2, Layers::bit(kKnifeLayer))), Names{"Blade"});
}

} // namespace
