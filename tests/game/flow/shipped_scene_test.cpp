// The game as it ships: the game scene, the configuration asset and the archive that the
// content build wrote, started headless the way the app starts it.
#include <gtest/gtest.h>

#include "app/game_boot.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/camera/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/flow/game_manager.h"
#include "game/data/game_set.h"
#include "game/services/resource_manager.h"
#include "game/texts.h"
#include "tests/game/flow_support/flow_fixture.h"

namespace {

using flow_test::FlowTest;
using game::GameSet;

// Boots the real game through app::BootGame on the built resources instead of the small content
// other tests write. One test follows the boot until the loading screen goes and compares the
// scene with the configuration, one loads every listed asset by its type, and one presses the
// start button. Objects are looked up by their scene path, so renaming or moving one in the scene
// breaks these tests.
class ShippedScene : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        // This comes after the base SetUp, so that the built directory is the root in force when
        // the game boots.
        engine::assets::Resources::setResourcesRoot(HF_BUILT_RESOURCES_DIR);
    }

    static engine::SceneObject& Find(const char* path) {
        // The search has to reach inactive objects too, because the tests ask for screens that are
        // expected to be hidden.
        engine::SceneObject* found = engine::world().find(path, true);
        if (!found) ADD_FAILURE() << "no object " << path;
        return *found;
    }
    // A screen counts as shown only if its parents are active as well.
    static bool Shown(const char* path) { return Find(path).activeInHierarchy(); }
};

TEST_F(ShippedScene, BootsWithoutErrorsAndShowsTheMainPage) {
    engine::log::Capture log;
    ASSERT_TRUE(app::BootGame());
    GameSet& hub = GameSet::instance();
    ASSERT_TRUE(hub.configReady);
    // At least the eight maps the level flow needs, in order.
    ASSERT_GE(hub.matter->allMap_Url.size(), 8u);
    // Position and file name must agree: index 3 has to be "maps/map_3.json". A swapped pair would
    // pass a check of the size alone.
    for (std::size_t i = 0; i < hub.matter->allMap_Url.size(); ++i)
        EXPECT_EQ(hub.matter->allMap_Url[i], "maps/map_" + std::to_string(i) + ".json");
    EXPECT_TRUE(Shown("Canvas/LoadingUI"));
    Frames(2);
    EXPECT_TRUE(Shown("Canvas/MainPageUI"));
    for (const char* hidden : {"Canvas/GameUI", "Canvas/SettingUI", "Canvas/StoreUI", "Canvas/GameOverUI"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    // The main page is already active beneath the loading screen, which goes about 0.6 seconds
    // later.
    EXPECT_TRUE(Shown("Canvas/LoadingUI")) << "until the bar has arrived";
    engine::world().runSeconds(0.6);
    EXPECT_FALSE(Shown("Canvas/LoadingUI"));

    game::GameManager* manager = hub.gameManager.get();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->NowMap);
    EXPECT_EQ(manager->NowMap->name, "Map_0");
    EXPECT_EQ(manager->skinBtnPar->childCount(), hub.matter->allSkin.size());
    EXPECT_EQ(manager->SkinBtnList.size(), hub.matter->allSkin.size()) << "each button carries its component";
    ASSERT_EQ(manager->SkinNode->childCount(), 1u);
    // The model on show has no waist rope node although each skin template must have one, as the
    // archive test checks. The node is therefore missing from the displayed copy only.
    EXPECT_EQ(manager->SkinNode->child(0)->find(game::texts::kWaistRopeName), nullptr);
    EXPECT_FLOAT_EQ(engine::Camera::main()->transform().position().z, -35.f) << "a 1080 x 1920 screen";
    EXPECT_EQ(Find("Canvas/Cash/Amount").getComponent<engine::Text>()->text, "0");
    // The record counts levels from 0 and the label from 1, so a fresh record shows "1" next to
    // "0" coins.
    EXPECT_EQ(Find("Canvas/Level/Number").getComponent<engine::Text>()->text, "1");
    EXPECT_EQ(sdk->count("banner 34"), 1);
    EXPECT_EQ(hub.userData.skinList.size(), hub.matter->allSkin.size());

    // The capture was opened before the boot, so this covers errors from start-up, the first
    // frames and the end of loading.
    for (const auto& line : log.lines())
        EXPECT_NE(line.level, engine::log::Level::Error) << line.text;
}

TEST_F(ShippedScene, EveryConfiguredPathIsInTheArchiveWithItsType) {
    ASSERT_TRUE(app::BootGame());
    const game::Matter& m = *GameSet::instance().matter;
    auto& archive = *GameSet::instance().assetBundle;
    std::vector<std::string> sounds{m.CloseBtnAudio_Url, m.BtnAudio_Url, m.ToastAudio_Url, m.addCashAudio_Url,
                                    m.luodiAudio_Url, m.DeadAudio_Url, m.BloodPAudio_Url, m.zadaoAudio_Url,
                                    m.BoomAudio_Url, m.ShootAudio_Url, m.PaoAudio_Url, m.GWwalkAudio_Url,
                                    m.GWattAudio_Url, m.GWdeadAudio_Url, m.tanAudio_Url, m.playWalkAudio_Url,
                                    m.WinAudio_Url, m.cutAudio_Url, m.catWalkAudio_Url, m.catDeadAudio_Url,
                                    m.muzhuangAudio_Url};
    sounds.insert(sounds.end(), m.shengziduanAudio_Url.begin(), m.shengziduanAudio_Url.end());
    EXPECT_GE(m.shengziduanAudio_Url.size(), 2u);
    // Loading by type also catches a path that exists but holds another kind of asset.
    for (const auto& path : sounds) EXPECT_TRUE(archive.load<engine::assets::AudioClip>(path)) << path;
    std::vector<std::string> templates{m.skinBtnObj_Url, m.ropeSolver_Url, m.toastUI_Url, m.FlyCash_Url};
    // Maps are loaded as scene objects like the other templates, so they join the same list.
    templates.insert(templates.end(), m.allMap_Url.begin(), m.allMap_Url.end());
    for (const auto& skin : m.allSkin) {
        templates.push_back(skin.skin_Url);
        EXPECT_TRUE(archive.load<engine::assets::Sprite>(skin.skinImg_Url)) << skin.skinImg_Url;
    }
    for (const auto& path : templates)
        EXPECT_TRUE(game::ResourceManager::Instance().LoadRes<engine::SceneObject>(path)) << path;
    for (std::size_t i = 0; i < m.allSkin.size(); ++i) {
        // The number in an ID is the skin's position: the third entry must be the prefix followed
        // by 2.
        EXPECT_EQ(m.allSkin[i].ID, std::string(game::texts::kSkinIdPrefix) + std::to_string(i));
        auto* model = game::ResourceManager::Instance().LoadRes<engine::SceneObject>(m.allSkin[i].skin_Url);
        ASSERT_NE(model, nullptr);
        EXPECT_NE(model->transform().find(game::texts::kWaistRopeName), nullptr) << m.allSkin[i].skin_Url;
    }
    // A fresh record wears the default skin, so its ID must resolve in the shipped configuration.
    EXPECT_NE(m.GetSkinConfig(std::string(game::texts::kDefaultSkinId)), nullptr);
}

TEST_F(ShippedScene, StartEntersPlayAndReportsTheLevel) {
    ASSERT_TRUE(app::BootGame());
    // Long enough for the bar to arrive, so the loading screen is gone before the button is
    // pressed.
    engine::world().runSeconds(0.7);
    // Requests made during the boot are dropped, so the counts below belong to the click alone.
    sdk->calls.clear();
    auto* start = Find("Canvas/MainPageUI/Content/StartButton").getComponent<engine::Button>();
    ASSERT_NE(start, nullptr);
    start->click();
    Frames(1);
    EXPECT_TRUE(Shown("Canvas/GameUI"));
    EXPECT_FALSE(Shown("Canvas/MainPageUI"));
    EXPECT_TRUE(Shown("KnifeTarget"));
    EXPECT_TRUE(GameSet::instance().gameManager->isStart);
    // The report uses the level number as shown to the player, so level 0 of the record is sent as
    // 1.
    EXPECT_EQ(sdk->count("levelStart 1"), 1);
    EXPECT_EQ(sdk->count("interstitial IV_Start 2"), 1);
    // The record's counter is not touched by clearing the calls; a value of 1 shows that the boot
    // itself asked for no interstitial.
    EXPECT_EQ(GameSet::instance().userData.interstitialCount, 1);
}

} // namespace
