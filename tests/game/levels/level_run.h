#pragma once
// One shipped level played headless through the real game: booted with a seed, entered from the
// main page by its Start button, then played with recorded touches while a LevelOutcome watches
// every frame.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/game/harness/game_harness.h"
#include "tests/game/levels/level_outcome.h"

namespace game {
class GameManager;
class Player;
} // namespace game

namespace hf::test {

inline constexpr const char* kStartButton = "Canvas/MainPageUI/Content/StartButton";
inline constexpr const char* kWinPanel = "Canvas/GameOverUI/Content/WinPanel";
inline constexpr const char* kLosePanel = "Canvas/GameOverUI/Content/LosePanel";
// Long enough for any recording of a shipped level to play out and its end screen to show.
inline constexpr double kPlaySeconds = 20.0;

// The place of `mapPath` (as the configuration lists it, "maps/map_12.json") in the level list
// of the booted game, or -1 when it is not listed.
int LevelOfMap(std::string_view mapPath);
// The recorded touches beside a map in the source tree (maps/map_12.solution.json).
std::filesystem::path RecordedTouchesOfMap(std::string_view mapPath);
// The level map object a map file holds: maps/map_12.json holds Map_12.
std::string MapObjectOf(std::string_view mapPath);

// One named list of recorded touches from `file` ("solution", "wrongCut", ...); empty, with a
// test failure naming the file and what is wrong, when it cannot be read.
std::vector<Touch> Recording(const std::filesystem::path& file, const std::string& key);

class LevelRun {
public:
    explicit LevelRun(std::uint32_t seed = 1) : game(seed) {}

    // Enters level `level` from the main page and checks that it shows the map object `mapName`.
    // Fails the test fatally (the caller checks HasFatalFailure) when the level does not start.
    void start(int level, const std::string& mapName);
    void start(int level) { start(level, "Map_" + std::to_string(level)); }

    // Plays the touches; runs until `done` or for at most `seconds` (true when done). `outcome`
    // and `eachFrame` see every frame of both.
    void play(const std::vector<Touch>& touches);
    bool runUntil(const std::function<bool()>& done, double seconds);

    GameHarness game;
    game::GameManager* manager = nullptr;
    game::Player* hero = nullptr;
    LevelOutcome outcome;
    std::function<void()> eachFrame; // more checks of every frame of play

private:
    void frame();
};

} // namespace hf::test
