// The main road so far, played headless through the real scene and archive: the main page
// shows, Start enters play, dragging moves the knife onto the knife surface, retry rebuilds the
// level, the settings switches flip, and the labels follow the record.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/game_boot.h"
#include "engine/core/world.h"
#include "engine/storage/save_store.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/game_set.h"
#include "game/data/matter.h"
#include "game/services/resource_manager.h"
#include "game/texts.h"
#include "tests/game/harness/game_harness.h"

using hf::test::GameHarness;

namespace {

// Paths are written from the scene's root, with a slash between parent and child.
constexpr const char* kMainPage = "Canvas/MainPageUI";
constexpr const char* kGameScreen = "Canvas/GameUI";
constexpr const char* kLoading = "Canvas/LoadingUI";

std::string textOf(GameHarness& game, const char* path) {
    auto* text = game.get(path).getComponent<engine::Text>();
    // An object without a Text gives a marker string, so the comparison fails with a readable
    // message instead of following a null pointer.
    return text ? text->text : std::string("<no text>");
}

// Boots and waits until the loading screen has gone.
void startUp(GameHarness& game) {
    // The ASSERTs here return from startUp only; the test that called it still continues.
    ASSERT_TRUE(game.runUntil([&] { return !game.isShown(kLoading); }, 3.0)) << "the loading screen never went";
    ASSERT_TRUE(game.isShown(kMainPage));
    game.wait(0.5); // the main page's pop-in
}

} // namespace

TEST(MainRoad, StartEntersPlayAndDraggingMovesTheKnifeOntoTheSurface) {
    GameHarness game;
    startUp(game);
    // The label shows the record's level plus one, so a fresh record at level 0 reads 1.
    EXPECT_EQ(textOf(game, "Canvas/Level/Number"), "1");
    EXPECT_EQ(textOf(game, "Canvas/Cash/Amount"), "0");

    game.tap("Canvas/MainPageUI/Content/StartButton");
    EXPECT_TRUE(game.isShown(kGameScreen));
    EXPECT_FALSE(game.isShown(kMainPage));
    game.wait(0.5);

    engine::Transform& knife = game.get("KnifeTarget").transform();
    const float surfaceZ = game.get("KnifeSurface").transform().position().z;
    game.drag({300, 900}, {800, 1000}, 12);
    // The position is copied, because the knife reference shows the new place after the second
    // drag.
    const glm::vec3 afterFirst = knife.position();
    EXPECT_NEAR(afterFirst.z, surfaceZ, 0.6f) << "the knife rides on the knife surface";
    game.drag({800, 1200}, {300, 1100}, 12);
    // The first drag ends at the right and the second at the left, so x must fall by more than one
    // unit: from 2 to 0.5 gives 1.5 and passes, while a slight drift does not.
    EXPECT_GT(afterFirst.x - knife.position().x, 1.f) << "dragging leftwards moves the knife left";
}

TEST(MainRoad, TheButtonSoundsAreLoadedBeforeTheFirstTap) {
    GameHarness game;
    startUp(game);
    const game::Matter& matter = *game::GameSet::instance().matter;
    // The cache is examined before anything is tapped, since a tap could load a clip itself and
    // hide that the start-up had not.
    const auto& cache = game::ResourceManager::Instance().assetCache;
    for (const std::string& clip : {matter.BtnAudio_Url, matter.CloseBtnAudio_Url}) {
        const auto found = cache.find(clip);
        // This must be fatal, as the next line reads through the iterator. An entry can also exist
        // with a null asset, so that is checked separately.
        ASSERT_NE(found, cache.end()) << clip << " is not loaded: the Start tap would read it from the archive";
        EXPECT_NE(found->second.asset, nullptr) << clip;
    }
}

TEST(MainRoad, RetryRebuildsTheLevelMap) {
    GameHarness game;
    startUp(game);
    game.tap("Canvas/MainPageUI/Content/StartButton");
    game.wait(0.5);
    // Map is the lasting container and the level is its single child, so this reference stays
    // usable across the retry.
    engine::Transform& map = game.get("Map").transform();
    ASSERT_EQ(map.childCount(), 1u);
    // A Ref can still be asked about its object after that object is destroyed; a raw pointer
    // could not.
    engine::Ref<engine::SceneObject> before(map.child(0)->sceneObject());

    game.tap("Canvas/GameUI/Content/RetryButton");
    // The old map goes only a little after the new one appears, so an immediate count could find
    // two children.
    game.wait(0.3);
    EXPECT_FALSE(before) << "the old map is destroyed shortly after the new one is made";
    ASSERT_EQ(map.childCount(), 1u);
    EXPECT_TRUE(map.child(0)->sceneObject().activeInHierarchy());
}

TEST(MainRoad, SettingsFlipTheSwitchesAndTheNextSaveKeepsThem) {
    GameHarness game;
    startUp(game);
    game.tap("Canvas/MainPageUI/Content/SettingButton");
    game.wait(0.5);
    ASSERT_TRUE(game.isShown("Canvas/SettingUI"));
    EXPECT_TRUE(game.isShown("Canvas/SettingUI/Content/Panel/SoundButton/AudioOn"));

    game.tap("Canvas/SettingUI/Content/Panel/SoundButton");
    game.tap("Canvas/SettingUI/Content/Panel/VibrationButton");
    // This is a reference to the live record, so the checks below see what the taps changed.
    auto& record = game::GameSet::instance().userData;
    EXPECT_FALSE(record.setData.isSoundOn);
    EXPECT_FALSE(record.setData.isShakeOn);
    // The two icons exclude each other, so both are checked after the flip.
    EXPECT_TRUE(game.isShown("Canvas/SettingUI/Content/Panel/SoundButton/AudioOff"));
    EXPECT_FALSE(game.isShown("Canvas/SettingUI/Content/Panel/SoundButton/AudioOn"));

    // The settings screen saves nothing itself; the next save of the record carries the switches.
    auto stored = engine::storage::SaveStore::load(game::texts::kSaveKey);
    ASSERT_TRUE(stored);
    // The stored copy still says true although the live record already says false, which shows
    // that the tap wrote nothing to the store.
    EXPECT_TRUE((*stored)["setData"]["isSoundOn"].get<bool>());
    game::GameSet::instance().SaveUserData();
    // The record is loaded again, because the earlier result was read before the save.
    stored = engine::storage::SaveStore::load(game::texts::kSaveKey);
    EXPECT_FALSE((*stored)["setData"]["isSoundOn"].get<bool>());
}

TEST(MainRoad, LabelsFollowTheRecord) {
    GameHarness game;
    startUp(game);
    auto& record = game::GameSet::instance().userData;
    // The fields are changed directly and no screen is told, so the labels have to pick up the new
    // values during the frames that follow. Level 4 reads 5, and 0 plus 250 coins reads 250.
    record.level = 4;
    record.Add_Coin(250);
    game.frames(3);
    EXPECT_EQ(textOf(game, "Canvas/Level/Number"), "5");
    EXPECT_EQ(textOf(game, "Canvas/Cash/Amount"), "250");
}

TEST(MainRoad, TheStoreLaysItsSkinButtonsOutSideBySide) {
    GameHarness game;
    startUp(game);
    game.tap("Canvas/MainPageUI/Content/StoreButton");
    game.wait(0.5);
    engine::Transform& buttons = game.get("Canvas/StoreUI/Content/Panel/SkinList/SkinButtons").transform();
    // With fewer than two buttons the pair loop would compare nothing and pass.
    ASSERT_GE(buttons.childCount(), 3u);
    std::vector<engine::Rect> rects;
    // Switched-off buttons are left out, as they take no visible room.
    for (auto* child : buttons.children())
        if (child->sceneObject().activeSelf()) rects.push_back(child->sceneObject().getComponent<engine::RectTransform>()->worldRect());
    // Starting j after i compares each pair once: three buttons give 0-1, 0-2 and 1-2.
    for (std::size_t i = 0; i < rects.size(); ++i)
        for (std::size_t j = i + 1; j < rects.size(); ++j) {
            // Two rectangles are apart when one ends before the other starts on either axis.
            // Touching counts as apart, so a right edge at 100 beside a left edge at 100 passes.
            const bool apart = rects[i].max().x <= rects[j].min.x || rects[j].max().x <= rects[i].min.x ||
                               rects[i].max().y <= rects[j].min.y || rects[j].max().y <= rects[i].min.y;
            EXPECT_TRUE(apart) << "skin buttons " << i << " and " << j << " overlap";
        }
}

TEST(MainRoad, ClosingSettingsBringsBackTheLevelAndCoinCountersForThePlayThatFollows) {
    GameHarness game;
    startUp(game);
    game.tap("Canvas/MainPageUI/Content/SettingButton");
    game.wait(0.5);
    // Opening the settings hides both counters, so there is something for the close to bring back.
    EXPECT_FALSE(game.isShown("Canvas/Level"));
    EXPECT_FALSE(game.isShown("Canvas/Cash"));
    game.tap("Canvas/SettingUI/Content/Panel/CloseButton");
    game.wait(0.5);
    EXPECT_FALSE(game.isShown("Canvas/SettingUI"));
    ASSERT_TRUE(game.isShown(kMainPage));
    game.tap("Canvas/MainPageUI/Content/StartButton");
    game.wait(0.5);
    ASSERT_TRUE(game.isShown(kGameScreen));
    // The counters are checked in play and not on the main page, because this is where a counter
    // left hidden would be missed.
    EXPECT_TRUE(game.isShown("Canvas/Level/Number"));
    EXPECT_TRUE(game.isShown("Canvas/Cash/Amount"));
}

TEST(MainRoad, ASwitchFlippedJustBeforeQuittingIsSavedByTheQuit) {
    GameHarness game;
    startUp(game);
    game.tap("Canvas/MainPageUI/Content/SettingButton");
    game.wait(0.5);
    game.tap("Canvas/SettingUI/Content/Panel/VibrationButton");
    // Nothing between the tap and this call saves the record, so the changed value found in the
    // store comes from the quit. The call returns here, which lets the test read the store
    // afterwards.
    app::QuitGame();
    const auto stored = engine::storage::SaveStore::load(game::texts::kSaveKey);
    ASSERT_TRUE(stored);
    EXPECT_FALSE((*stored)["setData"]["isShakeOn"].get<bool>());
    // Only the vibration switch was tapped, so the sound setting must be stored unchanged.
    EXPECT_TRUE((*stored)["setData"]["isSoundOn"].get<bool>());
}
