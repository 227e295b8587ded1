#pragma once
// What happened in a played level, for level tests: which ropes were cut, what killed the hero,
// and a stroke set that cuts every rope at once.
#include <string>
#include <vector>

#include "tests/game/harness/game_harness.h"

namespace game {
class Player;
}

namespace hf::test {

// The level's ropes, each named "<hook> -> <what it holds>" by the objects' paths under the
// map ("Hooks/HookLeft -> Hero"), in the order the ropes were made.
std::vector<std::string> LevelRopes();
// Those of them that have been cut.
std::vector<std::string> CutRopes();

// Watches the hero frame by frame; once he dies, names what killed him: the killing hazard
// nearest him at that moment (its path under the map, "Hazards/Gate/Ball").
class DeathWatch {
public:
    void frame(const game::Player& hero);
    bool dead() const { return dead_; }
    const std::string& killer() const { return killer_; }

private:
    bool dead_ = false;
    std::string killer_;
};

// A short stroke across the middle of the rope named as LevelRopes() names it, three frames
// long, played now; false when the level has no such rope.
bool CutRope(GameHarness& game, const std::string& rope);

// Full-width strokes, one through the middle of each rope as it hangs now, each three frames
// long and all within a few tenths of a second: cutting every rope at once. Times start at `at`.
std::vector<Touch> CutEverything(double at, double frameSeconds);

} // namespace hf::test
