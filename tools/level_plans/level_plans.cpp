// hf_level_plans: how hard each shipped level is. For each level it tries every order of every
// non-empty set of the level's ropes, cut one after another 0.6 s apart, starting 1.2 s or 2 s
// into the level, headless through the real game, and prints how many of those plans win.
//
//   hf_level_plans [LEVEL ...]        (all shipped levels when none is given)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "game/flow/game_manager.h"
#include "game/data/game_set.h"
#include "game/data/matter.h"
#include "game/level/player.h"
#include "tests/game/harness/game_harness.h"
#include "tests/game/levels/level_outcome.h"

namespace {

constexpr double kStarts[] = {1.2, 2.0};
constexpr double kGap = 0.6;
constexpr double kPlaySeconds = 15.0;
constexpr const char* kWinPanel = "Canvas/GameOverUI/Content/WinPanel";

bool reachMainPage(hf::test::GameHarness& game) {
    return game.runUntil([&] { return game.isShown("Canvas/MainPageUI") && !game.isShown("Canvas/LoadingUI"); }, 3.0);
}

bool enterLevel(hf::test::GameHarness& game, int level) {
    game::GameSet::instance().userData.level = level;
    if (!reachMainPage(game)) return false;
    game.tap("Canvas/MainPageUI/Content/StartButton");
    return game.isShown("Canvas/GameUI");
}

// Plays one plan from the start of the level; true when it reaches the win screen.
bool wins(int level, const std::vector<std::string>& cuts, double start) {
    hf::test::GameHarness game;
    if (!enterLevel(game, level)) return false;
    const double began = engine::Time::time();
    double at = start;
    for (const std::string& rope : cuts) {
        game.wait(std::max(0.0, began + at - engine::Time::time()));
        hf::test::CutRope(game, rope);
        at += kGap;
    }
    const game::Player* hero = game::GameSet::instance().gameManager->player.get();
    game.runUntil([&] { return game.isShown(kWinPanel) || (hero && hero->isDead); }, kPlaySeconds);
    return game.isShown(kWinPanel);
}

} // namespace

// How many levels the game's configuration lists; 0 when the game did not reach its main page.
int shippedLevels() {
    hf::test::GameHarness game;
    if (!reachMainPage(game)) return 0;
    const auto& matter = game::GameSet::instance().matter;
    return matter ? int(matter->allMap_Url.size()) : 0;
}

int main(int argc, char** argv) {
    const int shipped = shippedLevels();
    if (shipped == 0) {
        std::fprintf(stderr, "hf_level_plans: the game lists no levels\n");
        return 1;
    }
    std::vector<int> levels;
    for (int i = 1; i < argc; ++i) {
        char* end = nullptr;
        const long level = std::strtol(argv[i], &end, 10);
        if (!end || *end || level < 0 || level >= shipped) {
            std::fprintf(stderr, "hf_level_plans: '%s' is not a shipped level (0 to %d)\n", argv[i], shipped - 1);
            return 2;
        }
        levels.push_back(int(level));
    }
    if (levels.empty())
        for (int level = 0; level < shipped; ++level) levels.push_back(level);

    for (int level : levels) {
        std::vector<std::string> ropes;
        {
            hf::test::GameHarness game;
            if (!enterLevel(game, level)) {
                std::fprintf(stderr, "hf_level_plans: level %d did not start\n", level);
                return 1;
            }
            ropes = hf::test::LevelRopes();
        }
        int plans = 0, won = 0;
        const int n = int(ropes.size());
        for (int mask = 1; mask < (1 << n); ++mask) {
            std::vector<std::string> chosen;
            for (int i = 0; i < n; ++i)
                if (mask & (1 << i)) chosen.push_back(ropes[std::size_t(i)]);
            std::sort(chosen.begin(), chosen.end());
            do {
                for (double start : kStarts) {
                    ++plans;
                    if (wins(level, chosen, start)) ++won;
                }
            } while (std::next_permutation(chosen.begin(), chosen.end()));
        }
        std::printf("level %d: %d ropes, %d of %d plans win\n", level, n, won, plans);
        std::fflush(stdout);
    }
    hf::test::clearGameState();
    return 0;
}
