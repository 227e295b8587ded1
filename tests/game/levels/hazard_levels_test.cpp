// The hazard levels, played headless through the real game from the main page, found by their
// map paths: the recorded solution reaches the win screen, the recorded wrong cut kills the hero
// by the level's hazard and the loss screen follows, and one swipe across every rope loses. Each
// play checks which ropes it cut and which hazard was at the hero when he was marked dead.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/hazards/blade.h"
#include "game/level/player.h"
#include "tests/game/levels/level_outcome.h"
#include "tests/game/levels/level_run.h"

namespace {

using hf::test::kLosePanel;
using hf::test::kPlaySeconds;
using hf::test::kWinPanel;
using hf::test::Touch;
using Hooks = std::set<std::string>;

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
    HazardLevelPlay() : run(std::get<1>(GetParam())) {}

    const HazardLevel& level() const { return std::get<0>(GetParam()); }

    // The recorded touches, and the level started from the main page; empty on a failure.
    std::vector<Touch> begin(const std::string& recording) {
        const std::vector<Touch> touches = hf::test::Recording(hf::test::RecordedTouchesOfMap(level().map), recording);
        EXPECT_FALSE(touches.empty()) << "no such recording beside " << level().map;
        if (touches.empty()) return {};
        startLevel();
        if (HasFatalFailure()) return {};
        return touches;
    }

    void startLevel() {
        const int index = hf::test::LevelOfMap(level().map);
        ASSERT_GE(index, 0) << level().map << " is not in the level list";
        run.start(index, hf::test::MapObjectOf(level().map));
        if (HasFatalFailure()) return;
        hero = run.hero;
        EXPECT_TRUE(hf::test::PartedHooks().empty());
    }

    // Plays the touches, then waits for the win or the loss screen.
    void playOut(const std::vector<Touch>& touches) {
        run.play(touches);
        run.runUntil([&] { return game.isShown(kWinPanel) || game.isShown(kLosePanel); }, kPlaySeconds);
    }

    // The type of the hazard at the hero on the frame he was first marked dead; none while he lives.
    std::optional<std::string> killer() const {
        if (!run.outcome.dead()) return std::nullopt;
        const auto& found = run.outcome.hazardAtDeath();
        return found ? found->type : "";
    }

    hf::test::LevelRun run;
    hf::test::GameHarness& game = run.game;
    game::Player* hero = nullptr;
};

TEST_P(HazardLevelPlay, TheSolutionCutsItsRopesAndWins) {
    const auto touches = begin("solution");
    if (touches.empty()) return;
    playOut(touches);
    EXPECT_TRUE(game.isShown(kWinPanel)) << "hero at " << hero->transform().position().x << ", "
                                         << hero->transform().position().y << "; killed near " << killer().value_or("-");
    EXPECT_FALSE(hero->isDead);
    EXPECT_EQ(hf::test::PartedHooks(), level().solutionCuts);
}

TEST_P(HazardLevelPlay, TheWrongCutKillsTheHeroByTheLevelsHazard) {
    const auto touches = begin("wrongCut");
    if (touches.empty()) return;
    playOut(touches);
    ASSERT_TRUE(killer()) << "the hero survived the wrong cut";
    EXPECT_EQ(*killer(), level().wrongCutKiller);
    EXPECT_TRUE(game.runUntil([&] { return game.isShown(kLosePanel); }, kLossScreenWait));
    EXPECT_FALSE(game.isShown(kWinPanel));
    EXPECT_EQ(hf::test::PartedHooks(), level().wrongCuts);
}

TEST_P(HazardLevelPlay, OneSwipeAcrossEveryRopeLoses) {
    const auto touches = begin("cutEverything");
    if (touches.empty()) return;
    playOut(touches);
    EXPECT_FALSE(game.isShown(kWinPanel));
    ASSERT_TRUE(killer()) << "the hero survived";
    EXPECT_EQ(*killer(), level().cutEverythingKiller);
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

// The blade of map 12 sits in a clamp that hangs on a rope. Its drop onto the hero must take it
// out of the clamp: a blade still held by the rope would be yanked back up the moment the drop's
// tween ends, and the hero would die under a blade far above him.
TEST(BladeLevel, TheWrongCutsDropLeavesTheClampAndStaysOnTheHero) {
    constexpr const char* kMap = "maps/map_12.json";
    constexpr double kAfterDeath = 0.15;
    hf::test::LevelRun run;
    const auto touches = hf::test::Recording(hf::test::RecordedTouchesOfMap(kMap), "wrongCut");
    ASSERT_FALSE(touches.empty());
    run.start(hf::test::LevelOfMap(kMap), hf::test::MapObjectOf(kMap));
    ASSERT_FALSE(HasFatalFailure());
    const auto blades = engine::world().findObjectsOfType<game::blade>();
    ASSERT_EQ(blades.size(), 1u);
    const engine::Ref<game::blade> blade(blades.front());
    ASSERT_NE(blade->transform().parent(), nullptr);
    EXPECT_EQ(blade->transform().parent()->sceneObject().name, "BladeHolder");

    run.play(touches);
    ASSERT_TRUE(run.runUntil([&] { return run.outcome.dead(); }, kPlaySeconds)) << "the hero survived the wrong cut";
    ASSERT_TRUE(blade);
    EXPECT_TRUE(blade->isOnce);
    const engine::Transform* parent = blade->transform().parent();
    EXPECT_TRUE(!parent || parent->sceneObject().name != "BladeHolder") << "the blade dropped without leaving its clamp";

    run.runUntil([] { return false; }, kAfterDeath);
    ASSERT_TRUE(blade);
    const auto near = hf::test::NearestHazard(run.hero->sceneObject());
    ASSERT_TRUE(near) << "no hazard near the hero " << kAfterDeath << " s after his death; the blade is at y "
                      << blade->transform().position().y;
    EXPECT_EQ(near->type, "blade");
    EXPECT_LE(blade->transform().position().y, run.hero->transform().position().y + game::blade::kAboveVictim + 0.01f)
        << "the blade went back up after its drop";
}

} // namespace
