// The store in the game scene: opening and closing, the random unlock, coins by rewarded
// advertisement, the scroll arrows and the skin buttons.
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "game/level/player.h"
#include "game/screens/skin_button.h"
#include "game/ui/toast_ui.h"
#include "game/texts.h"
#include "tests/game/game_loop/game_loop_fixture.h"

namespace loop_test {
namespace {

// Helpers that read the store from three sides: the manager's button list, the scene objects, and
// the record on disk. A test can so tell a change that is only displayed from one that was saved.
class StoreTest : public GameLoopTest {
protected:
    // Opens the store from the main page and lets its skin buttons start.
    void Open() {
        Tap(paths::kStoreButton);
        Frames(1);
    }
    static std::vector<game::SkinBtn*> Buttons() {
        std::vector<game::SkinBtn*> buttons;
        // Entries of another button type are skipped, so a position in the result equals the
        // skin's number only while the list holds nothing else.
        for (auto& button : Manager().SkinBtnList)
            if (auto* skin = dynamic_cast<game::SkinBtn*>(button.get())) buttons.push_back(skin);
        return buttons;
    }
    // Taps the skin button of configured skin `i` (the buttons share one name).
    static void TapSkin(int i) {
        // The index is not range-checked, so it must be below the list's size. A failed ASSERT
        // leaves only this helper; the calling test carries on.
        engine::SceneObject& button = Manager().SkinBtnList[std::size_t(i)]->sceneObject();
        ASSERT_TRUE(button.activeInHierarchy());
        ASSERT_TRUE(button.getComponent<engine::Button>());
        button.getComponent<engine::Button>()->click();
    }
    // The model in the skin preview (the one not about to be destroyed).
    static std::string Preview() {
        engine::SceneObject* node = engine::world().find("SkinPreview", true);
        if (!node || node->transform().childCount() == 0) return "<none>";
        // A replaced model can still be attached for a while, so the last child is taken as the
        // newest one.
        return node->transform().child(node->transform().childCount() - 1)->sceneObject().name;
    }
    // Reads the flags from the stored record, not the one in memory, so an unlock counts here only
    // once it has been saved.
    static std::vector<bool> Owned() {
        std::vector<bool> owned;
        for (const auto& skin : Stored().skinList) owned.push_back(skin.isHave);
        return owned;
    }
    static std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        engine::SceneObject* top = engine::world().find(paths::kTop, true);
        // Without the top node the loop does not run and the list is empty. A toast that has no
        // text object still counts, as an empty string.
        for (std::size_t i = 0; top && i < top->transform().childCount(); ++i)
            if (auto* toast = top->transform().child(i)->sceneObject().getComponent<game::ToastUI>())
                texts.push_back(toast->msg ? toast->msg->text : "");
        return texts;
    }
};

TEST_F(StoreTest, OpensOverTheMainPageWithOneButtonPerSkinAndClosesBackToIt) {
    SetUpRecord(0, 0, {true, false, true, false});
    Open();
    EXPECT_TRUE(Shown(paths::kStore));
    EXPECT_TRUE(Shown(paths::kMainPage));
    EXPECT_FALSE(Shown(paths::kLevelNode));
    EXPECT_EQ(SdkCalls().back(), R"(onEvent("game", "action", "store_open"))");
    const auto buttons = Buttons();
    ASSERT_EQ(buttons.size(), 4u);
    // The inverse of the owned flags given to the record above.
    const std::vector<bool> locked{false, true, false, true};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(buttons[i]->id, "skin_" + std::to_string(i));
        EXPECT_EQ(buttons[i]->Lock->activeSelf(), locked[i]);
        EXPECT_EQ(buttons[i]->Select->activeSelf(), i == 0);
        ASSERT_TRUE(buttons[i]->nowImg->sprite);
        EXPECT_EQ(buttons[i]->nowImg->sprite->name(), "pictures/skins/skin_" + std::to_string(i) + ".png");
    }
    EXPECT_TRUE(Shown(paths::kUnlock));

    Tap(paths::kStoreClose);
    EXPECT_TRUE(Shown(paths::kLevelNode));
    // The level node is back right after the tap, but the store is expected to be gone only after
    // this wait.
    Seconds(0.3);
    EXPECT_FALSE(Shown(paths::kStore));
    EXPECT_TRUE(Shown(paths::kMainPage));
}

TEST_F(StoreTest, UnlockingWithExactlyTheirPriceLeavesNoCoinsAndWearsANewSkin) {
    // The price is 1000, so the balance ends at exactly 0. The skin is drawn at random, so the
    // checks below compare counts and states with the stored id instead of naming a skin.
    SetUpRecord(0, 1000, {true, false, false, false});
    Open();
    Tap(paths::kUnlock);
    const game::UserData stored = Stored();
    EXPECT_EQ(stored.coin, 0);
    const std::vector<bool> owned = Owned();
    EXPECT_EQ(std::count(owned.begin(), owned.end(), true), 2);
    ASSERT_NE(stored.nowSkinId, "skin_0");
    EXPECT_TRUE(Record().GetSkinData(stored.nowSkinId)->isHave);
    Frames(1);
    // Dropping the five characters of "skin_" leaves the number, so a stored "skin_2" is expected
    // as the model "Skin_2".
    EXPECT_EQ(Preview(), "Skin_" + stored.nowSkinId.substr(5));
    for (game::SkinBtn* button : Buttons()) {
        SCOPED_TRACE(button->id);
        EXPECT_EQ(button->Select->activeSelf(), button->id == stored.nowSkinId);
        EXPECT_EQ(button->Lock->activeSelf(), !Record().GetSkinData(button->id)->isHave);
    }
    EXPECT_TRUE(Shown(paths::kUnlock)); // two skins are still locked
}

TEST_F(StoreTest, EachUnlockTakesALockedSkinAndTheLastOneHidesTheButton) {
    // Three unlocks at 1000 each take 3000 of the 3500 coins, which leaves the 500 checked at the
    // end.
    SetUpRecord(0, 3500, {true, false, false, false});
    Open();
    for (int left = 2; left >= 0; --left) {
        Tap(paths::kUnlock);
        const std::vector<bool> owned = Owned();
        // Counts the skins still locked: 2, 1 and then 0. The button must stay while the count is
        // above zero.
        EXPECT_EQ(std::count(owned.begin(), owned.end(), false), left);
        EXPECT_EQ(Shown(paths::kUnlock), left > 0);
        if (left > 0) Frames(1);
    }
    EXPECT_EQ(Stored().coin, 500);
}

TEST_F(StoreTest, TooFewCoinsShowsTheToastAndChangesAndSavesNothing) {
    // One coin short of the price, the largest balance that must be refused.
    SetUpRecord(0, 999, {true, false, false, false});
    Open();
    Record().level = 42; // in memory only: a save would write it
    Tap(paths::kUnlock);
    EXPECT_EQ(Toasts(), std::vector<std::string>{std::string(game::texts::kNoCoinsToast)});
    const game::UserData stored = Stored();
    EXPECT_EQ(stored.coin, 999);
    EXPECT_EQ(stored.level, 0);
    EXPECT_EQ(Owned(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(stored.nowSkinId, "skin_0");
}

TEST_F(StoreTest, WithNothingLeftToUnlockTheUnlockTakesNoCoinsButSavesAndRefreshes) {
    // Every configured skin owned; in the second case the record also holds a locked entry of a
    // skin that is no longer configured, which cannot be drawn.
    for (bool legacyEntry : {true, false}) {
        SCOPED_TRACE(legacyEntry ? "legacy entry" : "all owned");
        SetUpRecord(0, 1500, {true, true, true, true});
        // This entry is locked, so the unlock button stays visible even though there is no skin to
        // draw for it.
        if (legacyEntry) Record().skinList.push_back({"skin_retired", false, 0});
        Open();
        // Hidden when nothing at all is locked (and nothing shows it again).
        EXPECT_EQ(Shown(paths::kUnlock), legacyEntry);
        Record().level = 7;      // written by the save the unlock makes
        // Called directly because the button is hidden in the pass where every entry is owned.
        Store().UnLockSkin();
        EXPECT_TRUE(Store().isHaveAll);
        EXPECT_EQ(Stored().coin, 1500);
        EXPECT_EQ(Stored().level, 7);
        EXPECT_EQ(Stored().nowSkinId, "skin_0");
        Tap(paths::kStoreClose);
        Seconds(0.3);
        // Drops the extra entry from the record in memory before the next pass; with four entries
        // it changes nothing.
        Record().skinList.resize(4);
    }
}

TEST_F(StoreTest, CoinsByAdvertisementArriveOnlyWithTheGrantAndFlyFromTheirButton) {
    SetUpRecord(0, 40, {true});
    Open();
    standin::ClearCalls();
    Tap(paths::kStoreCoins);
    EXPECT_EQ(SdkCalls(), (std::vector<std::string>{"shake(40L)", "SetShowSDKToast(false)",
                                                    R"(showRewardAd("RV_ShopSkin", -1))"}));
    // The advertisement has been requested but not granted, so the balance must still be 40.
    EXPECT_EQ(Record().coin, 40);
    Settle();
    // The grant adds 300 coins: 40 + 300 = 340. The record holds the full sum at once, while the
    // counter on screen is held back until the coins have flown.
    EXPECT_EQ(Stored().coin, 340);
    EXPECT_FALSE(Manager().canUpDateCash);
    engine::SceneObject* top = Find(paths::kTop);
    ASSERT_GT(top->transform().childCount(), 0u);
    const glm::vec3 start = Find(paths::kStoreCoins)->transform().position();
    // The first child of the top node is taken as a flying coin. It may start up to 200 units from
    // the button on each axis, so the check allows a range and not one exact point.
    const glm::vec3 firstCoin = top->transform().child(0)->position();
    EXPECT_LE(std::abs(firstCoin.x - start.x), 200.f);
    EXPECT_LE(std::abs(firstCoin.y - start.y), 200.f);
    Seconds(3.2);
    EXPECT_TRUE(Manager().canUpDateCash);
    EXPECT_EQ(Find("Canvas/Cash/Amount")->getComponent<engine::Text>()->text, "340");
}

TEST_F(StoreTest, DeniedCoinsChangeNothing) {
    standin::SetDenyReward(true);
    SetUpRecord(0, 40, {true});
    Open();
    Tap(paths::kStoreCoins);
    Settle();
    EXPECT_EQ(Stored().coin, 40);
    // The flag is cleared while coins fly, so finding it still set shows that no flight began.
    EXPECT_TRUE(Manager().canUpDateCash);
}

TEST_F(StoreTest, TheArrowsShowWhichWayTheListCanScroll) {
    Open();
    auto* bar = Store().sc.get();
    ASSERT_TRUE(bar);
    // The scroll bar alone, without the list's scroll view writing its own position back.
    auto* view = Find("Canvas/StoreUI/Content/Panel/SkinList")->getComponent<engine::ScrollRect>();
    ASSERT_TRUE(view);
    view->setEnabled(false);
    struct Case {
        float value;
        bool up, down;
    };
    // Each end hides one arrow: 0 leaves only up, 1 leaves only down. The value 1e-6 must already
    // show both, so the lower end may not be tested with a wider tolerance.
    for (const Case& c : {Case{0.f, true, false}, Case{1e-6f, true, true}, Case{0.5f, true, true}, Case{1.f, false, true}}) {
        SCOPED_TRACE(c.value);
        bar->setValue(c.value);
        Frames(3);
        EXPECT_EQ(Shown(paths::kUp), c.up);
        EXPECT_EQ(Shown(paths::kDown), c.down);
    }
}

TEST_F(StoreTest, TappingAnOwnedSkinSelectsItAndALockedOneIsOnlyPreviewed) {
    SetUpRecord(0, 0, {true, false, true, false});
    Open();
    // A locked skin changes the preview alone; the stored selection and the selection marks stay
    // with skin_0.
    TapSkin(1); // locked
    Frames(1);
    EXPECT_EQ(Preview(), "Skin_1");
    EXPECT_EQ(Stored().nowSkinId, "skin_0");
    EXPECT_TRUE(Buttons()[0]->Select->activeSelf());
    EXPECT_FALSE(Buttons()[1]->Select->activeSelf());

    TapSkin(2); // owned
    Frames(1);
    EXPECT_EQ(Preview(), "Skin_2");
    EXPECT_EQ(Stored().nowSkinId, "skin_2");
    EXPECT_FALSE(Buttons()[0]->Select->activeSelf());
    EXPECT_TRUE(Buttons()[2]->Select->activeSelf());

    // A preview outlives the store; its next opening previews the selected skin again.
    TapSkin(3);
    Tap(paths::kStoreClose);
    Seconds(0.3);
    EXPECT_EQ(Preview(), "Skin_3");
    Open();
    EXPECT_EQ(Preview(), "Skin_2");
}

TEST_F(StoreTest, TheHeroPutsOnTheSkinThatIsUnlockedOrPicked) {
    engine::SceneObject& heroObject = engine::world().createObject("Hero");
    game::Player& hero = heroObject.addComponent<game::Player>();
    Frames(1); // the hero registers with the manager on his first frame
    // The checks below rely on the manager knowing this hero, so the test stops here if he is not
    // registered.
    ASSERT_EQ(Manager().player.get(), &hero);
    ASSERT_TRUE(hero.nowModel);
    // The hero's model carries the skin id itself, in lower case, unlike the preview's "Skin_0".
    EXPECT_EQ(hero.nowModel->name, "skin_0");

    SetUpRecord(0, 1000, {true, false, false, false});
    Open();
    Tap(paths::kUnlock);
    ASSERT_TRUE(hero.nowModel);
    EXPECT_EQ(hero.nowModel->name, Stored().nowSkinId);

    TapSkin(0); // owned: worn again
    // TapSkin clicks without running a frame, so the hero has to change his model within the click
    // itself.
    EXPECT_EQ(hero.nowModel->name, "skin_0");
    // The random unlock took one of skins 1 to 3. If it was skin_1 then skin_2 is still locked,
    // otherwise skin_1 is, so the tap below always meets a locked skin.
    const int locked = Record().skinList[1].isHave ? 2 : 1;
    TapSkin(locked); // a preview only
    EXPECT_EQ(hero.nowModel->name, "skin_0");
}

} // namespace
} // namespace loop_test
