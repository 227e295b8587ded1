// Moves of the root-motion driver: destinations, paths, way points the agent refuses, stopping,
// placing on the mesh and the distance queries.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "tests/game/nav/drive_fixture.h"

using game::RemainingDistanceType;
using hf::test::CallRecord;
using hf::test::kStart;

namespace {

// Gives these tests a suite name of their own on top of the shared fixture.
class DriveMoves : public hf::test::DriveFixture {};

// Distance on the floor plane, leaving out y, so a small height difference between the mesh and
// the asked point does not count.
float Flat(glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

} // namespace

// The stopping distance of 1 is larger than the approach the driver starts with, so the driver has
// to raise its approach on creation.
TEST_F(DriveMoves, CreationCorrectsAnApproachBelowTheStoppingDistance) {
    auto& driver = makeCharacter(true, 1.f);
    EXPECT_FALSE(agent->updatePosition) << "the animation moves the character, not the agent";
    EXPECT_FALSE(agent->updateRotation);
    // Just above the stopping distance, not equal to it. EXPECT_FLOAT_EQ allows about 0.0000005
    // here, so a plain 1 would fail.
    EXPECT_FLOAT_EQ(driver.ApproachDistance(), 1.00001f);
}

TEST_F(DriveMoves, AnEmptyPathIsDoneAtOnce) {
    auto& driver = makeCharacter();
    CallRecord done;
    driver.SetPath({}, done.callback());
    // No frame has run: the callback is called from inside SetPath.
    EXPECT_EQ(done.calls, 1);
    EXPECT_TRUE(done.last);
    EXPECT_FALSE(driver.Destination());
    EXPECT_FALSE(agent->hasPath());
}

TEST_F(DriveMoves, ThreeWayPointsAreTakenWithinTheApproachDistanceAndTheMoveEndsAtTheLast) {
    auto& driver = makeCharacter();
    const glm::vec3 a{-2.f, 0.f, -3.f}, b{1.f, 0.f, -3.f}, c{1.f, 0.f, -6.f};
    CallRecord done;
    driver.SetPath({a, b, c}, done.callback());
    ASSERT_TRUE(driver.Destination());
    EXPECT_LT(Flat(*driver.Destination(), a), 0.05f);
    // The first point became the destination at once, so only b and c are still waiting.
    ASSERT_EQ(driver.MovingPath().size(), 2u);
    EXPECT_EQ(driver.MovingPath()[0], b);

    // Follow the move frame by frame: note how near each way point was when the next was taken.
    std::vector<float> takenAt;
    glm::vec3 current = *driver.Destination();
    const glm::vec3 points[] = {a, b};
    ASSERT_TRUE(runUntil(
        [&] {
            // The way points lie 3 units apart, so a jump of more than 0.5 can only be the next
            // point being taken, not a small correction onto the mesh.
            if (driver.Destination() && glm::distance(*driver.Destination(), current) > 0.5f) {
                // The count so far is also the index of the point just left: 0 for a, 1 for b. The
                // end of the move clears the destination, so c is not recorded and points needs no
                // third entry.
                takenAt.push_back(glm::distance(position(), points[takenAt.size()]));
                current = *driver.Destination();
            }
            return done.calls > 0;
        },
        20.0));
    ASSERT_EQ(takenAt.size(), 2u);
    for (float d : takenAt) {
        EXPECT_LT(d, 0.8f);
        // At 1.5 units a second a frame covers 0.025, so the first frame inside 0.8 should find
        // the character near 0.775 or beyond; 0.7 leaves room for turning.
        EXPECT_GT(d, 0.7f) << "taken on the first frame within 0.8";
    }
    EXPECT_EQ(done.calls, 1);
    EXPECT_TRUE(done.last);
    EXPECT_LT(Flat(position(), c), 0.1f) << "ended within the stopping distance of the last point";
    EXPECT_FALSE(driver.Destination());
    EXPECT_TRUE(driver.MovingPath().empty());
    EXPECT_GT(locomotion(), 0.f) << "the locomotion value is not updated in the frame that ends the move";
    engine::world().runFrames(60);
    EXPECT_LT(locomotion(), 0.01f) << "then it settles to the standing value";
    EXPECT_EQ(done.calls, 1) << "the callback runs once";
}

TEST_F(DriveMoves, ANewDestinationTellsTheOldMoveWhetherItWasAtItsEnd) {
    auto& driver = makeCharacter();
    CallRecord first, second, third;
    ASSERT_TRUE(driver.SetDestination({-2.f, 0.f, -2.f}, first.callback()));
    // Five frames cover at most 0.125 of the 4 units, so the first move is clearly unfinished when
    // it is replaced.
    engine::world().runFrames(5);
    ASSERT_TRUE(driver.SetDestination({1.f, 0.f, -6.f}, second.callback()));
    EXPECT_EQ(first.calls, 1);
    EXPECT_FALSE(first.last) << "4 units short of its end";
    EXPECT_EQ(second.calls, 0);

    // A move whose end is where the character stands is at its end when replaced.
    ASSERT_TRUE(driver.SetDestination(position() + glm::vec3(0.f, 0.f, 0.05f), third.callback()));
    // No frame ran between the two calls, so the second move had no chance to get anywhere and is
    // told false.
    EXPECT_EQ(second.calls, 1);
    EXPECT_FALSE(second.last);
    ASSERT_TRUE(driver.SetDestination({1.f, 0.f, -6.f}, nullptr));
    EXPECT_EQ(third.calls, 1);
    // The target was 0.05 away, inside the stopping distance of 0.1. Replacing the move judges the
    // position at that moment, so it counts as reached although no frame was stepped.
    EXPECT_TRUE(third.last);
}

TEST_F(DriveMoves, RefusedWayPointsAreLoggedAndSkipped) {
    auto& driver = makeCharacter();
    // Far off the floor mesh, so the agent refuses it.
    const glm::vec3 off{40.f, 0.f, 40.f};
    CallRecord skipped, allRefused, refusedLater;
    {
        engine::log::Capture log;
        driver.SetPath({off, {-2.f, 0.f, -4.f}}, skipped.callback());
        EXPECT_TRUE(log.contains("(40.000000, 0.000000, 40.000000)", engine::log::Level::Error));
        EXPECT_TRUE(log.contains("'Character'", engine::log::Level::Error)) << "the character is named";
        ASSERT_TRUE(driver.Destination());
        EXPECT_LT(Flat(*driver.Destination(), {-2.f, 0.f, -4.f}), 0.05f);
        // The refused first point costs the move nothing: it goes on to the second one and its
        // callback stays pending.
        EXPECT_EQ(skipped.calls, 0);
    }
    {
        engine::log::Capture log;
        driver.SetPath({off, off + glm::vec3(1.f)}, allRefused.callback());
        // The move from the block above is still running, so this SetPath ends it even though none
        // of its own points is accepted.
        EXPECT_EQ(skipped.calls, 1) << "the move it replaced was told first";
        EXPECT_TRUE(log.contains(game::texts::kLogNavNoWayPointAccepted, engine::log::Level::Error));
        EXPECT_EQ(allRefused.calls, 1);
        EXPECT_FALSE(allRefused.last);
        EXPECT_FALSE(driver.Destination());
    }
    {
        // Refused during the move: the move stops, short of the refused point.
        engine::log::Capture log;
        // The refused point comes last here, so SetPath succeeds and the refusal shows only when
        // the driver takes the next point on the way.
        driver.SetPath({{-2.f, 0.f, -4.f}, off}, refusedLater.callback());
        ASSERT_TRUE(runUntil([&] { return refusedLater.calls > 0; }, 10.0));
        EXPECT_FALSE(refusedLater.last);
        EXPECT_TRUE(log.contains("(40.000000, 0.000000, 40.000000)", engine::log::Level::Error));
        EXPECT_FALSE(driver.Destination());
        EXPECT_LT(Flat(position(), {-2.f, 0.f, -4.f}), 0.8f) << "it got within approach of the first";
    }
    // Both callbacks were spent earlier; the later moves must not call them again.
    EXPECT_EQ(allRefused.calls, 1);
    EXPECT_EQ(refusedLater.calls, 1);
}

TEST_F(DriveMoves, ARefusedDestinationTellsItsCallbackFalse) {
    auto& driver = makeCharacter();
    CallRecord done;
    // The refusal is reported twice, by the return value and by the callback, both before the call
    // returns.
    EXPECT_FALSE(driver.SetDestination({40.f, 0.f, 40.f}, done.callback()));
    EXPECT_EQ(done.calls, 1);
    EXPECT_FALSE(done.last);
    EXPECT_FALSE(driver.Destination());
}

TEST_F(DriveMoves, MoveCharacterPutsItOnTheMeshOrChangesNothing) {
    auto& driver = makeCharacter();
    CallRecord moving;
    ASSERT_TRUE(driver.SetDestination({-2.f, 0.f, -2.f}, moving.callback()));
    // Asks to stop the move as well, yet a refused place must leave position, destination and
    // callback untouched.
    EXPECT_FALSE(driver.MoveCharacter({40.f, 0.f, 40.f}, true));
    EXPECT_FALSE(driver.MoveCharacter({1.f, 1.2f, -4.f}, true)) << "more than 0.5 above the floor";
    EXPECT_EQ(position(), kStart);
    EXPECT_TRUE(driver.Destination());
    EXPECT_EQ(moving.calls, 0);

    // Keeping the move: the agent plans again from the new place.
    ASSERT_TRUE(driver.MoveCharacter({1.f, 0.3f, -4.f}, false));
    EXPECT_LT(glm::distance(position(), {1.f, 0.f, -4.f}), 0.05f);
    // The agent keeps a position of its own, which has to follow the character or the next path
    // would start from the old place.
    EXPECT_LT(glm::distance(agent->nextPosition(), position()), 0.05f);
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(moving.calls, 0);

    ASSERT_TRUE(driver.MoveCharacter({1.f, 0.f, -5.f}, true));
    EXPECT_EQ(moving.calls, 1) << "stopMoving ends the move";
    EXPECT_FALSE(driver.Destination());
    EXPECT_FALSE(agent->hasPath());
}

TEST_F(DriveMoves, DistanceQueriesMeasureToThePointAsked) {
    auto& driver = makeCharacter();
    EXPECT_EQ(driver.GetRemainingLinearSqrDistance(RemainingDistanceType::PathEnd), 0.f) << "no move, no distance";
    // Round the wall: the way point is the far side, the steering point the wall's end.
    driver.SetPath({{-2.f, 0.f, 5.f}, {-4.f, 0.f, 5.f}}, nullptr);
    // Taken before any frame runs, so the character is still at the start and the distances can be
    // worked out by hand.
    const glm::vec3 p = position();
    EXPECT_NEAR(driver.GetRemainingLinearDistance(RemainingDistanceType::WayPoint), glm::distance(p, *driver.Destination()),
                1e-4f);
    // Straight to the last point, ignoring the wall and the way point between: 2 units in x and 11
    // in z give 4 + 121 = 125 squared.
    EXPECT_NEAR(driver.GetRemainingLinearSqrDistance(RemainingDistanceType::PathEnd),
                glm::dot(p - glm::vec3(-4.f, 0.f, 5.f), p - glm::vec3(-4.f, 0.f, 5.f)), 1e-3f);
    EXPECT_NEAR(driver.GetRemainingLinearDistance(RemainingDistanceType::SteeringPoint),
                glm::distance(p, agent->steeringTarget()), 1e-4f);
    // The path bends round the wall, so its next corner is nearer than the way point behind it.
    EXPECT_LT(driver.GetRemainingLinearDistance(RemainingDistanceType::SteeringPoint),
              driver.GetRemainingLinearDistance(RemainingDistanceType::WayPoint));
    // Values just past either end of the enumeration throw instead of falling back to one of the
    // known distances.
    EXPECT_THROW(driver.GetRemainingLinearSqrDistance(static_cast<RemainingDistanceType>(3)), std::out_of_range);
    EXPECT_THROW(driver.GetRemainingLinearDistance(static_cast<RemainingDistanceType>(-1)), std::out_of_range);
}

TEST_F(DriveMoves, SwitchingOffOrStoppingEndsTheMoveAndTellsItsCallback) {
    auto& driver = makeCharacter();
    CallRecord done;
    ASSERT_TRUE(driver.SetDestination({-2.f, 0.f, -2.f}, done.callback()));
    // Switching off ends the move within the call; no frame is needed for the callback to run or
    // the path to go.
    driver.Enabled(false);
    EXPECT_EQ(done.calls, 1);
    EXPECT_FALSE(driver.Destination());
    EXPECT_FALSE(agent->hasPath());
    driver.Enabled(true);

    CallRecord quiet;
    ASSERT_TRUE(driver.SetDestination({-2.f, 0.f, -2.f}, quiet.callback()));
    // Has to come before StopMoving, which would otherwise call the callback.
    driver.CleanCallBack();
    driver.StopMoving();
    EXPECT_EQ(quiet.calls, 0) << "a forgotten callback is not called";
    EXPECT_FALSE(driver.Destination());
}

TEST_F(DriveMoves, AnApproachLoweredBelowTheStoppingDistanceLogsEveryFrameOfAMove) {
    auto& driver = makeCharacter(true, 0.5f);
    ASSERT_TRUE(driver.SetDestination({-2.f, 0.f, -2.f}, nullptr));
    // Lowered only after the move has begun. Unlike on creation, the value is not corrected, so
    // 0.2 stays below the stopping distance of 0.5.
    driver.ApproachDistance(0.2f);
    engine::log::Capture log;
    engine::world().runFrames(3);
    int lines = 0;
    for (const auto& line : log.lines())
        if (line.text.find(game::texts::kLogNavApproachBelowStop) != std::string::npos) ++lines;
    // One line for each of the three frames: the warning repeats for as long as the move and the
    // mismatch last.
    EXPECT_EQ(lines, 3);
}

TEST_F(DriveMoves, SetStopDistanceSetsTheAgentAndTheApproach) {
    auto& driver = makeCharacter();
    // 0.6 is below the approach the driver starts with, so the check shows that the approach is
    // assigned and not merely raised when too small.
    driver.SetStopDistance(0.6f);
    EXPECT_FLOAT_EQ(agent->stoppingDistance, 0.6f);
    EXPECT_FLOAT_EQ(driver.ApproachDistance(), 0.6f);
    // The driver turned this off when it was created; the setter hands the value on to the agent.
    driver.SetCanUpDatePosition(true);
    EXPECT_TRUE(agent->updatePosition);
}
