/*
 * Checks where tweens put a transform over time: moves at a given speed, loops, turns, world and
 * local positions, scale and paths. The tests place an object, start a tween and step the world in
 * frames of 0.125 s, so most durations are whole numbers of frames and the expected values can be
 * worked out by hand. A tween takes its start from the transform when it is made, so the object
 * has to be placed first. Rotations are compared as quaternions or as folded angle differences,
 * because one rotation can be written with different angles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/tween/path_tween.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/value_tweens.h"
#include "tween_fixture.h"
#include "tests/support/vector_expect.h"

using namespace engine::tween;

namespace {

// As a function it accepts braced lists, which the macro can't take. A failure is reported at the
// line inside, so in a loop it doesn't tell which step failed.
void expectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_VEC3_NEAR(actual, expected, tolerance);
}

// Signed difference a - b of two angles in degrees, folded into (-180, 180].
float angleDelta(float a, float b) {
    // fmod keeps the sign of its first argument, so the result lies between -360 and 360 and one
    // correction is enough: 1 - 359 = -358 becomes 2.
    float d = std::fmod(a - b, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d <= -180.f) d += 360.f;
    return d;
}

// ---------------------------------------------------------------- speed

struct SpeedCase {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    std::string name;
    // Starts a speed-based tween on the transform; the object starts at (1, 0, 0).
    std::function<Tween(engine::Transform&)> start;
    // The duration divided by the frame time, rounded up: 0.8 s / 0.125 s = 6.4 gives 7.
    int framesToComplete; // of 0.125 s
};

// The fixture is already a gtest test class, so the parameter comes in through the interface and
// not through TestWithParam, which would bring a second test base.
class TweenSpeed : public TweenTest, public ::testing::WithParamInterface<SpeedCase> {};

// Checking the frame before the end as well as the end pins the duration down to a single frame,
// so a tween that is too fast fails as well as one that is too slow.
TEST_P(TweenSpeed, DurationIsDistanceFromTheCurrentValueOverSpeed) {
    auto& o = object("Mover", glm::vec3(1.f, 0.f, 0.f));
    bool done = false;
    GetParam().start(o.transform()).onComplete([&] { done = true; });
    frames(GetParam().framesToComplete - 1);
    EXPECT_FALSE(done);
    frames(1);
    EXPECT_TRUE(done);
}

// Most cases leave the ease at its default: an ease changes the way to the end but not the time it
// takes.
INSTANTIATE_TEST_SUITE_P(
    Builders, TweenSpeed,
    ::testing::Values(
        // 3 units at 1.5 per second: 2 s.
        SpeedCase{"moveX", [](auto& t) { return moveX(t, 4.f, {.speed = 1.5f, .ease = Ease::Linear}); }, 16},
        // (1,0,0) to (4,4,0) is 5 units at 2.5 per second: 2 s.
        SpeedCase{"moveTo", [](auto& t) { return moveTo(t, {4.f, 4.f, 0.f}, {.speed = 2.5f}); }, 16},
        // Local x from 1 down to -1 at 2.5 per second: 0.8 s, reached in the 7th frame.
        SpeedCase{"localMoveX", [](auto& t) { return localMoveX(t, -1.f, {.speed = 2.5f}); }, 7},
        // 90 degrees at 90 degrees per second: 1 s.
        SpeedCase{"rotateTo", [](auto& t) { return rotateTo(t, {0.f, 0.f, 90.f}, {.speed = 90.f}); }, 8},
        // (1,0,0) -> (1,2,0) -> (3,2,0) is 4 units at 8 per second: 0.5 s.
        SpeedCase{"path",
                  [](auto& t) { return moveAlongPath(t, {{1.f, 2.f, 0.f}, {3.f, 2.f, 0.f}}, {.speed = 8.f}); }, 4}),
    [](const auto& info) { return info.param.name; });

// No distance at any speed gives a duration of zero. The completion must wait for the first frame,
// because the callback is attached only after moveX has returned.
TEST_F(TweenTest, SpeedBasedMoveOfNoDistanceEndsOnTheFirstFrame) {
    auto& o = object("Still", glm::vec3(2.f, 0.f, 0.f));
    bool done = false;
    moveX(o.transform(), 2.f, {.speed = 1.f}).onComplete([&] { done = true; });
    frames(1);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, SpeedBasedMoveIsLinearAtThatSpeed) {
    auto& o = object("Cat");
    moveX(o.transform(), 3.f, {.speed = 1.5f, .ease = Ease::Linear});
    // The move takes 3 / 1.5 = 2 s, or 16 frames. The loop stops one frame short, so each step is
    // 0.1875 units and none is the end itself.
    for (int i = 1; i <= 15; ++i) {
        frames(1);
        EXPECT_NEAR(o.transform().position().x, 1.5f * kFrame * float(i), 1e-5f) << i;
    }
}

// ---------------------------------------------------------------- loops

TEST_F(TweenTest, LoopsRestartFromTheStartCapturedWhenTheTweenWasMade) {
    auto& hand = object("Hand", glm::vec3(4.f, 0.f, 0.f));
    auto& t = hand.transform();
    int completions = 0;
    // Each play lasts four frames: three are sampled on the way, and the fourth ends the play.
    localMove(t, {0.f, 8.f, 0.f}, {.duration = 0.5f, .ease = Ease::Linear, .loops = 3}).onComplete([&] {
        ++completions;
    });
    const float progress[] = {0.25f, 0.5f, 0.75f};
    for (int play = 0; play < 3; ++play) {
        for (int i = 0; i < 3; ++i) {
            frames(1);
            expectNear(t.localPosition, glm::mix(glm::vec3(4.f, 0.f, 0.f), glm::vec3(0.f, 8.f, 0.f), progress[i]));
        }
        if (play == 0) t.localPosition = glm::vec3(-20.f); // moved by someone else: the next play ignores it
        frames(1);
        EXPECT_EQ(completions, play == 2 ? 1 : 0) << play;
        // The frame that ends a play already shows the start of the next one, so the end value is
        // not seen between plays. Only the last play stays at its end.
        if (play < 2) expectNear(t.localPosition, glm::vec3(4.f, 0.f, 0.f)); // the next play starts
    }
    expectNear(t.localPosition, glm::vec3(0.f, 8.f, 0.f));
    // Two more plays' worth of frames, to show that the finished tween neither starts again nor
    // completes twice.
    frames(8);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, InfiniteLoopsNeverComplete) {
    auto& o = object("Slider");
    int completions = 0;
    Tween t = localMoveX(o.transform(), 1.f, {.duration = 0.25f, .ease = Ease::Linear})
                  .setLoops(-1)
                  .onComplete([&] { ++completions; });
    // Each play is two frames long, so 101 frames are 50 whole plays and one frame of the next,
    // which leaves the slider halfway at 0.5.
    frames(101);
    EXPECT_TRUE(t.isActive());
    EXPECT_EQ(completions, 0);
    EXPECT_FLOAT_EQ(o.transform().localPosition.x, 0.5f);
}

// ---------------------------------------------------------------- rotation

struct TurnCase {
    // Angles about the z axis in degrees, before and after the turn.
    float from, to;
    float step; // degrees turned per quarter of the tween, signed
};

class TweenShortestTurn : public TweenTest, public ::testing::WithParamInterface<TurnCase> {};

// From 350 to 10 the short way is 20 degrees forward, 5 in each of the four frames; going back
// through 180 would take -85 a frame.
TEST_P(TweenShortestTurn, TurnsTheShortWay) {
    const TurnCase c = GetParam();
    auto& o = object("Turner");
    o.transform().setEulerAngles({0.f, 0.f, c.from});
    rotateTo(o.transform(), {0.f, 0.f, c.to}, {.duration = 0.5f, .ease = Ease::Linear});
    for (int i = 1; i <= 4; ++i) {
        frames(1);
        // The angle read back may differ from the expected one by a full turn, such as 0 against
        // 360, so the folded difference is compared with zero.
        EXPECT_NEAR(angleDelta(o.transform().eulerAngles().z, c.from + c.step * float(i)), 0.f, 1e-2f) << i;
    }
}

// The cases cross zero in both directions, aim at 360 degrees, which is the same as 0, and make a
// plain quarter turn.
INSTANTIATE_TEST_SUITE_P(Angles, TweenShortestTurn,
                         ::testing::Values(TurnCase{350.f, 10.f, 5.f}, TurnCase{10.f, 350.f, -5.f},
                                           TurnCase{270.f, 360.f, 22.5f}, TurnCase{0.f, 90.f, 22.5f}),
                         [](const auto& info) {
                             // The angles are cast to int because a decimal point is not allowed
                             // in a test name.
                             return "From" + std::to_string(int(info.param.from)) + "To" +
                                    std::to_string(int(info.param.to));
                         });

TEST_F(TweenTest, KnockAwayRotationReachesItsEulerAnglesInWorldSpace) {
    auto& parent = object("Parent");
    // With the parent turned, world and local angles differ, so a tween that wrote the world
    // angles into the local rotation would fail.
    parent.transform().setEulerAngles({0.f, 90.f, 0.f});
    auto& child = engine::world().createObject("Child", &parent.transform());
    rotateTo(child.transform(), {-45.f, 0.f, 0.f}, {.duration = 0.25f});
    frames(2);
    const glm::quat expected = engine::quatFromEuler({-45.f, 0.f, 0.f});
    // A quaternion and its negative are the same rotation, so only the size of the dot product
    // counts; it is 1 when two unit quaternions agree.
    EXPECT_NEAR(std::abs(glm::dot(child.transform().rotation(), expected)), 1.f, 1e-5f);
}

TEST_F(TweenTest, LocalRotateEndsOnTheLocalAngles) {
    auto& parent = object("Parent");
    parent.transform().setEulerAngles({0.f, 0.f, 30.f});
    auto& child = engine::world().createObject("Child", &parent.transform());
    // The counterpart in the parent's space: the parent's 30 degrees must not enter into the
    // result, so the local rotation is compared and not the world one.
    localRotate(child.transform(), {90.f, 0.f, 0.f}, {.duration = 0.25f});
    frames(2);
    const glm::quat expected = engine::quatFromEuler({90.f, 0.f, 0.f});
    EXPECT_NEAR(std::abs(glm::dot(child.transform().localRotation, expected)), 1.f, 1e-5f);
}

// ---------------------------------------------------------------- positions and scale

TEST_F(TweenTest, OneAxisMoveWritesOnlyItsAxis) {
    auto& hero = object("Hero", glm::vec3(0.f, 10.f, 0.f));
    auto& t = hero.transform();
    moveX(t, 2.f, {.duration = 0.5f, .ease = Ease::Linear});
    for (int i = 1; i <= 4; ++i) {
        // The tween may write x alone. If it wrote back a whole position remembered from its
        // start, y would return to 10 in each frame instead of falling by 1.
        t.setPosition(t.position() - glm::vec3(0.f, 1.f, 0.f)); // falling meanwhile
        frames(1);
        expectNear(t.position(), {0.5f * float(i), 10.f - float(i), 0.f});
    }
}

TEST_F(TweenTest, WorldMoveOfAChildReachesTheWorldPoint) {
    auto& parent = object("Parent", glm::vec3(5.f, 5.f, 0.f));
    // The parent is moved, scaled and turned, so the world point has to be converted through all
    // three to give the child's local position.
    parent.transform().localScale = glm::vec3(2.f);
    parent.transform().setEulerAngles({0.f, 0.f, 90.f});
    auto& child = engine::world().createObject("Child", &parent.transform());
    moveTo(child.transform(), {1.f, 2.f, -7.f}, {.duration = 0.25f});
    moveZ(parent.transform(), 0.f, {.duration = 0.25f}); // still, and a target of its own
    frames(2);
    expectNear(child.transform().position(), {1.f, 2.f, -7.f});
}

TEST_F(TweenTest, LocalAxisMoveLeavesTheOtherLocalAxes) {
    // The parent's height shows which space is used: the child has to end at local y 5, which is
    // world y 105.
    auto& parent = object("Parent", glm::vec3(0.f, 100.f, 0.f));
    auto& child = engine::world().createObject("Child", &parent.transform());
    child.transform().localPosition = {1.f, 2.f, 3.f};
    localMoveY(child.transform(), 5.f, {.duration = 0.25f});
    frames(2);
    expectNear(child.transform().localPosition, {1.f, 5.f, 3.f});
}

TEST_F(TweenTest, ScaleTweensVectorAndUniform) {
    auto& pad = object("Pad");
    pad.transform().localScale = {2.f, 1.f, 3.f};
    // Only y has a distance to go, from 1 to 0.5, so it stands at 0.75 after one of the two frames
    // while x and z hold their values.
    scaleTo(pad.transform(), glm::vec3(2.f, 0.5f, 3.f), {.duration = 0.25f, .ease = Ease::Linear});
    frames(1);
    expectNear(pad.transform().localScale, {2.f, 0.75f, 3.f});
    frames(1);
    expectNear(pad.transform().localScale, {2.f, 0.5f, 3.f});
    // A single number scales all three axes to the same value, even from a scale that is not
    // uniform.
    scaleTo(pad.transform(), 0.f, {.duration = 0.125f});
    frames(1);
    expectNear(pad.transform().localScale, glm::vec3(0.f));
}

TEST_F(TweenTest, HiddenTargetKeepsMovingAndCompletes) {
    auto& screen = object("Screen");
    auto& content = engine::world().createObject("Content", &screen.transform());
    bool done = false;
    scaleTo(content.transform(), 0.f, {.duration = 0.25f}).onComplete([&] { done = true; });
    moveX(screen.transform(), 1.f, {.duration = 0.25f});
    // Hiding the screen hides its child as well, yet both tweens have to run on; otherwise code
    // that waits for the completion would wait as long as the object is hidden.
    screen.setActive(false);
    frames(1);
    EXPECT_GT(screen.transform().position().x, 0.f);
    EXPECT_LT(content.transform().localScale.x, 1.f);
    frames(1);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(screen.transform().position().x, 1.f);
}

// ---------------------------------------------------------------- paths

TEST(TweenPolyline, PointsAreSpreadByLength) {
    // The doubled point makes a segment of no length between segments of 3 and 4 units. It adds
    // nothing to the total of 7 and must not spoil the points around it.
    const Polyline line({{0.f, 0.f, 0.f}, {3.f, 0.f, 0.f}, {3.f, 0.f, 0.f}, {3.f, 4.f, 0.f}});
    EXPECT_FLOAT_EQ(line.length(), 7.f);
    struct Case {
        float fraction;
        glm::vec3 point;
    };
    // Fractions outside 0 to 1 give the end points. 5/7 is 5 units along: 3 on the first segment
    // and 2 up the last, at (3, 2, 0). 3/7 falls exactly on the doubled corner.
    for (const Case& c : {Case{-0.5f, {0.f, 0.f, 0.f}}, Case{0.f, {0.f, 0.f, 0.f}}, Case{1.f / 7.f, {1.f, 0.f, 0.f}},
                          Case{3.f / 7.f, {3.f, 0.f, 0.f}}, Case{5.f / 7.f, {3.f, 2.f, 0.f}}, Case{1.f, {3.f, 4.f, 0.f}},
                          Case{1.5f, {3.f, 4.f, 0.f}}})
        expectNear(line.at(c.fraction), c.point);
}

TEST_F(TweenTest, PathTweenRunsFromWhereTheTransformStandsThroughThePoints) {
    auto& hero = object("Hero", glm::vec3(0.f, 0.f, 0.f));
    std::vector<glm::vec3> points{{3.f, 0.f, 0.f}, {3.f, 4.f, 0.f}};
    bool done = false;
    // The way from the hero's own position counts too: 3 units across and 4 up make 7, so seven
    // linear frames move it one unit each.
    moveAlongPath(hero.transform(), points, {.duration = 7.f * kFrame, .ease = Ease::Linear}).onComplete([&] {
        done = true;
    });
    points.clear(); // the tween keeps its own copy
    const glm::vec3 expected[] = {{1.f, 0.f, 0.f}, {2.f, 0.f, 0.f}, {3.f, 0.f, 0.f}, {3.f, 1.f, 0.f},
                                  {3.f, 2.f, 0.f}, {3.f, 3.f, 0.f}, {3.f, 4.f, 0.f}};
    for (const auto& e : expected) {
        // Checked before each frame, so a completion that came even one frame early would be
        // caught.
        EXPECT_FALSE(done);
        frames(1);
        expectNear(hero.transform().position(), e);
    }
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, PathTweenWithoutPointsStaysAndCompletes) {
    auto& hero = object("Hero", glm::vec3(1.f, 2.f, 3.f));
    bool done = false;
    // With no points the path is just the place where the hero stands. The tween still has to
    // complete, and must not move the hero to the origin.
    moveAlongPath(hero.transform(), {}, {.duration = 0.25f}).onComplete([&] { done = true; });
    frames(2);
    EXPECT_TRUE(done);
    expectNear(hero.transform().position(), {1.f, 2.f, 3.f});
}

TEST_F(TweenTest, PathTweenWithNoDurationJumpsToTheLastPoint) {
    auto& hero = object("Hero");
    // A negative duration counts as none: the first frame goes straight to the last point, past
    // the one between.
    moveAlongPath(hero.transform(), {{0.f, 5.f, 0.f}, {2.f, 5.f, 0.f}}, {.duration = -0.3f});
    frames(1);
    expectNear(hero.transform().position(), {2.f, 5.f, 0.f});
}

} // namespace
