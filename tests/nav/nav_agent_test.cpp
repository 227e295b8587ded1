/*
 * Drives one navigation agent over the floor-and-wall scene and checks planning, walking, refused
 * requests and placement. The tests share a world that is emptied and rebuilt for each of them,
 * with the agent starting at z = -5 and most destinations at z = 5, so a route has to bend round
 * the wall's end. Planning, warping and placement are checked straight after the call, without a
 * frame run; walking is checked frame by frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_texts.h"
#include "tests/nav/nav_scene_fixture.h"

using namespace engine;
using namespace engine::nav;
using hf::test::crossesWall;

namespace {

class NavAgentTest : public ::testing::Test {
protected:
    void SetUp() override {
        world().reset();
        hf::test::buildFloorWithWall();
        SceneObject& walker = world().createObject("Walker");
        walker.transform().setPosition({-2.f, 0.f, -5.f});
        // The world owns the component, so this pointer is good until the next reset. The walker
        // is placed before the agent is added, on a mesh that is already built.
        agent = &walker.addComponent<NavMeshAgent>();
    }
    void TearDown() override { world().reset(); }
    NavMeshAgent* agent = nullptr;
};

} // namespace

TEST_F(NavAgentTest, PlansRoundTheWallAndSteersAtTheNextCorner) {
    ASSERT_TRUE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->steeringTarget(), agent->nextPosition()) << "no path: it steers at itself";

    ASSERT_TRUE(agent->setDestination({-2.f, 0.3f, 5.f}));
    EXPECT_NEAR(glm::distance(agent->destination(), glm::vec3(-2.f, 0.f, 5.f)), 0.f, 0.05f) << "on the mesh";
    const auto corners = agent->pathCorners();
    ASSERT_GE(corners.size(), 3u);
    EXPECT_EQ(corners.front(), agent->nextPosition());
    EXPECT_NEAR(glm::distance(corners.back(), agent->destination()), 0.f, 1e-3f);
    EXPECT_EQ(agent->steeringTarget(), corners[1]);
    EXPECT_GT(corners[1].x, hf::test::kWallEndX) << "first towards the wall's end";

    agent->resetPath();
    EXPECT_FALSE(agent->hasPath());
    EXPECT_TRUE(agent->pathCorners().empty());
}

TEST_F(NavAgentTest, WalksItsObjectToTheDestinationWithoutCrossingTheWall) {
    agent->speed = 4.f;
    agent->stoppingDistance = 0.1f;
    ASSERT_TRUE(agent->setDestination({-2.f, 0.f, 5.f}));
    glm::vec3 last = agent->transform().position();
    for (int frame = 0; frame < 60 * 8; ++frame) {
        world().runFrames(1);
        const glm::vec3 now = agent->transform().position();
        // Checked on every frame, because arriving at the goal would not show that the agent had
        // cut through the wall.
        ASSERT_FALSE(crossesWall(last, now)) << "frame " << frame;
        last = now;
    }
    EXPECT_LT(glm::distance(last, glm::vec3(-2.f, 0.f, 5.f)), 0.2f);
    EXPECT_NEAR(last.y, 0.f, 0.1f);
    const glm::vec3 heading = agent->transform().forward();
    // The last leg runs from about (3.4, 0.9) to (-2, 5) in x and z, a direction of roughly (-0.8,
    // 0.6), so 0.5 leaves a little slack.
    EXPECT_GT(heading.z, 0.5f) << "it turned to walk along its last leg (towards -x and +z): "
                               << heading.x << " " << heading.z;
}

TEST_F(NavAgentTest, RefusesTargetsOffTheMeshAndWhenSwitchedOff) {
    EXPECT_FALSE(agent->setDestination({40.f, 0.f, 40.f}));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(agent->setDestination({-2.f, 6.f, 5.f})) << "far above the floor";

    agent->setEnabled(false);
    // Starts after the refusals above, so the message must come from the switched-off agent.
    log::Capture capture;
    EXPECT_FALSE(agent->setDestination({-2.f, 0.f, 5.f}));
    EXPECT_TRUE(capture.contains(nav_texts::kAgentOffMeshEnd, log::Level::Error));
    EXPECT_FALSE(agent->warp({1.f, 0.f, -4.f}));
    agent->setEnabled(true);
    EXPECT_TRUE(agent->setDestination({-2.f, 0.f, 5.f}));
}

TEST_F(NavAgentTest, NextPositionFollowsTheSurfaceAndStopsAtWalls) {
    agent->setNextPosition({-2.f, 0.7f, -3.f});
    EXPECT_NEAR(agent->nextPosition().z, -3.f, 1e-3f);
    EXPECT_NEAR(agent->nextPosition().y, 0.f, 0.05f) << "the mesh's height, not the asked one";
    agent->setNextPosition({-2.f, 0.f, 0.f}); // into the wall
    // The mesh keeps the fixture's 0.4 radius from the wall face at z = -0.5, so about -0.9 is
    // expected; the limit of -0.8 allows 0.1 for the mesh's coarseness.
    EXPECT_LE(agent->nextPosition().z, -hf::test::kWallHalfDepth - 0.3f) << "held a radius off the wall";
    EXPECT_EQ(agent->transform().position(), glm::vec3(-2.f, 0.f, -5.f)) << "its object does not move by it";
}

TEST_F(NavAgentTest, WarpPutsItAndItsObjectOnTheMeshAndDropsThePath) {
    ASSERT_TRUE(agent->setDestination({-2.f, 0.f, 5.f}));
    ASSERT_TRUE(agent->warp({4.5f, 0.2f, 3.f}));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_NEAR(glm::distance(agent->nextPosition(), glm::vec3(4.5f, 0.f, 3.f)), 0.f, 0.05f);
    EXPECT_EQ(agent->transform().position(), agent->nextPosition());
    EXPECT_FALSE(agent->warp({40.f, 0.f, 40.f}));
    EXPECT_NEAR(agent->nextPosition().x, 4.5f, 0.05f) << "a refused warp changes nothing";
}
