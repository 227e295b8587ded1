// The skin offer's cycle: where a step goes for lists of every length, and when a walk ends.
#include <gtest/gtest.h>

#include <vector>

#include "game/screens/skin_offer_cycle.h"

namespace {

using game::UserSkinData;
namespace offer = game::skin_offer;

// Builds a list in which only the owned flag varies: {true, false} gives an owned skin_0 and a
// locked skin_1, and an empty vector gives an empty list.
std::vector<UserSkinData> Skins(const std::vector<bool>& owned) {
    std::vector<UserSkinData> skins;
    for (std::size_t i = 0; i < owned.size(); ++i) skins.push_back({"skin_" + std::to_string(i), owned[i], 0});
    return skins;
}

TEST(SkinOfferCycle, StepsStayInTheListAndWrapToPositionOne) {
    struct Case {
        int index, count, next;
    };
    // Each row is index, count and expected next position. In a list of 30, position 18 still
    // steps to 19, while 19 and 25 both go to 1. A list of one entry or none has no position 1, so
    // 0 is expected there.
    for (const Case& c : {Case{0, 30, 1}, Case{18, 30, 19}, Case{19, 30, 1}, Case{25, 30, 1}, // the cycle of 19
                          Case{0, 4, 1}, Case{2, 4, 3}, Case{3, 4, 1},                         // wrapped at the end
                          Case{0, 2, 1}, Case{1, 2, 1}, Case{0, 1, 0}, Case{0, 0, 0},          // tiny lists
                          Case{7, 4, 1}, Case{-3, 4, 1}}) {                                     // out of the list
        SCOPED_TRACE(testing::Message() << c.index << " of " << c.count);
        EXPECT_EQ(offer::Next(c.index, c.count), c.next);
    }
}

TEST(SkinOfferCycle, EveryStepOfEveryLengthStaysInTheList) {
    // Lengths up to 25 cover lists shorter than the cycle and lists with entries past position 19.
    // Length 0 is left out because no position could be below it.
    for (int count = 1; count <= 25; ++count)
        for (int index = -1; index <= count; ++index) {
            const int next = offer::Next(index, count);
            EXPECT_GE(next, 0);
            EXPECT_LT(next, count);
        }
}

TEST(SkinOfferCycle, AWalkMeetsOnlyLockedEntriesTheCycleVisits) {
    std::vector<bool> longList(25, true);
    longList[22] = false; // beyond position 19: never visited
    std::vector<bool> longListReachable = longList;
    longListReachable[12] = false;
    struct Case {
        const char* name;
        std::vector<bool> owned;
        int start;
        bool reaches;
    };
    // A walk tests its start first, then follows the steps. From 3 in a list of four it wraps to 1
    // and meets the locked entry; from 1 in a list of three it goes 2, 1 and never sees position
    // 0. From 15 it reaches 12 only after wrapping at 19.
    for (const Case& c : {Case{"all owned", {true, true, true}, 0, false},
                          Case{"second locked", {true, false}, 0, true},
                          Case{"only the default locked", {false, true, true}, 1, false},
                          Case{"the start itself", {false, true, true}, 0, true},
                          Case{"behind the start", {true, false, true, true}, 3, true},
                          Case{"past position 19", longList, 1, false},
                          Case{"starting past 19", longList, 22, true},
                          Case{"within 19", longListReachable, 15, true},
                          Case{"empty", {}, 0, false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(offer::ReachesLocked(Skins(c.owned), c.start), c.reaches);
    }
}

TEST(SkinOfferCycle, LockedAtIsFalseOutsideTheList) {
    // Both entries are locked, so a false result can come only from the range check; index 2
    // equals the count and is the first one outside.
    const auto skins = Skins({false, false});
    EXPECT_TRUE(offer::IsLockedAt(skins, 1, 2));
    EXPECT_FALSE(offer::IsLockedAt(skins, 2, 2));
    EXPECT_FALSE(offer::IsLockedAt(skins, -1, 2));
}

} // namespace
