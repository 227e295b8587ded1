#pragma once
// The skin offer's walk over the player record's skin list: positions 1, 2, ..., 19, then 1
// again. The cycle also wraps at the list's end when the list is shorter, so that a step never
// leaves the list; a list of one entry has only position 0.
#include <optional>
#include <vector>

#include "game/data/user_data.h"

namespace game::skin_offer {

inline constexpr int kCycleEnd = 20;

// The position after `index` in a list of `count` entries.
int Next(int index, int count);
// Whether the list has an entry at `index` and it is not owned.
bool IsLockedAt(const std::vector<UserSkinData>& skins, int index, int count);
// Whether walking the cycle from `start` (itself included) meets a locked entry before the
// walk repeats itself. A locked entry that the cycle never visits (position 0, or one past
// position 19) is not met: the offer then has nothing to offer, as when every skin is owned.
bool ReachesLocked(const std::vector<UserSkinData>& skins, int start);
// The position of that locked entry (the one the offer shows), or none.
std::optional<int> FirstLocked(const std::vector<UserSkinData>& skins, int start);

} // namespace game::skin_offer
