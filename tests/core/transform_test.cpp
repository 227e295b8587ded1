/*
 * Checks a Transform's rotation, world placement, parent changes and path lookup against numbers
 * worked out by hand. Each test builds its own small tree through world(), which the fixture
 * empties first, so names such as "a" can recur between tests. Values go in as local and come back
 * as world, or the other way round.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/world.h"
#include "tests/support/vector_expect.h"

using namespace engine;

namespace {

void expectNear(const glm::vec3& a, const glm::vec3& b, const char* what) { EXPECT_VEC3_NEAR(a, b, 1e-4f) << what; }

class Transforms : public ::testing::Test {
protected:
    void SetUp() override { world().reset(); }
};

} // namespace

TEST_F(Transforms, EulerAnglesFollowTheAxisConventions) {
    Transform& t = world().createObject("t").transform();
    t.setEulerAngles({0, 90, 0});
    expectNear(t.forward(), {1, 0, 0}, "yaw 90 turns forward to +x");
    t.setEulerAngles({90, 0, 0});
    expectNear(t.forward(), {0, -1, 0}, "pitch 90 looks down");
    t.setEulerAngles({0, 0, 90});
    expectNear(t.right(), {0, 1, 0}, "roll 90 turns right to up");

    const glm::vec3 cases[] = {{10, 20, 30}, {-45, 0, 0}, {0, 180, 0}, {30, 270, 15}};
    // Angles come back in [0, 360), so −45 is expected as 315; the other cases are in range
    // already and return as given.
    const glm::vec3 expected[] = {{10, 20, 30}, {315, 0, 0}, {0, 180, 0}, {30, 270, 15}};
    for (int i = 0; i < 4; ++i) {
        t.setEulerAngles(cases[i]);
        expectNear(t.eulerAngles(), expected[i], "euler round trip in [0, 360)");
    }
}

TEST_F(Transforms, WorldPlacementComposesThroughParents) {
    Transform& parent = world().createObject("p").transform();
    parent.localPosition = {10, 0, 0};
    parent.setLocalEulerAngles({0, 90, 0});
    parent.localScale = glm::vec3(2);
    Transform& child = world().createObject("c", &parent).transform();
    child.localPosition = {0, 0, 1};
    // Scale, then rotation, then offset: (0, 0, 1) doubles to (0, 0, 2), yaw 90 turns it to (2, 0,
    // 0), and the parent's 10 makes x 12.
    expectNear(child.position(), {12, 0, 0}, "child world position");
    expectNear(child.lossyScale(), glm::vec3(2), "scale multiplies down");

    child.setPosition({10, 5, 0});
    expectNear(child.position(), {10, 5, 0}, "setting world position");
    // The stored local value must be the parent's inverse of the world point: (10, 5, 0) less (10,
    // 0, 0) is (0, 5, 0), halved by the scale to (0, 2.5, 0).
    expectNear(parent.inverseTransformPoint(child.position()), child.localPosition, "inverse point");
}

TEST_F(Transforms, ReparentingKeepsWorldPlacementOrLocalValues) {
    Transform& a = world().createObject("a").transform();
    a.localPosition = {5, 0, 0};
    a.setLocalEulerAngles({0, 0, 45});
    Transform& b = world().createObject("b").transform();
    b.localPosition = {1, 2, 3};

    b.setParent(&a, true);
    expectNear(b.position(), {1, 2, 3}, "world position kept");
    expectNear(b.eulerAngles(), {0, 0, 0}, "world rotation kept");

    b.setParent(nullptr, true);
    b.setParent(&a, false);
    expectNear(b.localPosition, {1, 2, 3}, "local values kept");
    // With its local values kept, b is turned by 45 degrees and shifted by 5, to about (4.29,
    // 2.12, 3).
    EXPECT_NE(b.position(), glm::vec3(1, 2, 3));
}

TEST_F(Transforms, RefusesCyclesAndFindsByPath) {
    Transform& a = world().createObject("a").transform();
    Transform& b = world().createObject("b", &a).transform();
    Transform& c = world().createObject("c", &b).transform();
    // c is a descendant of a, so this would close a loop; the call leaves a as a root and throws
    // nothing.
    a.setParent(&c);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(a.find("b/c"), &c);
    EXPECT_EQ(a.find("b/x"), nullptr);
    // A world path starts with the root's own name, while the paths given to a.find above start
    // below a.
    EXPECT_EQ(world().find("a/b/c"), &c.sceneObject());
}
