/*
 * Checks the navigation mesh itself, without an agent: path finding, nearest-point sampling and
 * the ways a build can fail. The query tests work on the mesh that the floor-and-wall scene
 * installs in the world. The build tests use no fixture: one passes raw vertices and triangles
 * straight to the builder, the other resets the world itself and lets a surface component fail on
 * an empty object.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_texts.h"
#include "tests/nav/nav_scene_fixture.h"

using namespace engine;
using namespace engine::nav;
using hf::test::buildFloorWithWall;
using hf::test::crossesWall;

namespace {

class NavMeshTest : public ::testing::Test {
protected:
    void SetUp() override {
        world().reset();
        buildFloorWithWall();
        mesh = currentNavMesh();
        ASSERT_TRUE(mesh);
    }
    void TearDown() override { world().reset(); }
    std::shared_ptr<NavMesh> mesh;
};

} // namespace

TEST_F(NavMeshTest, PathGoesRoundTheWallEnd) {
    const glm::vec3 from(-2.f, 0.f, -5.f), to(-2.f, 0.f, 5.f);
    const std::vector<glm::vec3> corners = mesh->findPath(from, to, -1);
    ASSERT_GE(corners.size(), 3u);
    EXPECT_NEAR(glm::distance(corners.front(), from), 0.f, 0.05f);
    EXPECT_NEAR(glm::distance(corners.back(), to), 0.f, 0.05f);
    bool roundTheEnd = false;
    // Written as i + 1 < size so that an empty list gives no iterations; size() - 1 would wrap
    // round for an unsigned zero.
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
        EXPECT_FALSE(crossesWall(corners[i], corners[i + 1])) << "segment " << i;
        roundTheEnd = roundTheEnd || corners[i].x > hf::test::kWallEndX;
    }
    EXPECT_TRUE(roundTheEnd);

    const std::vector<glm::vec3> open = mesh->findPath(from, {-2.f, 0.f, -1.5f}, -1);
    EXPECT_EQ(open.size(), 2u) << "nothing in the way: a straight line";
    // Area masks are bit sets: -1 has every bit set and accepts any area, 0 accepts none, so even
    // a reachable goal gives no path.
    EXPECT_TRUE(mesh->findPath(from, to, 0).empty()) << "a mask without the walkable area finds nothing";
}

TEST_F(NavMeshTest, UnreachableGoalGivesAPartialPathToTheNearestReachablePoint) {
    // A table too high to climb: its top is walkable but not connected to the floor.
    hf::test::addBlock(*world().find("Ground"), "Table", {4.5f, 0.5f, -6.f}, {2.5f, 1.f, 2.5f});
    // The table top lies at y = 1, well above the 0.3 climb set by the fixture. The scene changed
    // after SetUp built it, so it has to be built again, and the member fetched again below,
    // before the table counts.
    ASSERT_TRUE(world().find("Ground")->getComponent<NavMeshSurface>()->build());
    mesh = currentNavMesh();
    // Shows that the goal itself is on the mesh, so the path stops short for want of a connection
    // and not for want of a goal.
    ASSERT_TRUE(mesh->samplePosition({4.5f, 1.f, -6.f}, 0.2f, -1)) << "the table top is on the mesh";
    const std::vector<glm::vec3> corners = mesh->findPath({-2.f, 0.f, -6.f}, {4.5f, 1.f, -6.f}, -1);
    ASSERT_FALSE(corners.empty());
    EXPECT_NEAR(corners.back().y, 0.f, 0.1f) << "the path ends on the floor";
    // The table is 2.5 wide around x = 4.5, so its near side is at 3.25 and the path must end
    // before it.
    EXPECT_LT(corners.back().x, 4.5f - 1.25f) << "beside the table";
}

TEST_F(NavMeshTest, SamplePositionSearchesASphere) {
    struct Case {
        glm::vec3 point;
        float radius;
        std::int32_t mask;
        bool found;
    };
    // The two cases at the wall's middle differ by reach: from y = 0.75 the top at 1.5 is 0.75
    // away, beyond a radius of 0.5, while from y = 0.2 a radius of 2 reaches both the top (1.3
    // away) and the floor beside the wall (about 0.9 away). A negative radius finds nothing even
    // for a point on the floor.
    for (const Case& c : {Case{{1.f, 0.3f, -4.f}, 0.5f, -1, true},  Case{{1.f, 2.f, -4.f}, 0.5f, -1, false},
                         Case{{1.f, 0.3f, -4.f}, 0.5f, 0, false},  Case{{0.f, 0.75f, 0.f}, 0.5f, -1, false},
                         Case{{0.f, 0.2f, 0.f}, 2.f, -1, true},    Case{{1.f, 0.f, -4.f}, -1.f, -1, false},
                         Case{{40.f, 0.f, 40.f}, 5.f, -1, false}}) {
        const auto hit = mesh->samplePosition(c.point, c.radius, c.mask);
        ASSERT_EQ(hit.has_value(), c.found) << c.point.x << " " << c.point.y << " " << c.point.z << " r " << c.radius;
        if (!hit) continue;
        EXPECT_LE(glm::distance(hit->position, c.point), c.radius);
        EXPECT_TRUE(std::abs(hit->position.y) < 0.1f || hit->position.y > 1.4f) << "on the floor or the wall top";
    }
    const auto beside = mesh->samplePosition({0.f, 0.2f, 0.f}, 2.f, -1);
    ASSERT_TRUE(beside);
    EXPECT_FALSE(std::abs(beside->position.z) < hf::test::kWallHalfDepth && beside->position.y < 1.f)
        << "never inside the wall";
}

TEST(NavMeshBuild, RefusesWhatItCannotBuildWithOneLine) {
    const std::vector<glm::vec3> quad{{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}};
    // Wound so that the normals point up: for the first triangle the edges (0, 0, 10) and (10, 0,
    // 10) have a cross product of (0, 100, 0).
    const std::vector<int> up{0, 1, 2, 0, 2, 3};
    const std::vector<glm::vec3> wallOnly{{-5, 0, 0}, {-5, 3, 0}, {5, 3, 0}, {5, 0, 0}};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    NavMeshSettings good;
    // Each copy departs from the good settings in one field, so a refusal can be traced to that
    // field.
    NavMeshSettings noRadius = good, badCell = good, nanHeight = good, hugeGrid = good;
    noRadius.agentRadius = 0.f;
    badCell.cellSize = -0.1f;
    nanHeight.agentHeight = nan;
    // The quad is 10 units wide, so this cell size asks for 100,000 cells along each side, or 10
    // billion in the grid.
    hugeGrid.cellSize = 1e-4f;
    struct Case {
        const char* what;
        std::vector<glm::vec3> vertices;
        std::vector<int> triangles;
        NavMeshSettings settings;
        const char* error;
    };
    const std::vector<Case> cases{
        {"radius 0", quad, up, noRadius, nav_texts::kBadSettings},
        {"negative cell", quad, up, badCell, nav_texts::kBadSettings},
        {"NaN height", quad, up, nanHeight, nav_texts::kBadSettings},
        {"no triangles", quad, {}, good, nav_texts::kNoGeometry},
        {"index past the end", quad, {0, 1, 4}, good, nav_texts::kBadTriangle},
        {"negative index", quad, {0, -1, 2}, good, nav_texts::kBadTriangle},
        {"grid too fine", quad, up, hugeGrid, nav_texts::kTooLarge},
        {"only a wall", wallOnly, up, good, nav_texts::kNothingWalkable},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a message left by the case before cannot satisfy the comparison.
        std::string error;
        EXPECT_FALSE(NavMesh::build(c.vertices, c.triangles, c.settings, error)) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
    }
    std::string error;
    // The same quad and settings that the refused cases vary do build, so those refusals come from
    // what was varied.
    const auto built = NavMesh::build(quad, up, good, error);
    ASSERT_TRUE(built) << error;
    EXPECT_GT(built->polygonCount(), 0);
}

TEST(NavMeshSurfaceBuild, LogsOneLineNamingTheObjectWhenNothingIsWalkable) {
    world().reset();
    SceneObject& empty = world().createObject("EmptyGround");
    // Must exist before the component is added, because a surface builds as soon as it is created
    // and logs its failure then.
    log::Capture capture;
    auto& surface = empty.addComponent<NavMeshSurface>();
    EXPECT_TRUE(capture.contains("EmptyGround", log::Level::Error));
    EXPECT_TRUE(capture.contains(nav_texts::kNoGeometry, log::Level::Error));
    EXPECT_FALSE(surface.build());
    EXPECT_FALSE(currentNavMesh()) << "nothing installed";
    world().reset();
}
