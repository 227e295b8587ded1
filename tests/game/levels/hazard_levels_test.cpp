// The hazard levels, played headless through the real game from the main page, found by their
// map paths: the recorded solution reaches the win screen, the recorded wrong cut kills the hero
// by the level's hazard and the loss screen follows, and one swipe across every rope loses. Each
// play checks which ropes it cut and which hazard was at the hero when he was marked dead.
#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/time.h"
#include "game/flow/game_manager.h"
#include "game/data/game_set.h"
#include "game/level/kill_protocol.h"
#include "game/level/player.h"
#include "tests/game/harness/game_harness.h"
#include "tests/game/levels/level_findings.h"
#include "tests/game/levels/recorded_touches.h"

namespace {

using hf::test::GameHarness;
using hf::test::RecordedLevel;
using Hooks = std::set<std::string>;

constexpr const char* kStartButton = "Canvas/MainPageUI/Content/StartButton";
constexpr const char* kWinPanel = "Canvas/GameOverUI/Content/WinPanel";
constexpr const char* kLosePanel = "Canvas/GameOverUI/Content/LosePanel";
constexpr double kPlaySeconds = 20.0;
constexpr double kLossScreenWait = 1.5;

struct HazardLevel {
    const char* map;
    Hooks everyRope; // by the hooks that tie them
    Hooks solutionCuts;
    Hooks wrongCuts;
    const char* wrongCutKiller; // the hazard's component type
    const char* cutEverythingKiller;
};

const HazardLevel kLevels[] = {
    {"maps/map_12.json", {"HookBlade", "HookHammer", "HookHero"}, {"HookBlade", "HookHero"}, {"HookHero"}, "blade", "tiechui"},
    {"maps/map_13.json", {"HookPlankLeft", "HookPlankHigh", "HookHero", "HookCog"}, {"HookPlankLeft", "HookPlankHigh", "HookHero"}, {"HookHero"}, "Ci", "cog"},
    {"maps/map_14.json", {"HookBomb", "HookHero"}, {"HookBomb", "HookHero"}, {"HookHero", "HookBomb"}, "Boom", "Boom"},
    {"maps/map_15.json", {"HookHammer", "HookHero"}, {"HookHero"}, {"HookHammer"}, "tiechui", "tiechui"},
};
constexpr std::uint32_t kSeeds[] = {1, 2, 3};

class HazardLevelPlay : public testing::TestWithParam<std::tuple<HazardLevel, std::uint32_t>> {
protected:
    HazardLevelPlay() : game(std::get<1>(GetParam())) {}

    const HazardLevel& level() const { return std::get<0>(GetParam()); }

    // The recorded touches, and the level started from the main page; empty on a failure.
    std::vector<hf::test::Touch> begin(std::vector<hf::test::Touch> RecordedLevel::*which) {
        const RecordedLevel touches = recorded();
        EXPECT_FALSE((touches.*which).empty()) << "no such recording beside " << level().map;
        if ((touches.*which).empty()) return {};
        startLevel();
        if (HasFatalFailure()) return {};
        return touches.*which;
    }

    RecordedLevel recorded() const {
        try {
            return hf::test::LoadRecordedLevel(hf::test::RecordedTouchesOfMap(level().map), 1.0 / engine::Time::targetFrameRate());
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
            return {};
        }
    }

    void startLevel() {
        const int index = hf::test::LevelOfMap(level().map);
        ASSERT_GE(index, 0) << level().map << " is not in the level list";
        game::GameSet::instance().userData.level = index;
        ASSERT_TRUE(game.runUntil([&] { return game.isShown("Canvas/MainPageUI") && !game.isShown("Canvas/LoadingUI"); }, 3.0));
        game.tap(kStartButton);
        ASSERT_TRUE(game.isShown("Canvas/GameUI"));
        game::GameManager* manager = game::GameSet::instance().gameManager.get();
        ASSERT_TRUE(manager && manager->NowMap && manager->player);
        // maps/map_12.json holds the object Map_12.
        const std::string file = std::filesystem::path(level().map).stem().string();
        EXPECT_EQ(manager->NowMap->name, "Map_" + file.substr(file.find('_') + 1));
        hero = manager->player.get();
        EXPECT_TRUE(hf::test::PartedHooks().empty());
    }

    // Notes the hazard at the hero on the frame he is first marked dead.
    void watch() {
        if (!killer && game::IsMarkedDead(hero->sceneObject())) killer = hf::test::NearestHazard(hero->sceneObject());
    }

    // Plays the touches, then waits for the win or the loss screen.
    void playOut(const std::vector<hf::test::Touch>& touches) {
        game.play(touches, [&] { watch(); });
        game.runUntil([&] {
            watch();
            return game.isShown(kWinPanel) || game.isShown(kLosePanel);
        }, kPlaySeconds);
    }

    GameHarness game;
    game::Player* hero = nullptr;
    std::optional<std::string> killer;
};

TEST_P(HazardLevelPlay, TheSolutionCutsItsRopesAndWins) {
    const auto touches = begin(&RecordedLevel::solution);
    if (touches.empty()) return;
    playOut(touches);
    EXPECT_TRUE(game.isShown(kWinPanel)) << "hero at " << hero->transform().position().x << ", "
                                         << hero->transform().position().y << "; killed near " << killer.value_or("-");
    EXPECT_FALSE(hero->isDead);
    EXPECT_EQ(hf::test::PartedHooks(), level().solutionCuts);
}

TEST_P(HazardLevelPlay, TheWrongCutKillsTheHeroByTheLevelsHazard) {
    const auto touches = begin(&RecordedLevel::wrongCut);
    if (touches.empty()) return;
    playOut(touches);
    ASSERT_TRUE(killer) << "the hero survived the wrong cut";
    EXPECT_EQ(*killer, level().wrongCutKiller);
    EXPECT_TRUE(game.runUntil([&] { return game.isShown(kLosePanel); }, kLossScreenWait));
    EXPECT_FALSE(game.isShown(kWinPanel));
    EXPECT_EQ(hf::test::PartedHooks(), level().wrongCuts);
}

TEST_P(HazardLevelPlay, OneSwipeAcrossEveryRopeLoses) {
    const auto touches = begin(&RecordedLevel::cutEverything);
    if (touches.empty()) return;
    playOut(touches);
    EXPECT_FALSE(game.isShown(kWinPanel));
    ASSERT_TRUE(killer) << "the hero survived";
    EXPECT_EQ(*killer, level().cutEverythingKiller);
    EXPECT_EQ(hf::test::PartedHooks(), level().everyRope);
}

std::string caseName(const testing::TestParamInfo<HazardLevelPlay::ParamType>& info) {
    std::string map = std::get<0>(info.param).map;
    map = map.substr(map.find('/') + 1);
    map = map.substr(0, map.find('.'));
    return map + "_Seed" + std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(HazardLevels, HazardLevelPlay, testing::Combine(testing::ValuesIn(kLevels), testing::ValuesIn(kSeeds)),
                         caseName);

} // namespace
