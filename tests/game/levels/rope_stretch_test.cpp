// Every shipped level's ropes hold their length: within 1 % of their rest length while the level
// waits for its first cut (the hero hanging still), and within 3 % while a recording plays out
// (swings, falls, torn pieces whipping) to the win or the loss screen. Each level is played
// through its solution, its wrong cut and, where one is recorded, its swipe across every rope,
// for each seed.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/time.h"
#include "game/data/game_set.h"
#include "tests/game/harness/game_harness.h"
#include "tests/game/levels/recorded_touches.h"
#include "tests/game/levels/rope_stretch.h"

namespace {

using hf::test::kAtRestStretch;
using hf::test::kInMotionStretch;

constexpr double kSettleSeconds = 0.5; // what the ropes get to settle after the level is built
constexpr double kPlaySeconds = 20.0;
constexpr const char* kWinPanel = "Canvas/GameOverUI/Content/WinPanel";
constexpr const char* kLosePanel = "Canvas/GameOverUI/Content/LosePanel";
constexpr std::uint32_t kSeeds[] = {1, 2, 3};

enum class Run { Solution, WrongCut, CutAll };

struct StretchCase {
    int level;
    Run run;
};

// The swipe across every rope is kept under one of two names, and only for some levels.
std::vector<hf::test::Touch> RecordedSwipe(const std::filesystem::path& file, double frame) {
    const hf::test::RecordedLevel recorded = hf::test::LoadRecordedLevel(file, frame);
    if (!recorded.cutEverything.empty()) return recorded.cutEverything;
    try {
        return hf::test::LoadRecording(file, "cutAll", frame);
    } catch (const std::exception&) {
        return {};
    }
}

double FrameSeconds() { return 1.0 / engine::Time::targetFrameRate(); }

std::vector<hf::test::Touch> TouchesOf(const StretchCase& c) {
    const auto file = hf::test::RecordedLevelFile(c.level);
    if (c.run == Run::CutAll) return RecordedSwipe(file, FrameSeconds());
    const hf::test::RecordedLevel recorded = hf::test::LoadRecordedLevel(file, FrameSeconds());
    return c.run == Run::Solution ? recorded.solution : recorded.wrongCut;
}

// Every level with recorded touches beside its map (0, 1, 2, ... up to the first one missing):
// its solution, its wrong cut and its swipe where it has one.
std::vector<StretchCase> RecordedRuns() {
    std::vector<StretchCase> cases;
    for (int level = 0; std::filesystem::exists(hf::test::RecordedLevelFile(level)); ++level) {
        cases.push_back({level, Run::Solution});
        cases.push_back({level, Run::WrongCut});
        bool swipe = true; // a file that cannot be read fails in the test, with its error
        try {
            swipe = !RecordedSwipe(hf::test::RecordedLevelFile(level), FrameSeconds()).empty();
        } catch (const std::exception&) {
        }
        if (swipe) cases.push_back({level, Run::CutAll});
    }
    return cases;
}

class RopeStretch : public testing::TestWithParam<std::tuple<StretchCase, std::uint32_t>> {};

TEST_P(RopeStretch, RopesHoldTheirLengthAtRestAndInMotion) {
    const auto [run, seed] = GetParam();
    const int level = run.level;
    std::vector<hf::test::Touch> touches;
    try {
        touches = TouchesOf(run);
    } catch (const std::exception& e) {
        FAIL() << e.what();
    }
    ASSERT_FALSE(touches.empty());
    hf::test::GameHarness game(seed);
    game::GameSet::instance().userData.level = level;
    ASSERT_TRUE(game.runUntil([&] { return game.isShown("Canvas/MainPageUI") && !game.isShown("Canvas/LoadingUI"); }, 3.0));
    game.tap("Canvas/MainPageUI/Content/StartButton");

    // At rest: from when the ropes have settled until the first touch.
    const double start = engine::Time::time();
    const double firstTouch = touches.front().at;
    ASSERT_GT(firstTouch, kSettleSeconds) << "the recording's first cut comes before the ropes settle";
    game.wait(kSettleSeconds);
    hf::test::RopeStretch atRest;
    const auto noteAtRest = [&] {
        const hf::test::RopeStretch now = hf::test::WorstRopeStretch();
        if (now.stretch > atRest.stretch) atRest = now;
    };
    while (engine::Time::time() - start + 1e-9 < firstTouch) {
        noteAtRest();
        game.frames(1);
    }
    EXPECT_LE(atRest.stretch, kAtRestStretch) << "level " << level << ", " << atRest.where << " at rest";

    // In motion: the recording, to the win or the loss screen.
    hf::test::RopeStretch inMotion;
    const auto noteInMotion = [&] {
        const hf::test::RopeStretch now = hf::test::WorstRopeStretch();
        if (now.stretch > inMotion.stretch) inMotion = now;
    };
    for (auto& t : touches) t.at -= engine::Time::time() - start;
    game.play(touches, noteInMotion);
    EXPECT_TRUE(game.runUntil([&] {
        noteInMotion();
        return game.isShown(kWinPanel) || game.isShown(kLosePanel);
    }, kPlaySeconds)) << "level " << level << " did not end";
    EXPECT_LE(inMotion.stretch, kInMotionStretch) << "level " << level << ", " << inMotion.where << " in motion";
    std::printf("level %d: worst stretch at rest %.2f %% (%s), in motion %.2f %% (%s)\n", level, 100.f * atRest.stretch,
                atRest.where.c_str(), 100.f * inMotion.stretch, inMotion.where.c_str());
}

std::string CaseName(const testing::TestParamInfo<RopeStretch::ParamType>& info) {
    const auto [run, seed] = info.param;
    const char* runName = run.run == Run::Solution ? "Solution" : run.run == Run::WrongCut ? "WrongCut" : "CutAll";
    return "Level" + std::to_string(run.level) + "_" + runName + "_Seed" + std::to_string(seed);
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, RopeStretch,
                         testing::Combine(testing::ValuesIn(RecordedRuns()), testing::ValuesIn(kSeeds)),
                         CaseName);

} // namespace
