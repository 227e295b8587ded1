#pragma once
// What a played level shows afterwards: where a map's recorded touches are, which ropes a
// recording cut, and which hazard killed the hero.
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/scene_object.h"

namespace hf::test {

// The place of `mapPath` (as the configuration lists it, "maps/map_12.json") in the level list
// of the booted game, or -1 when it is not listed.
int LevelOfMap(std::string_view mapPath);
// The recorded touches beside a map in the source tree (maps/map_12.solution.json).
std::filesystem::path RecordedTouchesOfMap(std::string_view mapPath);

// The names of the hooks whose ropes are parted (each hook of these levels ties one rope).
std::set<std::string> PartedHooks();

// The type of the hazard whose strike is nearest to the hero's body (a bomb that has gone off
// strikes over its blast radius), among those within reach of him; "" when none is. Asked on
// the frame the hero is marked dead.
std::string NearestHazard(const engine::SceneObject& hero);

} // namespace hf::test
