// The knife through the real game on the first level: a stroke cuts the rope that the pointer's
// path crosses however few frames it takes, from the first moment of a touch, and a new touch
// that lands beyond the rope does not cut it on the knife's jump there.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/world.h"
#include "engine/camera/camera.h"
#include "engine/rope/rope.h"
#include "game/flow/game_manager.h"
#include "game/data/game_set.h"
#include "game/level/collision_event_handler.h"
#include "game/level/player.h"
#include "tests/game/harness/game_harness.h"

using hf::test::GameHarness;

namespace {

class KnifeStroke : public testing::Test {
protected:
    void SetUp() override {
        game::GameSet::instance().userData.level = 0;
        ASSERT_TRUE(game.runUntil([&] { return game.isShown("Canvas/MainPageUI") && !game.isShown("Canvas/LoadingUI"); }, 3.0));
        game.tap("Canvas/MainPageUI/Content/StartButton");
        hero = game::GameSet::instance().gameManager->player.get();
        ASSERT_NE(hero, nullptr);
        game.wait(1.5); // ropes may be torn once they have settled for a second
        // The hero's rope: the one whose end lies nearest him.
        const glm::vec3 at = hero->transform().position();
        float nearest = 1e9f;
        for (auto* handler : engine::world().findObjectsOfType<game::CollisionEventHandler>()) {
            const engine::rope::Rope* rope = handler->rope.get();
            ASSERT_NE(rope, nullptr);
            const int n = rope->activeParticleCount();
            const float d = std::min(glm::distance(rope->position(0), at), glm::distance(rope->position(n - 1), at));
            if (d >= nearest) continue;
            nearest = d;
            heroRope = handler;
            ropeOnScreen = glm::vec2(engine::Camera::main()->worldToScreenPoint(rope->position(n / 2)));
        }
        ASSERT_NE(heroRope, nullptr);
    }

    bool ropeCut() const { return heroRope->isFirstCut; }

    GameHarness game;
    game::Player* hero = nullptr;
    game::CollisionEventHandler* heroRope = nullptr;
    glm::vec2 ropeOnScreen{0.f};
};

// A horizontal stroke from 250 px left of the rope to 250 px right of it, in `frames` moves
// straight after the touch lands.
void stroke(GameHarness& game, glm::vec2 across, int frames) {
    const glm::vec2 from = across - glm::vec2(250, 0), to = across + glm::vec2(250, 0);
    game.touchDown(from);
    game.frames(1);
    for (int i = 1; i <= frames; ++i) {
        game.touchMove(from + (to - from) * (float(i) / float(frames)));
        game.frames(1);
    }
    game.touchUp(to);
    game.frames(3);
}

class KnifeStrokeFrames : public KnifeStroke, public testing::WithParamInterface<int> {};

TEST_P(KnifeStrokeFrames, AStrokeCutsTheRopeItCrosses) {
    stroke(game, ropeOnScreen, GetParam());
    EXPECT_TRUE(ropeCut());
    EXPECT_TRUE(hero->CutOver) << "the hero still hangs";
}

INSTANTIATE_TEST_SUITE_P(Frames, KnifeStrokeFrames, testing::Values(1, 2, 3));

TEST_F(KnifeStroke, ATouchThatLandsBeyondTheRopeDoesNotCutItOnTheWay) {
    const glm::vec2 left = ropeOnScreen - glm::vec2(250, 0), right = ropeOnScreen + glm::vec2(250, 0);
    game.drag(left - glm::vec2(100, 0), left, 5); // the knife rests left of the rope
    game.frames(10);
    game.touchDown(right);
    game.frames(10);
    game.touchUp(right);
    game.frames(5);
    EXPECT_FALSE(ropeCut()) << "the knife cut the rope while jumping to the new touch";
    EXPECT_FALSE(hero->CutOver);
}

} // namespace
