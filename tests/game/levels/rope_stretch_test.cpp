// Every shipped level's ropes hold their length: within 1 % of their rest length while the level
// waits for its first cut (the hero hanging still), and within 3 % while its recorded solution
// plays out to the win screen (swings, falls, torn pieces whipping). Stretch is measured over a
// rope's pieces: what a cut or a tear parts is measured as two ropes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/rope/rope.h"
#include "game/data/game_set.h"
#include "tests/game/harness/game_harness.h"
#include "tests/game/levels/recorded_touches.h"

namespace {

constexpr float kAtRestStretch = 0.01f;
constexpr float kInMotionStretch = 0.03f;
constexpr double kSettleSeconds = 0.5; // what the ropes get to settle after the level is built
constexpr double kPlaySeconds = 20.0;

// The most any rope of the level is stretched now. A rope that a cut or a tear has parted is
// several ropes to the eye, so each piece (a run of elements that share their ends) is measured
// on its own: its elements' length over their rest. The element beside a tear counts too: it
// still joins two particles at its rest length, only its far end is the new one.
float WorstStretch(std::string* which) {
    float worst = 0.f;
    for (const engine::rope::Rope* rope : engine::world().findObjectsOfType<engine::rope::Rope>()) {
        const auto& elements = rope->elements();
        std::size_t k = 0;
        while (k < elements.size()) {
            const std::size_t first = k;
            float length = 0.f, rest = 0.f;
            do {
                length += glm::distance(rope->position(elements[k].first), rope->position(elements[k].second));
                rest += elements[k].restLength;
                ++k;
            } while (k < elements.size() && elements[k].first == elements[k - 1].second);
            if (rest <= 0.f) continue;
            const float stretch = length / rest - 1.f;
            if (stretch > worst) {
                worst = stretch;
                if (which)
                    *which = rope->sceneObject().name + ", elements " + std::to_string(first) + " to " +
                             std::to_string(k - 1);
            }
        }
    }
    return worst;
}

// The levels with recorded touches beside their maps: 0, 1, 2, ... up to the first one missing.
std::vector<int> RecordedLevels() {
    std::vector<int> levels;
    while (std::filesystem::exists(hf::test::RecordedLevelFile(int(levels.size())))) levels.push_back(int(levels.size()));
    return levels;
}

class RopeStretch : public testing::TestWithParam<int> {};

TEST_P(RopeStretch, RopesHoldTheirLengthAtRestAndInMotion) {
    const int level = GetParam();
    hf::test::RecordedLevel touches;
    try {
        touches = hf::test::LoadRecordedLevel(hf::test::RecordedLevelFile(level), 1.0 / engine::Time::targetFrameRate());
    } catch (const std::exception& e) {
        FAIL() << e.what();
    }
    ASSERT_FALSE(touches.solution.empty());
    hf::test::GameHarness game(1);
    game::GameSet::instance().userData.level = level;
    ASSERT_TRUE(game.runUntil([&] { return game.isShown("Canvas/MainPageUI") && !game.isShown("Canvas/LoadingUI"); }, 3.0));
    game.tap("Canvas/MainPageUI/Content/StartButton");

    // At rest: from when the ropes have settled until the first touch.
    const double start = engine::Time::time();
    const double firstTouch = touches.solution.front().at;
    ASSERT_GT(firstTouch, kSettleSeconds) << "the level's first cut comes before its ropes settle";
    game.wait(kSettleSeconds);
    float worstAtRest = 0.f;
    std::string restRope;
    while (engine::Time::time() - start + 1e-9 < firstTouch) {
        worstAtRest = std::max(worstAtRest, WorstStretch(&restRope));
        game.frames(1);
    }
    EXPECT_LE(worstAtRest, kAtRestStretch) << "level " << level << ", rope " << restRope << " at rest";

    // In motion: the solution to the win screen.
    float worstInMotion = 0.f;
    std::string motionRope;
    std::vector<hf::test::Touch> rest(touches.solution);
    for (auto& t : rest) t.at -= engine::Time::time() - start;
    game.play(rest, [&] { worstInMotion = std::max(worstInMotion, WorstStretch(&motionRope)); });
    EXPECT_TRUE(game.runUntil([&] {
        worstInMotion = std::max(worstInMotion, WorstStretch(&motionRope));
        return game.isShown("Canvas/GameOverUI/Content/WinPanel");
    }, kPlaySeconds)) << "level " << level << " was not won";
    EXPECT_LE(worstInMotion, kInMotionStretch) << "level " << level << ", rope " << motionRope << " in motion";
    std::printf("level %d: worst stretch at rest %.2f %%, in motion %.2f %%\n", level, 100.f * worstAtRest,
                100.f * worstInMotion);
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, RopeStretch, testing::ValuesIn(RecordedLevels()),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

} // namespace
