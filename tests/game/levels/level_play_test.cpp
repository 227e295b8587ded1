// The shipped levels, played headless through the real game from the main page with the touches
// recorded beside each map: the solution reaches the win screen, the wrong cut kills the hero and
// the loss screen is asked for 1 s after his death, and cutting every rope at once loses on every
// level but the first lesson. Each play checks which ropes it cut and what killed the hero. Every frame of play the hero and every rope
// are checked to stay where a stable simulation keeps them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>
#include <chrono>
#include <thread>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/rope/rope.h"
#include "game/flow/game_manager.h"
#include "game/level/player.h"
#include "game/texts.h"
#include "tests/game/levels/level_outcome.h"
#include "tests/game/levels/level_run.h"
#include "tests/game/levels/recorded_touches.h"
#include "tests/game/levels/rope_stretch.h"

namespace {

using hf::test::kLosePanel;
using hf::test::kPlaySeconds;
using hf::test::kWinPanel;
using hf::test::Touch;

// Each level loads the map of its number; how many ropes hold the hero there at the start; the
// ropes its solution and its wrong cut cut, and what kills the hero after the wrong cut and after
// cutting every rope at once (empty: he survives it).
struct LevelCase {
    int level;
    int ropesOnHero;
    std::vector<std::string> solutionCuts;
    std::vector<std::string> wrongCuts;
    std::string wrongCutKiller;
    std::string cutEverythingKiller;
};

// Levels 1 to 7 tie a crawling mace before the door: cut its rope and it crawls down across
// the way in, so the level is lost by cutting every rope.
const std::string kGate = "Hazards/Gate/Ball";
const std::string kGateRope = "Hooks/GateHook -> " + kGate;

const std::vector<LevelCase> kLevels = {
    // one rope; a tied crawling mace (the first lesson: any cut that frees the hero wins)
    {0, 1, {"Hooks/Hook -> Hero"}, {"Hooks/MaceHook -> Hazards/Mace/Ball"}, "Hazards/Mace/Ball", ""},
    // two hooks; a mace at the bottom of either swing
    {1, 2, {"Hooks/HookLeft -> Hero", "Hooks/HookRight -> Hero"}, {"Hooks/HookLeft -> Hero"}, "Hazards/MaceRight/Ball", kGate},
    // ledge, walk left, swamp, a fast two-point mace tied above the low ground
    {2, 1, {"Hooks/Hook -> Hero"}, {"Hooks/Hook -> Hero", "Hooks/MaceHook -> Hazards/Patrol/Ball"}, "Hazards/Patrol/Ball",
     "Hazards/Patrol/Ball"},
    // a two-point mace swinging from a hook that slides along a beam
    {3, 1, {"Hooks/Hook -> Hero"}, {"Hooks/Hook -> Hero"}, "Hazards/Swing/Ball", kGate},
    // an axle of maces held still by a rope
    {4, 1, {"Hooks/Hook -> Hero"}, {"Hooks/AxleHook -> Axle/Arm1/MaceA", kGateRope}, "Axle/Arm2/MaceB", kGate},
    // one hook with three anchors: the hero between two tied crawling maces
    {5, 1, {"Hooks/Hook -> Hero"}, {"Hooks/Hook -> Hazards/MaceLeft/Ball"}, "Hazards/MaceLeft/Ball", kGate},
    // a swinging bar (a builder pulled by its own rope) and a side hook
    {6, 2, {"Hooks/HookLeft -> Hero", "Hooks/SwingBar -> Hero"}, {"Hooks/SwingBar -> Hero"}, "Hazards/Mace/Ball", kGate},
    // three hooks; left on the right rope he swings into the tied gate mace's ball below it
    {7, 3, {"Hooks/HookLeft -> Hero", "Hooks/HookTop -> Hero", "Hooks/HookRight -> Hero"},
     {"Hooks/HookLeft -> Hero", "Hooks/HookTop -> Hero"}, kGate, kGate},
};
void PrintTo(const LevelCase& c, std::ostream* out) { *out << "level " << c.level; }

constexpr std::uint32_t kSeeds[] = {1, 2, 3};

// Where a stable run keeps things: the hero stands no lower than on the lowest floor (ground top
// -4, his centre 2.5 above his feet) with a little give for landing, stays in the visible width,
// and walks into the door up to depth 7; rope particles stay over the ground (torn pieces come to
// rest on it) and below the hooks, none moves faster than a falling or whipping piece does, and
// no rope stretches beyond the bound for ropes in motion.
constexpr float kLowestHeroY = -1.5f - 0.35f;
constexpr float kHighestHeroY = 20.f;
constexpr float kHalfWidth = 11.5f;
constexpr float kDoorDepth = 7.f;
constexpr float kRopeHalfWidth = 22.f;
constexpr float kRopeLowest = -6.f;
constexpr float kRopeHighest = 20.f;
constexpr float kRopeHalfDepth = 4.f;
constexpr float kRopeTopSpeed = 40.f;

constexpr double kLossScreenDelay = 1.0;
constexpr double kDelayTolerance = 0.05;

double now() { return engine::Time::time(); }

bool finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

class LevelPlay : public testing::TestWithParam<std::tuple<LevelCase, std::uint32_t>> {
protected:
    LevelPlay() : run(std::get<1>(GetParam())) { run.eachFrame = [this] { checkFrame(); }; }

    const LevelCase& levelCase() const { return std::get<0>(GetParam()); }

    std::vector<Touch> recorded(const std::string& key) const {
        return hf::test::Recording(hf::test::RecordedLevelFile(levelCase().level), key);
    }

    // Boots into the level through the record, waits for the main page and taps Start.
    void startLevel() {
        run.start(levelCase().level);
        if (HasFatalFailure()) return;
        hero = run.hero;
        EXPECT_EQ(hero->RopeHoldCount, levelCase().ropesOnHero);
        EXPECT_FALSE(hero->CutOver);
    }

    // The checks of one frame of play; also notes when the hero died and when the loss screen
    // first showed.
    void checkFrame() {
        if (!hero) return;
        if (hero->isDead && !deathTime) deathTime = now();
        if (game.isShown(kLosePanel) && !lossShownTime) lossShownTime = now();
        if (unstable) return; // one report is enough
        const glm::vec3 at = hero->transform().position();
        if (!finite(at) || std::abs(at.x) > kHalfWidth || at.y < kLowestHeroY || at.y > kHighestHeroY || at.z < -1.f ||
            at.z > kDoorDepth + 0.5f) {
            unstable = true;
            ADD_FAILURE() << "hero at (" << at.x << ", " << at.y << ", " << at.z << ") at t = " << now();
        }
        for (const engine::rope::Rope* rope : engine::world().findObjectsOfType<engine::rope::Rope>()) {
            for (int p = 0; p < rope->activeParticleCount(); ++p) {
                const glm::vec3 x = rope->position(p);
                const float speed = glm::length(rope->velocity(p));
                if (!finite(x) || std::abs(x.x) > kRopeHalfWidth || x.y < kRopeLowest || x.y > kRopeHighest ||
                    std::abs(x.z) > kRopeHalfDepth || !(speed <= kRopeTopSpeed)) {
                    unstable = true;
                    ADD_FAILURE() << "rope particle " << p << " at (" << x.x << ", " << x.y << ", " << x.z << "), speed " << speed
                                  << " at t = " << now();
                    return;
                }
            }
        }
        const hf::test::RopeStretch stretch = hf::test::WorstRopeStretch();
        if (stretch.stretch > hf::test::kInMotionStretch) {
            unstable = true;
            ADD_FAILURE() << "rope " << stretch.where << " stretched by " << 100.f * stretch.stretch << " % at t = " << now();
        }
    }

    // The hazard at the hero when he died, by its path under the map.
    std::string killer() const {
        const auto& found = run.outcome.hazardAtDeath();
        return found ? found->path : "nothing known";
    }

    hf::test::LevelRun run;
    hf::test::GameHarness& game = run.game;
    game::Player* hero = nullptr;
    std::optional<double> deathTime;
    std::optional<double> lossShownTime;
    bool unstable = false;
};

TEST_P(LevelPlay, TheRecordedSolutionReachesTheWinScreen) {
    const std::vector<Touch> touches = recorded("solution");
    ASSERT_FALSE(touches.empty());
    startLevel();
    if (HasFatalFailure()) return;

    run.play(touches);
    ASSERT_TRUE(run.runUntil([&] { return game.isShown(kWinPanel); }, kPlaySeconds)) << "no win screen";
    EXPECT_TRUE(hero->isWin);
    EXPECT_TRUE(hero->CutOver);
    EXPECT_FALSE(hero->isDead);
    EXPECT_FALSE(game.isShown(kLosePanel));
    EXPECT_EQ(hf::test::CutRopes(), levelCase().solutionCuts);
}

TEST_P(LevelPlay, TheRecordedWrongCutKillsTheHeroAndTheLossScreenFollowsASecondLater) {
    const std::vector<Touch> touches = recorded("wrongCut");
    ASSERT_FALSE(touches.empty());
    startLevel();
    if (HasFatalFailure()) return;

    run.play(touches);
    ASSERT_TRUE(run.runUntil([&] { return hero->isDead; }, kPlaySeconds)) << "the hero survived the wrong cut";
    ASSERT_TRUE(deathTime);
    ASSERT_TRUE(run.runUntil([&] { return lossShownTime.has_value(); }, kLossScreenDelay + 0.5)) << "no loss screen";
    EXPECT_NEAR(*lossShownTime - *deathTime, kLossScreenDelay, kDelayTolerance);
    EXPECT_FALSE(game.isShown(kWinPanel));
    EXPECT_FALSE(hero->isWin);
    EXPECT_EQ(hf::test::CutRopes(), levelCase().wrongCuts);
    EXPECT_EQ(killer(), levelCase().wrongCutKiller);
}

TEST_P(LevelPlay, CuttingEveryRopeAtOnceLosesOnEveryLevelButTheFirst) {
    startLevel();
    if (HasFatalFailure()) return;
    game.wait(1.2); // ropes can be torn once they have hung for a second
    run.play(hf::test::CutEverything(0.0, 1.0 / engine::Time::targetFrameRate()));
    EXPECT_EQ(hf::test::CutRopes(), hf::test::LevelRopes()) << "a rope was left uncut";
    run.runUntil([&] { return game.isShown(kWinPanel) || lossShownTime.has_value(); }, kPlaySeconds);
    if (levelCase().cutEverythingKiller.empty()) {
        EXPECT_TRUE(game.isShown(kWinPanel)) << "the first lesson is won by any cut that frees the hero";
        return;
    }
    EXPECT_TRUE(hero->isDead) << "cutting every rope at once won";
    EXPECT_TRUE(lossShownTime.has_value());
    EXPECT_EQ(killer(), levelCase().cutEverythingKiller);
}

std::string caseName(const testing::TestParamInfo<LevelPlay::ParamType>& info) {
    return "Level" + std::to_string(std::get<0>(info.param).level) + "_Seed" + std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, LevelPlay, testing::Combine(testing::ValuesIn(kLevels), testing::ValuesIn(kSeeds)),
                         caseName);

// A level gone on to from an end panel, on the map copied ahead while the panel stood, plays as
// one entered from the main page: the next level after the win's Collect, the same level after
// the loss's Continue; each is then won by its own solution, cutting its own ropes.
TEST(GoingOn, TheMapCopiedAheadWhileAPanelStandsPlaysLikeAFreshOne) {
    struct Way {
        int played;
        const char* recording; // how the first level ends
        const char* button;
        int next;
    };
    for (const Way& way : {Way{1, "solution", "Canvas/GameOverUI/Content/WinPanel/CollectButton", 2},
                           Way{3, "wrongCut", "Canvas/GameOverUI/Content/LosePanel/ContinueButton", 3}}) {
        SCOPED_TRACE(way.button);
        hf::test::LevelRun run(1);
        run.start(way.played);
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        run.play(hf::test::Recording(hf::test::RecordedLevelFile(way.played), way.recording));
        ASSERT_TRUE(run.runUntil([&] { return run.game.isShown(way.button); }, kPlaySeconds)) << "no way on";
        // The copy is made once the template, decoded away from the frames, is in.
        const std::string nextMap = "Map_" + std::to_string(way.next);
        auto copiedAhead = [&]() -> const engine::SceneObject* {
            engine::Transform* holder = run.manager->transform().find(game::texts::kSpareMapHolderName);
            if (!holder || holder->childCount() != 1) return nullptr;
            const engine::SceneObject& copy = holder->child(0)->sceneObject();
            return copy.name == nextMap ? &copy : nullptr;
        };
        for (int frame = 0; frame < 1000 && !copiedAhead(); ++frame) {
            run.game.frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const engine::SceneObject* spare = copiedAhead();
        ASSERT_TRUE(spare) << "nothing copied ahead";
        run.game.wait(0.5); // the button has popped in
        run.game.tap(way.button);
        ASSERT_EQ(run.manager->NowMap.get(), spare);
        ASSERT_TRUE(run.manager->player);
        run.hero = run.manager->player.get();

        run.play(hf::test::Recording(hf::test::RecordedLevelFile(way.next), "solution"));
        ASSERT_TRUE(run.runUntil([&] { return run.game.isShown(kWinPanel); }, kPlaySeconds)) << "no win screen";
        EXPECT_TRUE(run.hero->isWin);
        EXPECT_FALSE(run.hero->isDead);
        EXPECT_EQ(hf::test::CutRopes(), kLevels[std::size_t(way.next)].solutionCuts);
    }
}

} // namespace
