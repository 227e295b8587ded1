// The enemies' levels, played headless through the real game from the main page with the touches
// recorded beside each map: the solution wins, the wrong cut gets the hero killed by the level's
// enemy, and one swipe through every rope loses. Each run checks which ropes were cut, in which
// order, and who killed the hero. The battle music follows the enemies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/world.h"
#include "game/enemies/gun_cat.h"
#include "game/enemies/melee_monster.h"
#include "game/enemies/snake.h"
#include "game/flow/game_manager.h"
#include "game/level/kill_protocol.h"
#include "game/level/player.h"
#include "game/texts.h"
#include "tests/game/levels/level_outcome.h"
#include "tests/game/levels/level_run.h"
#include "tests/game/levels/recorded_touches.h"

namespace {

using hf::test::kLosePanel;
using hf::test::kPlaySeconds;
using hf::test::kWinPanel;
using hf::test::LevelRun;
using hf::test::Touch;
using Ropes = std::vector<std::string>;

constexpr double kLossScreenDelay = 1.0;

// Each level, the ropes each recording cuts in order, and who kills the hero after the wrong cut
// and after the cut-everything swipe.
struct EnemyLevel {
    int level;
    Ropes solution;
    Ropes wrongCut;
    const char* wrongCutKiller;
    Ropes cutAll;
    const char* cutAllKiller;
};

const EnemyLevel kLevels[] = {
    // A patrolling gun cat; the wall hides the left side from it, so the hero must swing left first.
    {8, {"Hooks/HookRight -> Hero", "Hooks/HookLeft -> Hero"}, {"Hooks/HookLeft -> Hero", "Hooks/HookRight -> Hero"}, "GunCat",
     {"Hooks/HookLeft -> Hero", "Hooks/HookRight -> Hero"}, "GunCat"},
    // A melee monster: the bait must fall first.
    {9, {"Hooks/BaitHook -> Bait", "Hooks/Hook -> Hero"}, {"Hooks/Hook -> Hero"}, "Monster", {"Hooks/Hook -> Hero", "Hooks/BaitHook -> Bait"}, "Monster"},
    // A snake under the hero; the crate must fall so that the cannon kills the snake first.
    {10, {"Hooks/CrateHook -> Crate", "Hooks/Hook -> Hero"}, {"Hooks/Hook -> Hero"}, "Snake", {"Hooks/Hook -> Hero", "Hooks/CrateHook -> Crate"}, "Snake"},
    // A vertical cannon on the left: the hero must swing right first.
    {11, {"Hooks/HookLeft -> Hero", "Hooks/HookRight -> Hero"}, {"Hooks/HookRight -> Hero"}, "Cannon",
     {"Hooks/HookRight -> Hero", "Hooks/HookLeft -> Hero"}, "Cannon"},
};
constexpr std::uint32_t kSeeds[] = {1, 2, 3};

void PrintTo(const EnemyLevel& level, std::ostream* out) { *out << "map " << level.level; }

std::vector<Touch> recording(int level, const std::string& key) {
    return hf::test::Recording(hf::test::RecordedLevelFile(level), key);
}

template <class T>
T* find() {
    std::vector<T*> found = engine::world().findObjectsOfType<T>();
    return found.empty() ? nullptr : found.front();
}

// Plays touches that must not be empty.
void play(LevelRun& run, const std::vector<Touch>& touches) {
    ASSERT_FALSE(touches.empty());
    run.play(touches);
}

class EnemyLevels : public testing::TestWithParam<std::tuple<EnemyLevel, std::uint32_t>> {
protected:
    const EnemyLevel& levelCase() const { return std::get<0>(GetParam()); }
    LevelRun run{std::get<1>(GetParam())};

    // Plays a recording that must kill the hero by `killer`, then shows the loss screen.
    void expectDeathBy(const std::vector<Touch>& touches, const Ropes& cut, const std::string& killer) {
        run.start(levelCase().level);
        if (HasFatalFailure()) return;
        play(run, touches);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(run.runUntil([&] { return run.hero->isDead; }, kPlaySeconds)) << "the hero survived";
        const Ropes killers = run.outcome.killersOf("Hero");
        ASSERT_FALSE(killers.empty()) << "no kill of the hero was logged";
        EXPECT_EQ(killers.front(), killer);
        ASSERT_TRUE(run.runUntil([&] { return run.game.isShown(kLosePanel); }, kLossScreenDelay + 0.5)) << "no loss screen";
        EXPECT_EQ(run.outcome.cutOrder(), cut);
        EXPECT_FALSE(run.hero->isWin);
        EXPECT_FALSE(run.game.isShown(kWinPanel));
    }
};

TEST_P(EnemyLevels, TheRecordedSolutionWins) {
    run.start(levelCase().level);
    if (HasFatalFailure()) return;
    play(run, recording(levelCase().level, "solution"));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(run.runUntil([&] { return run.game.isShown(kWinPanel); }, kPlaySeconds)) << "no win screen";
    EXPECT_EQ(run.outcome.cutOrder(), levelCase().solution);
    Ropes every = levelCase().solution, all = hf::test::LevelRopes();
    std::sort(every.begin(), every.end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, every) << "each solution cuts every rope of its level, in its own order";
    EXPECT_TRUE(run.hero->isWin);
    EXPECT_FALSE(run.hero->isDead);
    EXPECT_TRUE(run.outcome.killersOf("Hero").empty());
    EXPECT_FALSE(run.game.isShown(kLosePanel));
    if (levelCase().level == 9) { // the bait took the monster for good and silenced its note
        game::Guaiwu* monster = find<game::Guaiwu>();
        ASSERT_NE(monster, nullptr);
        ASSERT_TRUE(monster->nowMusic) << "the manager put a music note on the monster";
        EXPECT_FALSE(monster->isCheack);
        EXPECT_TRUE(game::AnimatorOf(monster->sceneObject())->getBool(game::texts::kAnimAttack));
        EXPECT_FALSE(monster->nowMusic->isPlaying());
    }
    if (levelCase().level == 10) { // the cannon killed the snake, which sank
        game::snack* snake = find<game::snack>();
        ASSERT_NE(snake, nullptr);
        EXPECT_TRUE(snake->isDead);
        EXPECT_LT(snake->transform().parent()->position().y, -3.f);
    }
}

TEST_P(EnemyLevels, TheRecordedWrongCutGetsTheHeroKilledByTheLevelsEnemy) {
    expectDeathBy(recording(levelCase().level, "wrongCut"), levelCase().wrongCut, levelCase().wrongCutKiller);
}

TEST_P(EnemyLevels, OneSwipeThroughEveryRopeLoses) {
    expectDeathBy(recording(levelCase().level, "cutAll"), levelCase().cutAll, levelCase().cutAllKiller);
    EXPECT_EQ(hf::test::CutRopes(), hf::test::LevelRopes());
}

std::string caseName(const testing::TestParamInfo<EnemyLevels::ParamType>& info) {
    return "Level" + std::to_string(std::get<0>(info.param).level) + "_Seed" + std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Maps8To11, EnemyLevels, testing::Combine(testing::ValuesIn(kLevels), testing::ValuesIn(kSeeds)),
                         caseName);

// ------------------------------------------------------------------ battle music

TEST(BattleMusic, StartsWithALevelsEnemiesAndStopsWhenTheLastOneDies) {
    LevelRun run;
    run.start(8);
    if (testing::Test::HasFatalFailure()) return;
    game::GameManager& manager = *run.manager;
    EXPECT_EQ(manager.enemyCount, 1);
    ASSERT_TRUE(manager.BGM);
    EXPECT_TRUE(manager.BGM->isPlaying());
    EXPECT_EQ(manager.BGM->clip, manager.MTBGM);
    game::Cat* cat = find<game::Cat>();
    ASSERT_NE(cat, nullptr);
    ASSERT_TRUE(cat->nowMusic) << "the manager put a music note on the cat";
    EXPECT_TRUE(cat->nowMusic->isPlaying());

    game::Kill(cat->sceneObject());
    ASSERT_TRUE(run.runUntil([&] { return !manager.BGM->isPlaying(); }, game::Cat::kScanSeconds + 0.1)) << "the music played on";
    EXPECT_EQ(manager.enemyCount, 0);
    EXPECT_FALSE(cat->nowMusic->isPlaying());
    EXPECT_FALSE(run.hero->isDead);
}

// The music source may still play the scene's own music (the sound switch is applied when the
// SDK has started), but never the battle music.
TEST(BattleMusic, StaysOffInALevelWhoseOnlyEnemiesAreASnakeAndACannon) {
    LevelRun run;
    run.start(10);
    if (testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(run.manager->enemyCount, 0);
    run.game.wait(0.5);
    ASSERT_TRUE(run.manager->BGM);
    EXPECT_NE(run.manager->BGM->clip, run.manager->MTBGM);
    EXPECT_TRUE(run.manager->musics.empty()) << "no music notes without counted enemies";
}

} // namespace
