/*
 * Checks how tweens are stopped: by id, by target, through their handle, or because the target or
 * the whole world goes away. The tests start tweens on fixture objects, step the world in frames
 * of 0.125 s, stop some tweens and step on to see what still moves. A plain kill leaves the value
 * where it is and runs no completion, while a completing kill writes the end value and runs the
 * completion once. Counters captured by the callbacks show whether a completion ran, and how
 * often.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/tween/transform_tweens.h"
#include "engine/tween/value_tweens.h"
#include "tween_fixture.h"

using namespace engine::tween;

namespace {

constexpr char kRightPatrol[] = "right patrol";
constexpr char kLeftPatrol[] = "left patrol";

using TweenKill = TweenTest;

TEST_F(TweenKill, ByIdStopsThatIdOnEveryTargetAndNothingElse) {
    std::vector<engine::Transform*> right;
    int completions = 0;
    for (int i = 0; i < 3; ++i) {
        auto& cat = object("Cat" + std::to_string(i));
        right.push_back(&cat.transform());
        moveX(cat.transform(), 8.f, {.speed = 1.f, .ease = Ease::Linear, .id = kRightPatrol})
            .onComplete([&] { ++completions; });
    }
    auto& left = object("LeftCat");
    moveX(left.transform(), -8.f, {.speed = 1.f, .ease = Ease::Linear, .id = kLeftPatrol});
    auto& plain = object("Plain");
    moveX(plain.transform(), 8.f, {.speed = 1.f, .ease = Ease::Linear});

    // Two frames at 1 unit per second carry each tween 0.25 units. The killed cats stay there,
    // while the other two run all four frames, to -0.5 and 0.5, and are the two still running at
    // the end.
    frames(2);
    kill(kRightPatrol);
    kill(""); // an empty id names no tween
    frames(2);

    for (auto* t : right) EXPECT_FLOAT_EQ(t->position().x, 0.25f) << t->sceneObject().name;
    EXPECT_FLOAT_EQ(left.transform().position().x, -0.5f);
    EXPECT_FLOAT_EQ(plain.transform().position().x, 0.5f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(running(), 2u);
}

TEST_F(TweenKill, ByIdWithCompletionJumpsToTheEndAndRunsTheCallbackOnce) {
    auto& cat = object("Cat");
    int completions = 0;
    Tween t = moveX(cat.transform(), 8.f, {.duration = 4.f, .id = kRightPatrol}).onComplete([&] { ++completions; });
    frames(1);
    kill(kRightPatrol, true);
    EXPECT_FLOAT_EQ(cat.transform().position().x, 8.f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.isActive());
    // The tween has already ended, so neither the id nor the handle may run its completion again.
    kill(kRightPatrol, true);
    t.kill(true);
    frames(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenKill, ByIdSparesTweensStartedByTheKilledOnesCompletion) {
    auto& cat = object("Cat");
    auto& t = cat.transform();
    // A patrol leg whose completion starts the next leg with the same id.
    moveX(t, 1.f, {.duration = 1.f, .id = kRightPatrol}).onComplete([&t] {
        moveX(t, 5.f, {.duration = 1.f, .id = kRightPatrol});
    });
    // The kill has to cover just the tweens that carried the id when it was called. If it also
    // reached the leg started by the completion, the transform would jump on to 5 and nothing
    // would be left running.
    kill(kRightPatrol, true);
    EXPECT_FLOAT_EQ(t.position().x, 1.f);
    EXPECT_EQ(running(), 1u);
}

TEST_F(TweenKill, ByTargetStopsEveryTweenOnThatTransformOnly) {
    auto& hero = object("Hero");
    auto& other = object("Other");
    int completions = 0;
    moveX(hero.transform(), 4.f, {.duration = 1.f}).onComplete([&] { ++completions; });
    scaleTo(hero.transform(), 3.f, {.duration = 1.f}).onComplete([&] { ++completions; });
    float alpha = 0;
    // The transform is only the target here; the tween reads and writes the local alpha. Killing
    // by target therefore has to go by the target given, not by what the tween changes.
    fade(&hero.transform(), [&] { return alpha; }, [&](float a) { alpha = a; }, 1.f, {.duration = 1.f});
    Tween spared = moveX(other.transform(), 4.f, {.duration = 1.f});

    frames(1);
    // Taken after one frame and compared exactly below, since a single further write would change
    // them.
    const glm::vec3 heroAt = hero.transform().position();
    const glm::vec3 heroScale = hero.transform().localScale;
    const float alphaAt = alpha;
    killTweensOf(hero.transform());
    frames(2);

    EXPECT_EQ(hero.transform().position(), heroAt);
    EXPECT_EQ(hero.transform().localScale, heroScale);
    EXPECT_EQ(alpha, alphaAt);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(spared.isActive());
    // Both moves have the same start, end and duration, so three frames carry the spared one
    // further than the one that the killed move had.
    EXPECT_GT(other.transform().position().x, heroAt.x);
}

TEST_F(TweenKill, DestroyedTargetEndsItsTweensSilently) {
    auto& mover = object("Mover");
    struct Seen {
        int writes = 0;
        int updates = 0;
        int completions = 0;
    };
    // Shared with the callbacks, so that the counters live as long as any callback that may still
    // count.
    auto seen = std::make_shared<Seen>();
    Tween move = moveX(mover.transform(), 4.f, {.duration = 1.f}).onComplete([seen] { ++seen->completions; });
    // This tween writes to a counter instead of the transform, so a write after the object is gone
    // would show up as a count.
    to(&mover.transform(), [] { return 0.f; }, [seen](float) { ++seen->writes; }, 1.f, {.duration = 1.f})
        .onUpdate([seen] { ++seen->updates; })
        .onComplete([seen] { ++seen->completions; });

    frames(2);
    ASSERT_EQ(seen->writes, 2);
    engine::world().destroy(mover); // takes effect at the end of the frame
    frames(1);
    // The object still exists during the frame that destroys it, so that frame makes the third and
    // last write.
    EXPECT_EQ(seen->writes, 3);
    EXPECT_FALSE(move.isActive());
    // The tweens last 8 frames and 13 have passed after this, so a tween that was still alive
    // would have completed by now.
    frames(10);
    EXPECT_EQ(seen->writes, 3);
    EXPECT_EQ(seen->updates, 3);
    EXPECT_EQ(seen->completions, 0);
    EXPECT_EQ(running(), 0u);
    move.kill(true); // a kill of an ended tween does nothing
    EXPECT_EQ(seen->completions, 0);
}

TEST_F(TweenKill, CompletingKillOfATweenWhoseTargetIsGoneWritesNothing) {
    auto& mover = object("Mover");
    int completions = 0;
    moveY(mover.transform(), 4.f, {.duration = 1.f, .id = kRightPatrol}).onComplete([&] { ++completions; });
    // The object goes at once and no frame runs before the kill, so the kill itself has to notice
    // that the target is gone.
    engine::world().destroyImmediate(mover);
    kill(kRightPatrol, true); // must not reach the freed transform
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(running(), 0u);
}

TEST_F(TweenKill, TweenKilledFromItsOwnUpdateDoesNotComplete) {
    float v = 0;
    int completions = 0;
    // Declared before the tween is built so that the update callback can refer to it; the handle
    // is assigned before any frame calls that callback.
    Tween t;
    t = to(nullptr, [&] { return v; }, [&](float x) { v = x; }, 1.f, {.duration = 0.25f})
            .onUpdate([&] { t.kill(); })
            .onComplete([&] { ++completions; });
    // The tween lasts two frames. The first brings it halfway, where the default ease gives 0.75,
    // and its update kills it; the other two frames must neither move it nor complete it.
    frames(3);
    EXPECT_FLOAT_EQ(v, 0.75f);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenKill, CompletionMayKillATweenThatHasNotMovedYetThisFrame) {
    auto& a = object("A");
    auto& b = object("B");
    // This tween ends in its first frame, and its completion runs before the second tween has had
    // its turn. If the second had moved first, it would stand at 0.125 instead of 0.
    moveX(a.transform(), 1.f, {.duration = 0.125f}).onComplete([&] { killTweensOf(b.transform()); });
    moveX(b.transform(), 1.f, {.duration = 1.f, .ease = Ease::Linear});
    frames(2);
    EXPECT_FLOAT_EQ(a.transform().position().x, 1.f);
    EXPECT_FLOAT_EQ(b.transform().position().x, 0.f);
}

TEST_F(TweenKill, HandleFromBeforeAWorldResetReachesNothingAfterIt) {
    auto& first = object("First");
    Tween old = moveX(first.transform(), 1.f, {.duration = 1.f});
    // The reset takes the tween system with it, and the next tween brings a new one. The reference
    // to the first object must not be used after this.
    engine::world().reset();
    EXPECT_FALSE(old.isActive());
    EXPECT_EQ(engine::world().findSystem<TweenSystem>(), nullptr);

    auto& second = object("Second");
    Tween fresh = moveX(second.transform(), 1.f, {.duration = 1.f, .ease = Ease::Linear});
    // The old handle must not reach the new tween. Four of eight linear frames give 0.5, whereas
    // the cubic ease would give 0.125.
    old.kill();
    old.setEase(Ease::InCubic);
    frames(4);
    EXPECT_TRUE(fresh.isActive());
    EXPECT_FLOAT_EQ(second.transform().position().x, 0.5f);
}

} // namespace
