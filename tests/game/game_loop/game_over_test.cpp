// The win and loss screen in the game scene: what it shows and reports, its late controls, and
// every button's steps, with rewarded advertisements answered by the SDK's stand-in.
#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>

#include "engine/physics/colliders.h"
#include "engine/ui/text.h"
#include "game/level/player.h"
#include "game/services/resource_manager.h"
#include "game/texts.h"
#include "game/ui/toast_ui.h"
#include "sdk/manager/nmx_sdk_manager.h"
#include "tests/game/game_loop/game_loop_fixture.h"

namespace loop_test {
namespace {

// A missing object or label gives a text that names the path, so a failed comparison shows where
// it looked.
std::string TextAt(std::string_view path) {
    engine::SceneObject* object = engine::world().find(path, true);
    auto* label = object ? object->getComponent<engine::Text>() : nullptr;
    return label ? label->text : "<no label at " + std::string(path) + ">";
}

// Looks only at the direct children of the top node and adds 1 for each that carries a ToastUI;
// without a top node the count is 0.
int ToastCount() {
    engine::SceneObject* top = engine::world().find(paths::kTop, true);
    int toasts = 0;
    for (std::size_t i = 0; top && i < top->transform().childCount(); ++i)
        toasts += top->transform().child(i)->sceneObject().getComponent<game::ToastUI>() != nullptr;
    return toasts;
}

// Compares whole entries. Pass SdkMethods() to look for a bare name, since the entries of
// SdkCalls() include their arguments.
bool Contains(const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// The calls from the first one named `from` on.
std::vector<std::string> From(std::vector<std::string> calls, std::string_view from) {
    // Matches by prefix, so `from` may be a bare method name. When no call matches, the result is
    // empty.
    auto first = std::find_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(from, 0) == 0; });
    return {first, calls.end()};
}

class GameOverTest : public GameLoopTest {
protected:
    engine::SceneObject* NowMap() { return Manager().NowMap.get(); }
    // The map copied ahead: the switched-off copy under the manager's holder, or null.
    engine::SceneObject* SpareMap() {
        // Exactly one child counts as a spare map; an empty holder and one with several children
        // both give null.
        engine::Transform* holder = Manager().transform().find(game::texts::kSpareMapHolderName);
        return holder && holder->childCount() == 1 ? &holder->child(0)->sceneObject() : nullptr;
    }
};

// ------------------------------------------------------------------ showing

TEST_F(GameOverTest, BothPanelsReadTheNextLevelsMapAheadASecondAfterTheyShow) {
    // Both outcomes expect the same map, because the loss panel can lead to the next level too,
    // through its skip button.
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win ? "win" : "loss");
        SetUpRecord(3, 0, {true});
        const std::string next = Hub().matter->allMap_Url.at(4); // level 4 plays the fifth map
        // Booting or the earlier pass may have cached this map, and only a missing entry can show
        // that the panel reads it.
        game::ResourceManager::Instance().assetCache.erase(next);
        GameOver().ShowUI(win);
        // Stops just short of the one-second delay; the 0.2 s further down take the total to 1.1
        // s.
        Seconds(0.9);
        EXPECT_FALSE(game::ResourceManager::Instance().assetCache.contains(next));
        Seconds(0.2); // read now, decoded away from the frames, built in a frame once decoded
        // Decoding takes real time, not game time, so the loop sleeps a millisecond per frame and
        // gives up after 1000 frames. The frames are needed as well, since the map is built in one
        // of them.
        for (int frame = 0; frame < 1000 && !game::ResourceManager::Instance().assetCache.contains(next); ++frame) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Reports the case in which the loop ran out of frames.
        EXPECT_TRUE(game::ResourceManager::Instance().assetCache.contains(next));
    }
}

TEST_F(GameOverTest, TheMapThePlayerLikelyGoesOnToIsCopiedAheadAndGoingOnSwitchesItOn) {
    enum class End { Win, Loss, StillPlaying };
    struct Case {
        End end;
        std::string_view button;
        std::string_view spare;  // the map copied ahead by the time the button is tapped
        std::string_view played; // the map played after the tap
    };
    // All rows start at level 3, whose map is "Map_3". Collect moves on to level 4 and so finds
    // its map copied ahead. Continue and retry play "Map_3" again. Skip is the row where the guess
    // is wrong: the spare is "Map_3", but the granted reward leads to "Map_4".
    for (const Case& c : {Case{End::Win, paths::kCollect, "Map_4", "Map_4"}, Case{End::Loss, paths::kContinue, "Map_3", "Map_3"},
                          Case{End::Loss, paths::kSkip, "Map_3", "Map_4"},
                          Case{End::StillPlaying, "Canvas/GameUI/Content/RetryButton", "Map_3", "Map_3"}}) {
        SCOPED_TRACE(c.button);
        SetUpRecord(3, 0, {true});
        // Also puts the game back into play after the previous row, so that each row begins alike.
        Manager().restart(); // level 3 on screen, as after playing it
        Seconds(0.2);
        // The third kind of row calls neither, and taps retry in the middle of the level.
        if (c.end == End::Win) Win();
        if (c.end == End::Loss) Lose();
        // Takes the screen past the three seconds after which collect and continue appear; Tap
        // refuses a button that is not shown.
        Seconds(3.1);
        // The template is decoded away from the frames: it may still be on its way (until then
        // the spare is the copy of the level played, made for a retry).
        for (int frame = 0; frame < 1000 && !(SpareMap() && SpareMap()->name == c.spare); ++frame) {
            // A frame has to run for a finished decode to be turned into the spare copy.
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        engine::SceneObject* spare = SpareMap();
        // Stops here if no spare came in time, because the lines below use the pointer.
        ASSERT_TRUE(spare);
        EXPECT_EQ(spare->name, c.spare);
        EXPECT_FALSE(spare->activeInHierarchy());
        // Nothing of it runs or shows: the one hero is the played map's, and no part of it is
        // in the physics world.
        EXPECT_EQ(engine::world().findObjectsOfType<game::Player>().size(), 1u);
        const std::vector<engine::Collider*> parts = spare->getComponentsInChildren<engine::Collider>(true);
        // Needed for the check after it, since none_of is true for an empty list.
        EXPECT_FALSE(parts.empty());
        EXPECT_TRUE(std::none_of(parts.begin(), parts.end(), [](engine::Collider* p) { return p->inWorld(); }));

        Tap(c.button);
        // Skip waits for a rewarded advertisement, so its map changes only after the answer; the
        // other buttons need no answer.
        Settle();
        Seconds(0.2);
        ASSERT_TRUE(NowMap());
        EXPECT_EQ(NowMap()->name, c.played);
        EXPECT_TRUE(NowMap()->activeInHierarchy());
        // The map in play hangs under the map node, so a switched-on spare must have left the
        // holder.
        EXPECT_EQ(NowMap()->transform().parent(), Manager().MapNode.get());
        EXPECT_EQ(NowMap() == spare, c.spare == c.played); // a spare of another map is dropped
        EXPECT_EQ(SpareMap(), nullptr);
        EXPECT_EQ(engine::world().findObjectsOfType<game::Player>().size(), 1u);
    }
}

// One row of expected values: the label texts as shown, and the amount the configuration object
// holds afterwards.
struct Amounts {
    int level;
    const char* plain;
    const char* triple;
    int addCoinCount;
};

TEST_F(GameOverTest, WinShowsTheLevelsPlainAndTripleAmounts) {
    // The rows fit 100 coins plus 5 per level: level 9 gives 100 + 45 = 145, and three times that
    // is 435.
    for (const Amounts& row : {Amounts{0, "+100", "+300", 100}, Amounts{9, "+145", "+435", 145}}) {
        SCOPED_TRACE(row.level);
        SetUpRecord(row.level, 0, {true});
        Win();
        EXPECT_EQ(TextAt(std::string(paths::kWin) + "/CoinLabel"), row.plain);
        EXPECT_EQ(TextAt(std::string(paths::kTriple) + "/Amount"), row.triple);
        EXPECT_EQ(Hub().matter->AddCoinCount, row.addCoinCount);
        EXPECT_TRUE(Shown(paths::kWin));
        EXPECT_FALSE(Shown(paths::kLoss));
    }
}

TEST_F(GameOverTest, WinHidesTheOtherScreensAndReportsInOrder) {
    // Read before the win, so the check below is for one more, whatever the record started with.
    const int interstitials = Record().interstitialCount;
    Win();
    EXPECT_TRUE(Shown(paths::kGameOver));
    EXPECT_FALSE(Shown(paths::kMainPage));
    // Comparing the complete list catches an extra call and a changed order as well as a missing
    // one. The level is reported one higher than it is stored, so the record's level 0 appears as
    // "1".
    EXPECT_EQ(SdkCalls(), (std::vector<std::string>{
                              "hideBannerAd()",
                              R"(showInterstitialAd("IV_Complete", 0))",
                              R"(LevelEnd("1", 0))",
                              R"(onEvent("game", "action", "level_win"))",
                              R"(onEvent("game", "action", "skin_progress"))",
                          }));
    EXPECT_EQ(Stored().interstitialCount, interstitials + 1);
    // The skin offer's native advertisement follows half a second later.
    Seconds(0.45);
    // At 0.45 s the list still has its five entries, so the advertisement has not come early. The
    // next step takes the time to 0.55 s.
    EXPECT_EQ(SdkCalls().size(), 5u);
    Seconds(0.1);
    EXPECT_EQ(SdkMethods().back(), "ShowNativeAd");
}

TEST_F(GameOverTest, LossReportsAndShowsTheNativeAdvertisementHalfASecondLater) {
    SetUpRecord(4, 0, {true});
    Lose();
    EXPECT_TRUE(Shown(paths::kLoss));
    EXPECT_FALSE(Shown(paths::kWin));
    // The stored level 4 is reported as "5", and the second argument is 1 where a win has 0.
    // Unlike a win, a loss asks for no interstitial here.
    EXPECT_EQ(SdkCalls(), (std::vector<std::string>{
                              "hideBannerAd()",
                              R"(LevelEnd("5", 1))",
                              R"(onEvent("game", "action", "level_fail"))",
                          }));
    Seconds(0.45);
    // Still the three calls from above, shortly before the half second is over.
    EXPECT_EQ(SdkCalls().size(), 3u);
    Seconds(0.1);
    // The native area spans the bottom 300 pixels of the 1080 x 1920 screen.
    EXPECT_EQ(SdkCalls().back(), R"(ShowNativeAd("", 0.0f, 1620.0f, 1080.0f, 300.0f))");
}

TEST_F(GameOverTest, LateControlsPopInThreeSecondsAfterTheirPanel) {
    for (bool win : {true, false}) {
        SCOPED_TRACE(win ? "collect" : "continue");
        const std::string_view control = win ? paths::kCollect : paths::kContinue;
        // The second pass opens the loss panel straight over the win panel, with no reset between
        // them.
        GameOver().ShowUI(win);
        EXPECT_FALSE(Shown(control));
        Seconds(2.9);
        EXPECT_FALSE(Shown(control));
        // Brings the total to 3.1 s, so the control is caught about 0.1 s into its animation. Its
        // size is only bounded there; half a second later it must be exactly 1.
        Seconds(0.2);
        ASSERT_TRUE(Shown(control));
        const float growing = Find(control)->transform().localScale.x;
        EXPECT_GT(growing, 0.f);
        EXPECT_LT(growing, 1.1f);
        Seconds(0.5);
        EXPECT_FLOAT_EQ(Find(control)->transform().localScale.x, 1.f);
    }
}

TEST_F(GameOverTest, AScreenLeftEarlyDropsWhatItHadPending) {
    Lose();
    Tap(paths::kLossHome); // before the native advertisement and the continue control
    // Drops the calls made by losing and by the tap, so whatever is found later was left pending.
    standin::ClearCalls();
    // Outlasts both delays, the half second of the advertisement and the three seconds of the
    // control.
    Seconds(3.5);
    EXPECT_FALSE(Shown(paths::kGameOver));
    // Uses activeSelf because the whole screen is hidden by now: Shown would be false even if the
    // control had been switched on late.
    EXPECT_FALSE(Find(paths::kContinue)->activeSelf());
    EXPECT_FALSE(Contains(SdkMethods(), "ShowNativeAd"));
}

// ------------------------------------------------------------------ win panel

TEST_F(GameOverTest, CollectPaysAndSavesBeforeTheCoinsFlyThenPlaysTheNextLevel) {
    SetUpRecord(2, 50, {true});
    Win();
    // Collect is one of the late controls and cannot be tapped before three seconds have passed.
    Seconds(3.1);
    standin::ClearCalls();
    Tap(paths::kCollect);

    // Read from disk right after the tap with no frame in between, which shows that the saving is
    // part of the tap and does not wait for the animation.
    const game::UserData stored = Stored();
    // Level 2 pays 100 + 2 x 5 = 110.
    EXPECT_EQ(stored.coin, 50 + 110);
    EXPECT_EQ(stored.level, 3);
    // While this is false the coin counter keeps its old amount; it turns true again when the
    // flight is over.
    EXPECT_FALSE(Manager().canUpDateCash);
    // The record now holds level 3, which the SDK is told as "4", while the map below is named by
    // the stored number, "Map_3".
    EXPECT_EQ(SdkCalls(), (std::vector<std::string>{
                              "RemoveNativeAd()",
                              "shake(40L)", // the click
                              "shake(40L)", // the close
                              R"(LevelStart("4"))",
                              "showBannerAd(2)",
                          }));
    EXPECT_TRUE(Shown(paths::kGameScreen));
    // The button has to be off again, so that the next win panel can bring it in late.
    EXPECT_FALSE(Find(paths::kCollect)->activeSelf());
    ASSERT_TRUE(NowMap());
    EXPECT_EQ(NowMap()->name, "Map_3");

    Frames(1);
    EXPECT_EQ(TextAt("Canvas/Cash/Amount"), "50"); // the counter waits for the coins
    Seconds(0.3);
    // The screen takes a moment to close, so this is checked after 0.3 s and not directly after
    // the tap.
    EXPECT_FALSE(Shown(paths::kGameOver));
    Seconds(2.9); // 30 coins, one per frame, 1.5 s each, then the count-up
    EXPECT_TRUE(Manager().canUpDateCash);
    // The counter ends on 50 + 110.
    EXPECT_EQ(TextAt("Canvas/Cash/Amount"), "160");
}

TEST_F(GameOverTest, TripleWithEveryAdvertisementOffPaysInsideTheTap) {
    // With advertisements switched off the reward needs no answer from the SDK, so this test gets
    // by without Settle.
    sdk::NMXSingleton<sdk::NMXSDKManager>::Instance().IsNoAllAD(true);
    SetUpRecord(0, 0, {true});
    Win();
    standin::ClearCalls();
    Tap(paths::kTriple);
    // No frame runs between the tap and these checks. Level 0 pays 100, tripled to 300.
    EXPECT_EQ(Record().coin, 300);
    EXPECT_EQ(Stored().coin, 300);
    EXPECT_EQ(Stored().level, 1);
    EXPECT_TRUE(Shown(paths::kGameScreen));
    EXPECT_FALSE(Contains(SdkMethods(), "showRewardAd"));
}

TEST_F(GameOverTest, ALevelAndCoinsAtTheTopOfTheirRangeStayThereInsteadOfOverflowing) {
    sdk::NMXSingleton<sdk::NMXSDKManager>::Instance().IsNoAllAD(true);
    // From the largest int, one more level or coin would overflow, and signed overflow is
    // undefined in C++. The expected result is that both values stay at the limit.
    constexpr int kTop = std::numeric_limits<int>::max();
    SetUpRecord(kTop, kTop, {true});
    Win();
    Tap(paths::kTriple);
    EXPECT_EQ(Record().coin, kTop);
    EXPECT_EQ(Stored().coin, kTop);
    EXPECT_EQ(Stored().level, kTop);
    EXPECT_TRUE(Shown(paths::kGameScreen));
    // Runs the frames that follow the tap with both values still at the limit.
    Seconds(0.5);
}

TEST_F(GameOverTest, TripleThroughTheStandInPaysOnlyOnceTheRewardIsGranted) {
    SetUpRecord(0, 0, {true});
    Win();
    standin::ClearCalls();
    Tap(paths::kTriple);
    // The list ends with the advertisement request: no LevelStart appears, because the game must
    // wait for the answer.
    EXPECT_EQ(SdkCalls(), (std::vector<std::string>{"RemoveNativeAd()", "shake(40L)", "SetShowSDKToast(false)",
                                                    R"(showRewardAd("RV_SuccessMore", -1))"}));
    // Checks the record in memory, where a payment made too early would show first.
    EXPECT_EQ(Record().coin, 0);
    EXPECT_EQ(Record().level, 0);
    EXPECT_TRUE(Shown(paths::kWin));

    Settle(); // the stand-in grants the reward on its thread; the game gets it on the main thread
    EXPECT_EQ(Stored().coin, 300);
    EXPECT_EQ(Stored().level, 1);
    EXPECT_TRUE(Shown(paths::kGameScreen));
    // The payment is stored, but the counter is held back until the coins have flown, as with a
    // plain collect.
    EXPECT_FALSE(Manager().canUpDateCash);
    Seconds(0.3);
    EXPECT_FALSE(Shown(paths::kGameOver));
}

TEST_F(GameOverTest, ARewardDeniedOrNotShownLeavesTheScreenAsItWas) {
    for (bool denied : {true, false}) {
        SCOPED_TRACE(denied ? "denied" : "not shown");
        // Exactly one of the two switches is on in each pass, and setting both clears what the
        // previous pass left.
        standin::SetDenyReward(denied);
        standin::SetFailToShow(!denied);
        // Needed in both passes, since the plain collect at the end of the first leaves 100 coins
        // and level 1.
        SetUpRecord(0, 0, {true});
        // Counted anew in each pass, so the check below compares with what was already there.
        const int toasts = ToastCount();
        Win();
        // Lets the collect button appear, which is checked and tapped after the failed reward.
        Seconds(3.1);
        Tap(paths::kTriple);
        Settle();
        Frames(2);
        EXPECT_EQ(Stored().coin, 0);
        EXPECT_EQ(Stored().level, 0);
        EXPECT_TRUE(Shown(paths::kWin));
        EXPECT_TRUE(Shown(paths::kTriple));
        EXPECT_TRUE(Shown(paths::kCollect));
        // Only an advertisement that could not be shown brings a message; a denied reward adds
        // none.
        EXPECT_EQ(ToastCount(), toasts + (denied ? 0 : 1));
        // Still usable: the plain collect pays.
        Tap(paths::kCollect);
        EXPECT_EQ(Stored().coin, 100);
        EXPECT_EQ(Stored().level, 1);
        // Gives the flying coins and the closing screen time to finish before the next pass sets
        // up its record.
        Seconds(3);
    }
}

TEST_F(GameOverTest, WinHomeAdvancesTheLevelBeforeTheMainPage) {
    SetUpRecord(5, 20, {true});
    Win();
    // Kept to show that the map object was exchanged and not merely renamed.
    engine::SceneObject* before = NowMap();
    standin::ClearCalls();
    Tap(paths::kWinHome);
    EXPECT_EQ(Stored().level, 6);
    // Leaving by the home button pays nothing: the 20 coins stay as they were.
    EXPECT_EQ(Stored().coin, 20);
    EXPECT_NE(NowMap(), before);
    EXPECT_EQ(NowMap()->name, "Map_6");
    EXPECT_TRUE(Shown(paths::kMainPage));
    // There is no LevelStart and no banner, because the player goes to the main page and not into
    // a level.
    EXPECT_EQ(SdkCalls(), (std::vector<std::string>{"RemoveNativeAd()", "shake(40L)", "shake(40L)"}));
    Seconds(0.3);
    EXPECT_FALSE(Shown(paths::kGameOver));
}

// ------------------------------------------------------------------ loss panel

TEST_F(GameOverTest, ContinueReplaysTheLevelAfterAnInterstitialWithoutALevelEnd) {
    SetUpRecord(3, 0, {true});
    Lose();
    Seconds(3.1);
    // The replayed map has the same name, so only the address can show that it is a different
    // object.
    engine::SceneObject* before = NowMap();
    const int interstitials = Record().interstitialCount;
    standin::ClearCalls();
    Tap(paths::kContinue);
    // The list has no LevelEnd, since the loss already reported it before ClearCalls. LevelStart
    // repeats "4", the stored level 3 plus one.
    EXPECT_EQ(SdkCalls(), (std::vector<std::string>{
                              "RemoveNativeAd()",
                              R"(showInterstitialAd("IV_Continue", 1))",
                              "shake(40L)",
                              "shake(40L)",
                              R"(LevelStart("4"))",
                              "showBannerAd(2)",
                          }));
    EXPECT_EQ(Stored().level, 3);
    EXPECT_EQ(Stored().interstitialCount, interstitials + 1);
    EXPECT_NE(NowMap(), before);
    EXPECT_EQ(NowMap()->name, "Map_3");
    EXPECT_TRUE(Shown(paths::kGameScreen));
    // Asks the control itself, as its parents may be hidden too and would mask a control left on.
    EXPECT_FALSE(Find(paths::kContinue)->activeSelf());
}

TEST_F(GameOverTest, LossHomeKeepsTheLevelAndRebuildsItsMap) {
    SetUpRecord(3, 0, {true});
    Lose();
    engine::SceneObject* before = NowMap();
    Tap(paths::kLossHome);
    EXPECT_EQ(Stored().level, 3);
    // The name is "Map_3" before and after, so the changed address is what shows the rebuild.
    EXPECT_NE(NowMap(), before);
    EXPECT_EQ(NowMap()->name, "Map_3");
    EXPECT_TRUE(Shown(paths::kMainPage));
    EXPECT_FALSE(Shown(paths::kGameScreen));
}

TEST_F(GameOverTest, SkipAdvancesTheLevelOnlyWhenItsRewardIsGranted) {
    // `level` is the stored level expected after the answer: 3 stays when the reward fails, 4
    // follows when it is granted.
    struct Case {
        const char* name;
        bool deny, failToShow;
        int level;
    };
    for (const Case& c : {Case{"denied", true, false, 3}, Case{"not shown", false, true, 3}, Case{"granted", false, false, 4}}) {
        SCOPED_TRACE(c.name);
        // Both switches are set for each row, so none inherits the setting of the row before.
        standin::SetDenyReward(c.deny);
        standin::SetFailToShow(c.failToShow);
        SetUpRecord(3, 0, {true});
        Lose();
        standin::ClearCalls();
        Tap(paths::kSkip);
        // Skips whatever the tap sends before the reward request, which this test does not check.
        EXPECT_EQ(From(SdkCalls(), "SetShowSDKToast"),
                  (std::vector<std::string>{"SetShowSDKToast(false)", R"(showRewardAd("RV_Skip", -1))"}));
        EXPECT_EQ(Record().level, 3); // nothing before the answer
        Settle();
        EXPECT_EQ(Stored().level, c.level);
        // In this table an expected level of 4 is the same as a granted reward, so the comparison
        // stands for "the game went on".
        EXPECT_EQ(Shown(paths::kGameScreen), c.level == 4);
        Seconds(0.3);
        // Checked after the screen has had time to close. After a failed reward it must still be
        // open with its skip button, so that the player can try again.
        EXPECT_EQ(Shown(paths::kGameOver), c.level == 3);
        EXPECT_EQ(Shown(paths::kSkip), c.level == 3);
    }
}

} // namespace
} // namespace loop_test
