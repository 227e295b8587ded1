#include "game/screens/skin_offer_cycle.h"

#include <algorithm>

namespace game::skin_offer {

int Next(int index, int count) {
    const int end = std::min(kCycleEnd, count);
    const int first = count > 1 ? 1 : 0;
    if (index < 0 || index + 1 >= end) return first;
    return index + 1;
}

bool IsLockedAt(const std::vector<UserSkinData>& skins, int index, int count) {
    return index >= 0 && index < count && !skins[std::size_t(index)].isHave;
}

bool ReachesLocked(const std::vector<UserSkinData>& skins, int start) {
    const int count = int(skins.size());
    // The start and then at most `count` distinct positions of the cycle.
    int index = start;
    for (int visited = 0; visited <= count; ++visited) {
        if (IsLockedAt(skins, index, count)) return true;
        index = Next(index, count);
    }
    return false;
}

} // namespace game::skin_offer
