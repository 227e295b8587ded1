// Turning and the locomotion value of the root-motion driver: deflection damping, approach
// damping, turns in place and the switch between driven and free root motion.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/smooth_damp.h"
#include "engine/core/time.h"
#include "tests/game/nav/drive_fixture.h"

using hf::test::CallRecord;
using hf::test::kStart;

namespace {

class DriveTurns : public hf::test::DriveFixture {};

} // namespace

TEST(ApproachDamping, CurveValues) {
    struct Case {
        float x, f;
    };
    for (const Case c : {Case{0.f, 0.f}, Case{0.25f, 0.46875f}, Case{0.397f, 0.5953f}, Case{0.5f, 0.5f},
                         Case{0.603f, 0.4047f}, Case{0.75f, 0.53125f}, Case{1.f, 1.f}})
        EXPECT_NEAR(game::ApproachCurve(c.x), c.f, 1e-4f) << "x " << c.x;
}

TEST_F(DriveTurns, DeflectionFromTheSteeringTargetSlowsTheWalkAndTheValueIsSmoothed) {
    auto& driver = makeCharacter(false); // the character stays where it is
    agent->angularSpeed = 0.f;           // and does not turn, so the deflection stays as set
    ASSERT_TRUE(driver.SetDestination({-2.f, 0.f, -1.f}, nullptr)); // 5 ahead, nothing in the way

    // Facing it: the value is smoothed towards the full walk, one damped step a frame.
    float value = 0.f, velocity = 0.f;
    for (int i = 0; i < 5; ++i) {
        engine::world().runFrames(1);
        value = engine::math::smoothDamp(value, 1.f, velocity, 0.1f, engine::Time::deltaTime());
        EXPECT_NEAR(locomotion(), value, 1e-5f) << "frame " << i;
    }
    engine::world().runFrames(60);
    EXPECT_NEAR(locomotion(), 1.f, 1e-3f);

    struct Case {
        float yaw, target;
    };
    for (const Case c : {Case{90.f, 0.5f}, Case{180.f, 0.f}, Case{-90.f, 0.5f}}) {
        driver.transform().setEulerAngles({0.f, c.yaw, 0.f});
        const float before = locomotion();
        engine::world().runFrames(1);
        if (before != c.target) {
            EXPECT_NE(locomotion(), c.target) << "yaw " << c.yaw << ": it moves there by smoothing";
        }
        engine::world().runFrames(60);
        EXPECT_NEAR(locomotion(), c.target, 1e-3f) << "yaw " << c.yaw;
    }
}

TEST_F(DriveTurns, NearTheWayPointTheApproachDampingSlowsTheWalk) {
    auto& driver = makeCharacter(false, 0.1f);
    ASSERT_TRUE(driver.MoveCharacter(kStart, true)); // at the mesh's own height
    const glm::vec3 start = position();
    // 0.2 of the approach distance 0.8 ahead: x = 0.25, f = 0.46875.
    ASSERT_TRUE(driver.SetDestination(start + glm::vec3(0.f, 0.f, 0.2f), nullptr));
    engine::world().runFrames(60);
    EXPECT_NEAR(locomotion(), 0.46875f, 2e-3f);
    // At x = 0.5 / 0.8, f ≈ 0.4102: with a moving value of 0.5 the minimum 0.3 holds instead.
    driver._animationMovingValue = 0.5f;
    ASSERT_TRUE(driver.SetDestination(start + glm::vec3(0.f, 0.f, 0.5f), nullptr));
    engine::world().runFrames(60);
    EXPECT_NEAR(locomotion(), 0.3f, 2e-3f) << "max(0.4102 × 0.5, 0.3)";
}

TEST_F(DriveTurns, SetForwardTurnsInPlaceAndTellsWhenItGetsThere) {
    auto& driver = makeCharacter(false);
    agent->angularSpeed = 90.f;
    CallRecord turned;
    ASSERT_TRUE(driver.SetForward({1.f, 5.f, 0.f}, false, turned.callback())) << "its height is dropped";
    ASSERT_TRUE(driver.TargetForward());
    EXPECT_EQ(*driver.TargetForward(), glm::vec3(1.f, 0.f, 0.f));
    engine::world().runFrames(30); // half a second: 45 degrees
    EXPECT_EQ(turned.calls, 0);
    EXPECT_NEAR(driver.transform().eulerAngles().y, 45.f, 2.f);
    ASSERT_TRUE(runUntil([&] { return turned.calls > 0; }, 2.0));
    EXPECT_TRUE(turned.last);
    EXPECT_FALSE(driver.TargetForward());
    EXPECT_NEAR(driver.transform().eulerAngles().y, 90.f, 1.f);
    EXPECT_EQ(driver.transform().position(), kStart);

    // Stopped half way: not there.
    CallRecord stopped;
    ASSERT_TRUE(driver.SetForward({-1.f, 0.f, 0.f}, false, stopped.callback()));
    engine::world().runFrames(20);
    driver.StopRotating();
    EXPECT_EQ(stopped.calls, 1);
    EXPECT_FALSE(stopped.last);
    engine::world().runFrames(10);
    EXPECT_EQ(stopped.calls, 1);
}

TEST_F(DriveTurns, SetForwardRefusesAZeroDirectionAndATurnDuringAMove) {
    auto& driver = makeCharacter(false);
    {
        engine::log::Capture log;
        CallRecord turned;
        EXPECT_FALSE(driver.SetForward({0.f, 3.f, 0.f}, false, turned.callback()));
        EXPECT_EQ(turned.calls, 1);
        EXPECT_TRUE(turned.last) << "a zero direction counts as reached";
        EXPECT_TRUE(log.contains(game::texts::kLogNavZeroForward, engine::log::Level::Error));
    }
    CallRecord moving;
    ASSERT_TRUE(driver.SetDestination({-2.f, 0.f, -2.f}, moving.callback()));
    {
        engine::log::Capture log;
        CallRecord turned;
        EXPECT_FALSE(driver.SetForward({1.f, 0.f, 0.f}, false, turned.callback()));
        EXPECT_EQ(turned.calls, 1);
        EXPECT_FALSE(turned.last);
        EXPECT_TRUE(log.contains(game::texts::kLogNavTurnWhileMoving, engine::log::Level::Error));
        EXPECT_TRUE(driver.Destination()) << "the move goes on";
    }
    CallRecord turned;
    EXPECT_TRUE(driver.SetForward({1.f, 0.f, 0.f}, true, turned.callback()));
    EXPECT_EQ(moving.calls, 1) << "stopMoving ends the move first";
    EXPECT_FALSE(driver.Destination());
    EXPECT_TRUE(driver.TargetForward());
}

TEST_F(DriveTurns, SetIsLifeSwitchesTheAgentOffAndFreesTheRootMotion) {
    auto& driver = makeCharacter();
    driver.SetIsLife(true);
    EXPECT_TRUE(driver.IsLife());
    EXPECT_FALSE(agent->enabled()) << "the agent goes off for either value";

    driver.SetIsLife(false);
    EXPECT_FALSE(agent->enabled());
    // Now the animation alone moves and turns the character: a clip that walks and turns.
    animator->rootMotionClips = {{1.f, {0.f, 0.f, 1.f}, 90.f}};
    animator->setFloat(game::texts::kNavLocomotionParam, 0.7f);
    engine::world().runFrames(60);
    EXPECT_EQ(locomotion(), 0.7f) << "the driver no longer feeds the value";
    EXPECT_NEAR(driver.transform().eulerAngles().y, 90.f, 1.5f);
    const glm::vec3 moved = position() - kStart;
    EXPECT_NEAR(glm::length(glm::vec2(moved.x, moved.z)), 2.f / glm::pi<float>() * std::sqrt(2.f), 0.05f)
        << "a quarter circle of radius 2/π: its chord";
}
