// The win screen's skin offer in the game scene: the bar and its texts by level, the walk to
// the offered skin, and the progress reward, claim and decline buttons.
#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/services/resource_manager.h"
#include "tests/game/game_loop/game_loop_fixture.h"

namespace loop_test {
namespace {

class SkinOfferTest : public GameLoopTest {
protected:
    static float Fill() { return GameOver().jindu->fillAmount; }
    static std::string Percent() { return GameOver().jinduText->text; }
    static std::string Picture(const engine::Ref<engine::Image>& image) {
        return image && image->sprite ? image->sprite->name() : "<none>";
    }
};

struct Progress {
    int level;
    float fill;
    const char* text;
    bool full;
};

TEST_F(SkinOfferTest, TheBarFillsAQuarterPerLevelAndIsFullOnEveryFourth) {
    for (const Progress& row : {Progress{0, 0.25f, "25", false}, Progress{1, 0.5f, "50", false},
                                Progress{2, 0.75f, "75", false}, Progress{3, 1.f, "100", true},
                                Progress{7, 1.f, "100", true}}) {
        SCOPED_TRACE(row.level);
        SetUpRecord(row.level, 0, {true, false, false, false}, 0);
        standin::ClearCalls();
        Win();
        EXPECT_FLOAT_EQ(Fill(), row.fill);
        EXPECT_EQ(Percent(), row.text);
        EXPECT_TRUE(Shown(paths::kProgress));
        EXPECT_EQ(Shown(paths::kFill), !row.full);
        EXPECT_EQ(Shown(paths::kClaim), row.full);
        const std::string event = row.full ? "skin_progress_full" : "skin_progress";
        EXPECT_EQ(SdkCalls()[4], R"(onEvent("game", "action", ")" + event + R"("))");
        if (row.full) {
            EXPECT_EQ(SdkCalls()[5], "RemoveNativeAd()");
        }
        Seconds(3.5);
    }
}

TEST_F(SkinOfferTest, TheClaimPanelPopsInAndItsDeclineButtonShowsThreeSecondsLater) {
    SetUpRecord(3, 0, {true, false, false, false});
    Win();
    ASSERT_TRUE(Shown(paths::kClaim));
    EXPECT_FLOAT_EQ(Find(paths::kClaim)->transform().localScale.x, 0.f);
    EXPECT_FALSE(Shown(paths::kNoThanks));
    Seconds(0.4);
    EXPECT_FLOAT_EQ(Find(paths::kClaim)->transform().localScale.x, 1.f);
    Seconds(2.5);
    EXPECT_FALSE(Shown(paths::kNoThanks));
    Seconds(0.2);
    EXPECT_TRUE(Shown(paths::kNoThanks));
    // A full bar asks for no native advertisement.
    EXPECT_EQ(SdkMethods().back(), "RemoveNativeAd");
}

TEST_F(SkinOfferTest, ANewRecordOffersTheFirstLockedSkinAfterTheDefaultOne) {
    Win();
    EXPECT_EQ(GameOver().nowSkinIndex, 1);
    EXPECT_EQ(GameOver().nowSkinID, "skin_1");
    EXPECT_FALSE(GameOver().allHave);
    const game::UserData stored = Stored();
    EXPECT_EQ(stored.progressSkinIndex, 1);
    EXPECT_EQ(stored.progressSkinId, "skin_1");
    EXPECT_EQ(Picture(GameOver().skinimg), "pictures/skins/skin_1.png");
    EXPECT_EQ(Picture(GameOver().skinIMGshow), "pictures/skins/skin_1.png");
}

TEST_F(SkinOfferTest, TheWalkPassesOwnedSkinsAndStoresWhereItStopped) {
    SetUpRecord(0, 0, {true, true, true, false}, 1);
    Win();
    EXPECT_EQ(GameOver().nowSkinID, "skin_3");
    EXPECT_EQ(Stored().progressSkinIndex, 3);
    // From the list's last entry the walk wraps to position 1, never to the default skin at 0.
    SetUpRecord(0, 0, {true, false, true, true}, 3);
    Win();
    EXPECT_EQ(GameOver().nowSkinID, "skin_1");
    EXPECT_EQ(Stored().progressSkinIndex, 1);
}

TEST_F(SkinOfferTest, DecliningOffersTheNextSkinNextTimeAndWrapsAtTheListsEnd) {
    SetUpRecord(3, 0, {true, false, false, false});
    for (const char* expected : {"skin_1", "skin_2", "skin_3", "skin_1"}) {
        SCOPED_TRACE(expected);
        Win();
        EXPECT_EQ(GameOver().nowSkinID, expected);
        Seconds(3.1);
        standin::ClearCalls();
        Tap(paths::kNoThanks);
        EXPECT_FALSE(Shown(paths::kClaim));
        EXPECT_FALSE(Shown(paths::kProgress));
        EXPECT_FALSE(Find(paths::kNoThanks)->activeSelf());
        EXPECT_EQ(SdkMethods(), (std::vector<std::string>{"shake", "ShowNativeAd"}));
    }
    EXPECT_EQ(Stored().progressSkinIndex, 2);
    // Declining owns nothing.
    for (std::size_t i = 1; i < Stored().skinList.size(); ++i) EXPECT_FALSE(Stored().skinList[i].isHave);
}

TEST_F(SkinOfferTest, TheClaimOwnsTheOfferedSkinWithoutSelectingItOnceTheRewardIsGranted) {
    SetUpRecord(3, 0, {true, false, false, false});
    Win();
    standin::ClearCalls();
    Tap(paths::kGet);
    // The native advertisement is asked for at once, without waiting for the reward.
    EXPECT_EQ(SdkMethods(), (std::vector<std::string>{"shake", "SetShowSDKToast", "showRewardAd", "ShowNativeAd"}));
    EXPECT_EQ(SdkCalls()[2], R"(showRewardAd("RV_LevelSkin", -1))");
    EXPECT_FALSE(Record().skinList[1].isHave);
    EXPECT_TRUE(Shown(paths::kClaim));

    Settle();
    const game::UserData stored = Stored();
    EXPECT_TRUE(stored.skinList[1].isHave);
    EXPECT_EQ(stored.nowSkinId, "skin_0");
    EXPECT_EQ(stored.progressSkinIndex, 1); // the next walk moves past the owned skin
    EXPECT_FALSE(Shown(paths::kClaim));
    EXPECT_FALSE(Shown(paths::kProgress));

    Win();
    EXPECT_EQ(GameOver().nowSkinID, "skin_2");
}

TEST_F(SkinOfferTest, TheProgressRewardFillsTheBarAndPopsInTheClaimForTheSameSkin) {
    SetUpRecord(0, 0, {true, false, false, false});
    Win();
    standin::ClearCalls();
    Tap(paths::kFill);
    EXPECT_EQ(SdkCalls(), (std::vector<std::string>{"shake(40L)", "RemoveNativeAd()", "SetShowSDKToast(false)",
                                                    R"(showRewardAd("RV_Progress", -1))"}));
    EXPECT_FLOAT_EQ(Fill(), 0.25f);
    Settle();
    EXPECT_FLOAT_EQ(Fill(), 1.f);
    EXPECT_EQ(Percent(), "100");
    EXPECT_FALSE(Shown(paths::kProgress));
    EXPECT_TRUE(Shown(paths::kClaim));
    EXPECT_EQ(SdkCalls().back(), R"(onEvent("game", "action", "skin_progress_full"))");
    EXPECT_EQ(GameOver().nowSkinID, "skin_1");
    Seconds(3.1);
    EXPECT_TRUE(Shown(paths::kNoThanks));
}

TEST_F(SkinOfferTest, WithEverySkinOwnedTheOfferHidesAndKeepsItsState) {
    SetUpRecord(1, 0, {true, false, true, true});
    Win(); // offers skin_1, at position 1
    const std::string picture = Picture(GameOver().skinimg);
    SetUpRecord(1, 0, {true, true, true, true}, 1);
    Win();
    EXPECT_TRUE(GameOver().allHave);
    EXPECT_FALSE(Shown(paths::kProgress));
    EXPECT_EQ(Picture(GameOver().skinimg), picture);
    EXPECT_EQ(Stored().progressSkinIndex, 1);
    EXPECT_TRUE(Find(paths::kFill)->activeSelf());
    standin::ClearCalls();
    Seconds(0.55);
    EXPECT_EQ(SdkMethods(), std::vector<std::string>{"ShowNativeAd"});
}

TEST_F(SkinOfferTest, ALockedSkinTheCycleNeverVisitsCountsAsNothingToOffer) {
    // The claim panel is up for skin_3, then everything the cycle visits becomes owned while
    // the default skin's entry, at position 0, is locked.
    SetUpRecord(3, 0, {true, true, true, false}, 1);
    Win();
    ASSERT_TRUE(Shown(paths::kClaim));
    SetUpRecord(3, 0, {false, true, true, true}, 1);
    Win();
    EXPECT_TRUE(GameOver().allHave);
    EXPECT_EQ(Stored().progressSkinIndex, 1);
    // The claim panel kept its state; its reward saves and hides, owning nothing.
    ASSERT_TRUE(Shown(paths::kClaim));
    Tap(paths::kGet);
    Settle();
    EXPECT_FALSE(Shown(paths::kClaim));
    EXPECT_FALSE(Shown(paths::kProgress));
    EXPECT_FALSE(Stored().skinList[0].isHave);
}

TEST_F(SkinOfferTest, TheOfferedSkinsPictureIsDecodedWhileTheLevelLoadsNotInTheWinFrame) {
    Seconds(0.5); // the first level has loaded
    // From now on the offer is skin_2, whose picture nothing has decoded yet.
    SetUpRecord(0, 0, {true, true, false, false}, 2);
    const game::SkinConfig* offered = Hub().matter->GetSkinConfig("skin_2");
    ASSERT_TRUE(offered);
    const auto picture = game::ResourceManager::Instance().LoadRes<engine::assets::Sprite>(offered->skinImg_Url);
    ASSERT_TRUE(picture);
    ASSERT_FALSE(picture->decoded());

    // The level is played again from the loss screen, which builds its map anew.
    Lose();
    Seconds(3.1);
    Tap(paths::kContinue);
    ASSERT_TRUE(Shown(paths::kGameScreen));
    Seconds(1.0);
    EXPECT_TRUE(picture->decoded()) << "decoded while the level loads";

    Win();
    EXPECT_EQ(GameOver().nowSkinID, "skin_2");
    ASSERT_TRUE(GameOver().skinimg);
    EXPECT_EQ(GameOver().skinimg->sprite, picture) << "the win screen shows the picture decoded before";
}

} // namespace
} // namespace loop_test
