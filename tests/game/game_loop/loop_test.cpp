// Three levels played in a row as a player plays them: start, win, collect, next level, with
// the player record read back from disk after each step.
#include "engine/ui/text.h"
#include "tests/game/game_loop/game_loop_fixture.h"

namespace loop_test {
namespace {

TEST_F(GameLoopTest, ThreeLevelsInARowWinCollectAndMoveOn) {
    Tap(paths::kStartButton);
    EXPECT_TRUE(Shown(paths::kGameScreen));
    game::UserData stored = Stored();
    EXPECT_EQ(stored.level, 0);
    EXPECT_EQ(stored.coin, 0);
    int interstitials = stored.interstitialCount; // the start's interstitial
    int coins = 0;

    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(Manager().NowMap->name, "Map_" + std::to_string(level));
        Seconds(1);
        Win(); // the hero, inside the door
        stored = Stored();
        EXPECT_EQ(stored.level, level);
        EXPECT_EQ(stored.interstitialCount, ++interstitials);
        EXPECT_EQ(stored.progressSkinId, "skin_1");

        Seconds(3.1);
        Tap(paths::kCollect);
        coins += level * 5 + 100;
        stored = Stored();
        EXPECT_EQ(stored.level, level + 1);
        EXPECT_EQ(stored.coin, coins);
        EXPECT_TRUE(Shown(paths::kGameScreen));

        Seconds(3.2); // 30 coins fly for 2 s, then the counter counts up for 1 s
        EXPECT_FALSE(Shown(paths::kGameOver));
        EXPECT_EQ(Find("Canvas/Cash/Amount")->getComponent<engine::Text>()->text, std::to_string(coins));
        EXPECT_EQ(Find("Canvas/Level/Number")->getComponent<engine::Text>()->text, std::to_string(level + 2));
    }
    EXPECT_EQ(Manager().NowMap->name, "Map_3");
    EXPECT_EQ(Stored().coin, 100 + 105 + 110);
}

} // namespace
} // namespace loop_test
