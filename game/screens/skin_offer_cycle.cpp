/*
 * Steps through the skin list by index, with Next as the one rule for moving, to find the first
 * entry not owned.
 */
#include "game/screens/skin_offer_cycle.h"

#include <algorithm>

namespace game::skin_offer {

int Next(int index, int count) {
    const int end = std::min(kCycleEnd, count);
    const int first = count > 1 ? 1 : 0;
    // With 30 entries the end is 20, so 19 goes to 1; with 5 entries, 4 goes to 1.
    if (index < 0 || index + 1 >= end) return first;
    return index + 1;
}

bool IsLockedAt(const std::vector<UserSkinData>& skins, int index, int count) {
    return index >= 0 && index < count && !skins[std::size_t(index)].isHave;
}

std::optional<int> FirstLocked(const std::vector<UserSkinData>& skins, int start) {
    const int count = int(skins.size());
    // The start and then at most `count` distinct positions of the cycle.
    int index = start;
    // The bound ends the walk when nothing is locked. A start outside the list is not locked, and
    // Next brings it back inside.
    for (int visited = 0; visited <= count; ++visited) {
        if (IsLockedAt(skins, index, count)) return index;
        index = Next(index, count);
    }
    return std::nullopt;
}

bool ReachesLocked(const std::vector<UserSkinData>& skins, int start) { return FirstLocked(skins, start).has_value(); }

} // namespace game::skin_offer
