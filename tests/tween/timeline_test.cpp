/*
 * Checks when tweens move, what value they show in each frame and in which order their callbacks
 * run. The first tests take the ease curves on their own; the others drive tweens through world
 * frames, usually of 0.125 s, and compare the values with the curve at that time. In each frame
 * the new value is written first, then the update callback runs, and the completion comes last.
 * Time spent in a frame before a tween was made does not count towards it.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/value_tweens.h"
#include "tween_fixture.h"

using namespace engine::tween;

namespace {

struct EaseCase {
    const char* name;
    Ease ease;
    // The curve's value a quarter of the way through, where the curves are easy to work out:
    // OutQuad gives 1 - 0.75 * 0.75 = 0.4375, and OutCubic gives 1 - 0.75 * 0.75 * 0.75 =
    // 0.578125.
    float atQuarter;
};

class TweenEaseCurve : public ::testing::TestWithParam<EaseCase> {};

TEST_P(TweenEaseCurve, StartsAtZeroEndsAtOneAndFollowsItsCurve) {
    const EaseCase c = GetParam();
    EXPECT_NEAR(evaluate(c.ease, 0.f), 0.f, 1e-6f);
    EXPECT_NEAR(evaluate(c.ease, 1.f), 1.f, 1e-6f);
    EXPECT_NEAR(evaluate(c.ease, 0.25f), c.atQuarter, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Curves, TweenEaseCurve,
                         ::testing::Values(EaseCase{"Linear", Ease::Linear, 0.25f},
                                           EaseCase{"InQuad", Ease::InQuad, 0.0625f},
                                           EaseCase{"OutQuad", Ease::OutQuad, 0.4375f},
                                           EaseCase{"InOutQuad", Ease::InOutQuad, 0.125f},
                                           EaseCase{"InCubic", Ease::InCubic, 0.015625f},
                                           EaseCase{"OutCubic", Ease::OutCubic, 0.578125f},
                                           EaseCase{"InOutCubic", Ease::InOutCubic, 0.0625f},
                                           EaseCase{"InOutSine", Ease::InOutSine, 0.14644661f},
                                           EaseCase{"OutBack", Ease::OutBack, 0.81740969f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TweenEase, DefaultIsOutQuadAndBackOvershoots) {
    EXPECT_EQ(Ease::Default, Ease::OutQuad);
    EXPECT_EQ(Options{}.ease, Ease::OutQuad);
    // The curve stands at about 1.046 here, so a value tweened with it goes past its target before
    // it settles.
    EXPECT_GT(evaluate(Ease::OutBack, 0.8f), 1.f);
}

using TweenTimeline = TweenTest;

TEST_F(TweenTimeline, FloatTweenWithDefaultEaseHitsEachFrameAndCompletesOnTime) {
    auto& owner = object("Loading");
    float jindu = 0;
    int completions = 0;
    to(&owner.transform(), [&] { return jindu; }, [&](float v) { jindu = v; }, 0.9f, {.duration = 0.5f})
        .onComplete([&] { ++completions; });

    // Half a second is four frames, and these are the default ease's values after one, two and
    // three quarters of the time.
    const float expected[] = {0.9f * 0.4375f, 0.9f * 0.75f, 0.9f * 0.9375f};
    for (float e : expected) {
        frames(1);
        EXPECT_NEAR(jindu, e, 1e-5f);
        EXPECT_EQ(completions, 0);
    }
    frames(1); // 0.5 s
    EXPECT_FLOAT_EQ(jindu, 0.9f);
    EXPECT_EQ(completions, 1);
    frames(4);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(running(), 0u);
}

// The exact values are 1.25, 2.5, 3.75, 5, 6.25, 7.5, 8.75 and 10. Halves round up, so 2.5 shows
// as 3 and 7.5 as 8. Each value comes from the start and the elapsed time, not from the rounded
// number shown before, so rounding errors don't add up.
TEST_F(TweenTimeline, IntTweenRoundsToNearestAndEndsOnItsTarget) {
    int shown = 0;
    to(nullptr, [&] { return shown; }, [&](int v) { shown = v; }, 10, {.duration = 1.f, .ease = Ease::Linear});
    std::vector<int> seen;
    for (int i = 0; i < 8; ++i) {
        frames(1);
        seen.push_back(shown);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 3, 4, 5, 6, 8, 9, 10}));
}

TEST_F(TweenTimeline, VectorTweenBlendsEveryComponent) {
    glm::vec4 colour(0.f, 1.f, 0.f, 0.f);
    // The components go different distances and y goes down while the others go up, so a blend
    // that mixed them up would show.
    to(nullptr, [&] { return colour; }, [&](glm::vec4 v) { colour = v; }, glm::vec4(1.f, 0.f, 4.f, 2.f),
       {.duration = 0.25f, .ease = Ease::Linear});
    frames(1);
    EXPECT_FLOAT_EQ(colour.x, 0.5f);
    EXPECT_FLOAT_EQ(colour.y, 0.5f);
    EXPECT_FLOAT_EQ(colour.z, 2.f);
    EXPECT_FLOAT_EQ(colour.w, 1.f);
}

TEST_F(TweenTimeline, UpdateRunsEveryFrameAndBeforeCompletion) {
    float v = 0;
    std::vector<std::string> calls;
    to(nullptr, [&] { return v; }, [&](float x) { v = x; }, 1.f, {.duration = 0.25f})
        .onUpdate([&] { calls.push_back("update " + std::to_string(v)); })
        .onComplete([&] { calls.push_back("complete " + std::to_string(v)); });
    // The tween takes two frames; the third is there to show that no callback runs after the
    // completion.
    frames(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"update 0.750000", "update 1.000000", "complete 1.000000"}));
}

// A frame hook that starts a tween on its first frame.
class StartsTweenOnFirstFrame final : public engine::Behaviour {
public:
    // Negative until set, so a callback that never ran can't be mistaken for one at time zero.
    double startedAt = -1;
    double completedAt = -1;
    void onStart() override {
        startedAt = engine::Time::time();
        // The callback keeps a pointer to this component, so the component has to live until the
        // tween ends.
        moveX(transform(), 4.f, {.duration = 0.5f, .ease = Ease::Linear}).onComplete([this] {
            completedAt = engine::Time::time();
        });
    }
};

TEST_F(TweenTimeline, TweenMadeDuringAFrameFirstMovesNextFrameAndEndsDurationAfterItWasMade) {
    auto& o = object("Mover");
    auto& hook = o.addComponent<StartsTweenOnFirstFrame>();
    frames(1);
    // The clock has already advanced when onStart runs. Frame times of 0.125 s add up exactly in
    // binary, so the times can be compared without a tolerance.
    EXPECT_EQ(hook.startedAt, 0.125);
    EXPECT_FLOAT_EQ(o.transform().position().x, 0.f);
    frames(1);
    EXPECT_FLOAT_EQ(o.transform().position().x, 1.f);
    // Five frames have passed by now: the one that made the tween and the four that its half
    // second takes.
    frames(3);
    EXPECT_FLOAT_EQ(o.transform().position().x, 4.f);
    EXPECT_EQ(hook.completedAt, hook.startedAt + 0.5);
}

TEST_F(TweenTimeline, TweenChainedInACompletionStartsFromTheFirstOnesEnd) {
    auto& o = object("Popup");
    auto& t = o.transform();
    t.localScale = glm::vec3(0.f);
    // The second tween is made inside the first one's completion, so it starts from 1.1 and gets
    // its one frame in the next step, not in the one that made it.
    scaleTo(t, 1.1f, {.duration = 0.25f}).onComplete([&t] { scaleTo(t, 1.f, {.duration = 0.125f}); });
    frames(2);
    EXPECT_FLOAT_EQ(t.localScale.y, 1.1f);
    frames(1);
    EXPECT_FLOAT_EQ(t.localScale.y, 1.f);
    EXPECT_FLOAT_EQ(t.localScale.x, 1.f);
    EXPECT_EQ(running(), 0u);
}

TEST_F(TweenTimeline, NoDurationJumpsToTheEndOnTheFirstFrame) {
    // Zero and negative durations are treated alike. Each tween ends within its own round, before
    // the counter its callback refers to goes out of scope.
    for (float duration : {0.f, -0.5f}) {
        auto& o = object("Instant");
        int completions = 0;
        moveY(o.transform(), 3.f, {.duration = duration}).onComplete([&] { ++completions; });
        frames(1);
        EXPECT_FLOAT_EQ(o.transform().position().y, 3.f) << duration;
        EXPECT_EQ(completions, 1) << duration;
    }
}

TEST_F(TweenTimeline, FrameTimesThatAddUpInexactlyStillReachEachPlayOnTime) {
    // Five frames of 0.02 s add up to just under 0.1 s in floats.
    float v = 0;
    int completions = 0;
    to(nullptr, [&] { return v; }, [&](float x) { v = x; }, 1.f, {.duration = 0.1f, .ease = Ease::Linear, .loops = 2})
        .onComplete([&] { ++completions; });
    for (int i = 0; i < 5; ++i) engine::world().frame(0.02f);
    // If the elapsed time were compared with the duration strictly, the first play would still be
    // near its end and v close to 1.
    EXPECT_NEAR(v, 0.f, 1e-4f); // the second play has begun
    // Nine of the ten frames have now run. The completion belongs to the tenth, so the allowance
    // for inexact sums must not bring it a frame early.
    for (int i = 0; i < 4; ++i) engine::world().frame(0.02f);
    EXPECT_EQ(completions, 0);
    engine::world().frame(0.02f);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(v, 1.f);
}

TEST_F(TweenTimeline, FollowsScaledGameTime) {
    float v = 0;
    to(nullptr, [&] { return v; }, [&](float x) { v = x; }, 1.f, {.duration = 0.25f, .ease = Ease::Linear});
    // At half speed a frame of 0.125 s counts as 0.0625 s, a quarter of the duration. At a scale
    // of zero the frames still run, but the tween stands still.
    engine::Time::setTimeScale(0.5f);
    frames(1);
    EXPECT_FLOAT_EQ(v, 0.25f);
    engine::Time::setTimeScale(0.f);
    frames(3);
    EXPECT_FLOAT_EQ(v, 0.25f);
}

} // namespace
