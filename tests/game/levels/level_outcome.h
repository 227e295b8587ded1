#pragma once
// What happened in a played level, for level tests: which ropes were cut and in which order,
// what killed the hero, and a stroke set that cuts every rope at once.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "tests/game/harness/game_harness.h"

namespace game {
class Player;
}

namespace hf::test {

// The level's ropes, each named "<hook> -> <what it holds>" by the objects' paths under the
// map ("Hooks/HookLeft -> Hero"), in the order the ropes were made.
std::vector<std::string> LevelRopes();
// Those of them that the knife has cut.
std::vector<std::string> CutRopes();
// The names of the hooks whose ropes are parted, by the knife or by a hazard (each hook of the
// hazard levels ties one rope).
std::set<std::string> PartedHooks();

// A hazard in the level: its path under the map ("Hazards/Gate/Ball") and its component's type
// ("mace").
struct HazardFound {
    std::string path;
    std::string type;
};
// The hazard whose strike is nearest to the hero's body (a bomb that has gone off strikes over
// its blast radius), among those within reach of him; none when none is.
std::optional<HazardFound> NearestHazard(const engine::SceneObject& hero);

// Watches a level frame by frame: the order in which its ropes got their first cut, the hazard
// at the hero on the frame he is first marked dead, and the kills logged by name while it lives.
class LevelOutcome {
public:
    void frame(const game::Player& hero);

    const std::vector<std::string>& cutOrder() const { return cutOrder_; }
    bool dead() const { return dead_; }
    // The hazard nearest the hero when he died; none when he lives or no hazard was near.
    const std::optional<HazardFound>& hazardAtDeath() const { return hazardAtDeath_; }
    // The logged killers of `victim` by name ("<killer> killed <victim>"), in the order of the kills.
    std::vector<std::string> killersOf(const std::string& victim) const;

private:
    std::vector<std::string> cutOrder_;
    bool dead_ = false;
    std::optional<HazardFound> hazardAtDeath_;
    engine::log::Capture log_;
};

// A short stroke across the middle of the rope named as LevelRopes() names it, three frames
// long, played now; false when the level has no such rope.
bool CutRope(GameHarness& game, const std::string& rope);

// Full-width strokes, one through the middle of each rope as it hangs now, each three frames
// long and all within a few tenths of a second: cutting every rope at once. Times start at `at`.
std::vector<Touch> CutEverything(double at, double frameSeconds);

} // namespace hf::test
