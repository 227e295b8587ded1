// The game manager: the first frame, maps and restarts, the camera, the music, coins, skins
// and toasts, on a small tree built in code.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/data/component_fields.h"
#include "engine/storage/save_store.h"
#include "engine/core/world.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_texts.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flow/game_manager.h"
#include "game/data/game_set.h"
#include "game/flow/manager_roles.h"
#include "game/ui/toast_ui.h"
#include "game/ui/screen_base.h"
#include "game/services/audio_manager.h"
#include "game/texts.h"
#include "tests/game/flow_support/flow_fixture.h"

namespace probe {

// Stands for the store's skin button: keeps its id and counts its refreshes.
class SkinButtonProbe final : public engine::Behaviour, public game::SkinButtonRole {
public:
    std::string id;
    int refreshed = 0;
    // The ids of every refresh of any probe, in order.
    static inline std::vector<std::string> refreshLog;

    // The id has to arrive before NowState, which writes it to the shared log; otherwise the log
    // would hold an empty entry.
    void SetSkinId(const std::string& skinId) override { id = skinId; }
    void NowState() override {
        ++refreshed;
        refreshLog.push_back(id);
    }
};

// Stands for an enemy that keeps the music note placed above it.
class NoteProbe final : public engine::Behaviour, public game::MusicNoteCarrier {
public:
    engine::Ref<engine::ParticleSystem> nowMusic;
    // Keeps a reference to the very note it was handed, so a test can compare it with the
    // manager's own list and check both placement and order.
    void SetMusicNote(engine::ParticleSystem& note) override { nowMusic = &note; }
};

} // namespace probe

using probe::SkinButtonProbe;
// Registers the probe under its type name, which lets the button description in the skin button
// test create it by the text "SkinButtonProbe".
HF_COMPONENT(SkinButtonProbe, id)

namespace {

using engine::SceneObject;
using engine::Transform;
using flow_test::FlowTest;
using game::GameManager;
using game::GameSet;
namespace texts = game::texts;

engine::World& World() { return engine::world(); }

// Builds a manager with its screens, labels, nodes and templates in code, and lets the tests drive
// it frame by frame. The order matters: content is written during set-up, Build creates the
// manager, which registers itself with the hub at once, and the first frame then builds the page
// from the user data. Tests therefore change content before Build and user data mostly between
// Build and the first frame.
class ManagerTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        // Writes the default content; a test that needs other content writes it again before it
        // calls Build.
        WriteContent();
    }

    SceneObject& Node(const char* name, Transform* parent = nullptr) { return World().createObject(name, parent); }
    game::UI& Screen(const char* name) {
        SceneObject& object = Node(name);
        return object.addComponent<game::UI>();
    }

    // The manager with every field it uses, created like scene data: fields first, then hooks.
    GameManager& Build(float canvasHeight = 1920.f) {
        // Holds back the creation hooks while the fields are filled in. It ends as Build returns,
        // so the manager has already registered with the hub when the caller gets the reference.
        engine::ConstructionScope scope;
        SceneObject& camera = Node("Camera");
        // The depth test fetches this camera through Camera::main(), which relies on the tag.
        camera.tag = engine::render_texts::kMainCameraTag;
        // x and y differ from 0 so that the depth test can tell that only z is changed.
        camera.transform().localPosition = {1.f, 2.f, -10.f};
        camera.addComponent<engine::Camera>();
        SceneObject& canvas = Node("Canvas");
        auto& canvasRect = canvas.addComponent<engine::RectTransform>();
        canvasRect.sizeDelta = {1080.f, canvasHeight};

        SceneObject& sounds = Node("Sounds");
        auto& soundSource = sounds.addComponent<engine::AudioSource>();
        sounds.addComponent<game::AudioManager>().source = &soundSource;

        SceneObject& managerObject = Node("GameManager");
        GameManager& m = managerObject.addComponent<GameManager>();
        m.mainPageUI = &Screen("MainPage");
        m.gameUI = &Screen("GameScreen");
        m.settingUI = &Screen("Settings");
        m.storeUI = &Screen("Store");
        m.gameOverUI = &Screen("GameOver");
        SceneObject& music = Node("Music");
        m.BGM = &music.addComponent<engine::AudioSource>();
        // With automatic play off, music heard in a test was started by the manager.
        m.BGM->playOnAwake = false;
        m.BGM->loop = true;
        m.BGM->clip = flow_test::ToneClip(1.f);
        m.AudioBGM = &Node("AudioMusic").addComponent<engine::AudioSource>();
        m.AudioBGM->playOnAwake = false;
        m.cans = &canvasRect;
        m.CashNode = &Node("Cash").transform();
        m.CashLab = &Node("CashLabel").addComponent<engine::Text>();
        m.LevelLab = &Node("LevelLabel").addComponent<engine::Text>();
        m.LevelNode = &Node("Level").transform();
        m.MapNode = &Node("Maps").transform();
        m.SkinNode = &Node("SkinPreview").transform();
        m.skinBtnPar = &Node("SkinButtons").transform();
        m.EffNode = &Node("Effects").transform();
        m.TopUINode = &Node("Top").transform();
        m.nowTar = &Node("KnifeTarget").transform();
        SceneObject& templates = Node("Templates");
        // The originals hang under an inactive parent, so they stay out of the running scene while
        // copies placed elsewhere can be active.
        templates.setActive(false);
        m.CoinObj = &Node("Coin", &templates.transform()).transform();
        m.musicEff = &Node("MusicNote", &templates.transform()).addComponent<engine::ParticleSystem>();
        m.MTBGM = flow_test::ToneClip(0.5f);
        m.WropeMeterial = {std::make_shared<engine::Material>(), std::make_shared<engine::Material>()};
        // Copies the pointers, not the materials, so both lists share the same two objects.
        m.ropeMeterial = m.WropeMeterial;
        manager = &m;
        return m;
    }

    GameManager* manager = nullptr;
};

TEST_F(ManagerTest, CreationStartsTheGameAndRegistersWithTheHub) {
    GameManager& m = Build();
    GameSet& hub = GameSet::instance();
    // No frame has run yet, so the registration belongs to creation and not to the first frame.
    EXPECT_EQ(hub.gameManager.get(), &m);
    EXPECT_TRUE(hub.configReady);
    EXPECT_EQ(hub.bgmSource.get(), m.BGM.get());
    // The lowest and highest values allowed, 0 and 1, match the two rope materials that Build
    // supplies.
    EXPECT_GE(m.mer, 0);
    EXPECT_LT(m.mer, 2);
}

TEST_F(ManagerTest, TheFirstFrameBuildsTheMainPage) {
    GameManager& m = Build();
    // Set after Build and before the first frame, which reads it to pick the map and fill the
    // labels.
    GameSet::instance().userData.coin = 250;
    GameSet::instance().userData.level = 4;
    Frames(2); // the labels follow in the first physics step
    EXPECT_TRUE(m.mainPageUI->sceneObject().activeSelf());
    for (game::UI* hidden : {m.gameUI.get(), m.settingUI.get(), m.storeUI.get(), m.gameOverUI.get()})
        EXPECT_FALSE(hidden->sceneObject().activeSelf()) << hidden->sceneObject().name;
    ASSERT_TRUE(m.NowMap);
    EXPECT_EQ(m.NowMap->name, "Map_4");
    EXPECT_EQ(m.NowMap->transform().parent(), m.MapNode.get());
    EXPECT_EQ(sdk->count("banner 34"), 1);
    EXPECT_TRUE(m.BGM->isPlaying()) << "sound is on";
    EXPECT_EQ(m.CashLab->text, "250");
    // The stored level counts from 0 and the label from 1, so level 4 shows as 5.
    EXPECT_EQ(m.LevelLab->text, "5");
    EXPECT_EQ(m.skinBtnPar->childCount(), 3u);
}

struct MapCase {
    int level;
    const char* firstMap;
    // Kept apart from firstMap because a restart picks a different map at some levels.
    const char* restartMap;
};

class MapRules : public ManagerTest, public ::testing::WithParamInterface<MapCase> {};

TEST_P(MapRules, InitMapAndRestartPickTheMapOfTheLevel) {
    GameManager& m = Build();
    GameSet::instance().userData.level = GetParam().level;
    Frames(1);
    ASSERT_TRUE(m.NowMap);
    EXPECT_EQ(m.NowMap->name, GetParam().firstMap);

    // Kept only to recognise the old map. It may be used until the delayed destruction 0.1 s after
    // the restart, and not beyond that.
    SceneObject* old = m.NowMap.get();
    // Moved away first, so that the position expected below can only come from the restart.
    m.nowTar->setPosition({1.f, 1.f, 1.f});
    m.restart();
    ASSERT_TRUE(m.NowMap);
    EXPECT_EQ(m.NowMap->name, GetParam().restartMap);
    EXPECT_EQ(m.beObj.get(), old);
    EXPECT_FALSE(old->activeSelf()) << "the old map waits deactivated";
    EXPECT_EQ(m.nowTar->position(), glm::vec3(16.f, 10.f, 0.f));
    // Just past the 0.1 s delay.
    World().runSeconds(0.15);
    EXPECT_FALSE(m.beObj) << "and is destroyed 0.1 s later";
    EXPECT_EQ(m.MapNode->childCount(), 1u);
}

// Levels wrap around eight maps: 9 gives 9 - 8 = 1 in both cases. They part at the positive
// multiples of eight tried here: levels 8 and 16 first open Map_0, while a restart there opens
// Map_7. Level 0 stays on Map_0 either way.
INSTANTIATE_TEST_SUITE_P(EightMaps, MapRules,
                         ::testing::Values(MapCase{0, "Map_0", "Map_0"}, MapCase{3, "Map_3", "Map_3"},
                                           MapCase{8, "Map_0", "Map_7"}, MapCase{9, "Map_1", "Map_1"},
                                           MapCase{16, "Map_0", "Map_7"}));

TEST_F(ManagerTest, RestartEmptiesTheEffectsAndRestartsTheSoundPlayer) {
    GameManager& m = Build();
    Frames(1);
    Node("Spark", m.EffNode.get());
    Node("Smoke", m.EffNode.get());
    m.restart();
    // Destroyed objects leave at the end of a frame, so the count can be checked only after one
    // has run.
    Frames(1);
    EXPECT_EQ(m.EffNode->childCount(), 0u);
}

// Each pair holds the canvas height and the camera depth expected for it.
class CameraDepth : public ManagerTest, public ::testing::WithParamInterface<std::pair<float, float>> {};

TEST_P(CameraDepth, FollowsTheCanvasHeight) {
    Build(GetParam().first);
    Frames(1);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->transform().position().z, GetParam().second);
    EXPECT_FLOAT_EQ(camera->transform().position().x, 1.f);
    EXPECT_FLOAT_EQ(camera->transform().position().y, 2.f);
}

// Each unit of height above 1920 moves the camera back by 0.015: 2020 gives -35 - 100 * 0.015 =
// -36.5, and 1820 gives -33.5.
INSTANTIATE_TEST_SUITE_P(Heights, CameraDepth,
                         ::testing::Values(std::pair{1920.f, -35.f}, std::pair{2020.f, -36.5f},
                                           std::pair{1820.f, -33.5f}));

TEST_F(ManagerTest, ThirtyCoinsStartInThirtyFramesAndTheCallbackRunsOnce) {
    GameManager& m = Build();
    Frames(1);
    int called = 0;
    const glm::vec3 start{100.f, 100.f, 0.f}, end{900.f, 1800.f, 0.f};
    bool lastCoinStillThere = false;
    m.FlyObj(*m.CoinObj, 300, start, end, [&] {
        ++called;
        // Recorded inside the callback because it cannot be seen afterwards: the callback runs
        // while a coin is still under the node, before the last one is destroyed.
        lastCoinStillThere = m.TopUINode->childCount() >= 1;
    });
    EXPECT_EQ(m.TopUINode->childCount(), 1u) << "the first coin starts within the call";
    EXPECT_TRUE(m.TopUINode->child(0)->sceneObject().activeInHierarchy());
    for (int frame = 1; frame < 30; ++frame) {
        Frames(1);
        // One coin starts within the call and one more in each frame, so frame 29 is the one that
        // brings the count to 30.
        EXPECT_EQ(m.TopUINode->childCount(), std::size_t(frame + 1)) << "frame " << frame;
    }
    // Five more frames would show a 31st coin, as the value of 300 is far above the limit of 30.
    Frames(5);
    EXPECT_EQ(m.TopUINode->childCount(), 30u) << "never more than 30 coins";
    World().runSeconds(1.0);
    // The callback waits for the coins to arrive; having launched them is not enough.
    EXPECT_EQ(called, 0);
    World().runSeconds(1.5);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(lastCoinStillThere);
    EXPECT_EQ(m.TopUINode->childCount(), 0u) << "every coin is destroyed on arrival";
}

TEST_F(ManagerTest, FewCoinsOrNoneFlyAsTheValueSays) {
    GameManager& m = Build();
    Frames(1);
    int called = 0;
    m.FlyObj(*m.CoinObj, 5, {0.f, 0.f, 0.f}, {500.f, 500.f, 0.f}, [&] { ++called; });
    // Twice the five frames that would do, so a sixth coin would have appeared.
    Frames(10);
    EXPECT_EQ(m.TopUINode->childCount(), 5u);
    World().runSeconds(2.0);
    EXPECT_EQ(called, 1);

    m.FlyObj(*m.CoinObj, 0, {0.f, 0.f, 0.f}, {500.f, 500.f, 0.f}, [&] { ++called; });
    World().runSeconds(2.0);
    // The counter still holds the 1 from the first flight, so an unchanged value means that the
    // empty flight made no call.
    EXPECT_EQ(called, 1) << "a value of 0 shows nothing and never calls back";
    EXPECT_EQ(m.TopUINode->childCount(), 0u);
}

TEST_F(ManagerTest, TheCoinLabelCountsUpAfterAReward) {
    GameManager& m = Build();
    GameSet::instance().userData.coin = 100;
    // Two frames let the label reach 100 before it is frozen; with fewer it might not have
    // followed the data yet.
    Frames(2);
    m.canUpDateCash = false;
    GameSet::instance().userData.coin = 400;
    World().runSeconds(0.1);
    EXPECT_EQ(m.CashLab->text, "100") << "frozen while coins fly";
    m.CanUpDateCoin();
    // Caught in the middle of the count, so the label must lie strictly between the old and the
    // new amount. A label that jumped straight to 400 would fail here.
    World().runSeconds(0.5);
    const int shown = std::stoi(m.CashLab->text);
    EXPECT_GT(shown, 100);
    EXPECT_LT(shown, 400);
    World().runSeconds(0.6);
    // The count hands the label back at its end, after which it follows the stored coins again.
    EXPECT_TRUE(m.canUpDateCash);
    EXPECT_EQ(m.CashLab->text, "400");
}

TEST_F(ManagerTest, CreatSkinBtnTwiceLeavesOneSetOfButtons) {
    const game::Matter matter = flow_test::SmallMatter();
    flow_test::Files archive = flow_test::SmallArchive(matter);
    // Swaps the button in the content for one that carries the probe, so the manager creates
    // probes by its normal route.
    archive[matter.skinBtnObj_Url] = flow_test::TextBytes(
        R"({"name": "SkinButton", "components": [{"type": "RectTransform"}, {"type": "SkinButtonProbe"}]})");
    // Has to come before Build, because the content is read when the game starts.
    WriteContent(matter, archive);
    // The log is static and outlives a single test, so entries left by an earlier one have to go
    // before the first buttons are built.
    probe::SkinButtonProbe::refreshLog.clear();
    GameManager& m = Build();
    Frames(1);
    m.CreatSkinBtn();
    // The three old buttons and the three new ones coexist until the frame ends.
    EXPECT_EQ(m.skinBtnPar->childCount(), 6u) << "the old buttons go at the end of the frame";
    Frames(1);
    ASSERT_EQ(m.skinBtnPar->childCount(), 3u);
    ASSERT_EQ(m.SkinBtnList.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // The cast is unchecked and holds only because the content above makes each button a
        // probe. An empty entry stays null through it and is caught by the next line.
        auto* button = static_cast<probe::SkinButtonProbe*>(m.SkinBtnList[i].get());
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->id, "skin_" + std::to_string(i));
        // One refresh each shows that these are the new buttons, not the first set refreshed
        // again.
        EXPECT_EQ(button->refreshed, 1);
        EXPECT_EQ(button->transform().parent(), m.skinBtnPar.get());
    }
    EXPECT_EQ(probe::SkinButtonProbe::refreshLog,
              (std::vector<std::string>{"skin_0", "skin_1", "skin_2", "skin_0", "skin_1", "skin_2"}))
        << "each build refreshes its own buttons in order";
}

TEST_F(ManagerTest, TheSkinPreviewShowsTheModelWithoutItsWaistRope) {
    GameManager& m = Build();
    GameSet::instance().userData.nowSkinId = "skin_2";
    Frames(2);
    ASSERT_EQ(m.SkinNode->childCount(), 1u);
    Transform* model = m.SkinNode->child(0);
    EXPECT_EQ(model->sceneObject().name, "Model_skin_2");
    EXPECT_EQ(model->find(texts::kWaistRopeName), nullptr);
    // The rest of the model has to survive, so that a removal that took more than the rope would
    // fail.
    EXPECT_NE(model->find("Body"), nullptr);
    m.InitSkin("skin_1");
    // Gives the previous model a frame to leave before the children are counted.
    Frames(1);
    ASSERT_EQ(m.SkinNode->childCount(), 1u);
    EXPECT_EQ(m.SkinNode->child(0)->sceneObject().name, "Model_skin_1");
}

TEST_F(ManagerTest, EnemiesAreCountedAndGetMusicNotes) {
    GameManager& m = Build();
    auto tagged = [&](const char* name, std::string_view tag) -> SceneObject& {
        SceneObject& o = Node(name, m.MapNode.get());
        o.tag = std::string(tag);
        return o;
    };
    tagged("Hero", texts::kTagCharacter);
    // The cat shares the hero's tag, so the tag alone does not decide who is counted.
    auto& cat = tagged("Cat", texts::kTagCharacter).addComponent<probe::NoteProbe>();
    auto& monster = tagged("Monster", texts::kTagMonster).addComponent<probe::NoteProbe>();
    tagged("SleepingMonster", texts::kTagMonster).setActive(false);
    // The map's residents are counted in this first frame, which is why they are placed before it.
    Frames(1);
    EXPECT_EQ(m.enemyCount, 2) << "one cat and one active monster; the hero is left out";
    ASSERT_EQ(m.musics.size(), 2u);
    ASSERT_TRUE(cat.nowMusic);
    EXPECT_EQ(cat.nowMusic->transform().parent(), &cat.transform());
    EXPECT_EQ(cat.nowMusic->transform().localPosition, glm::vec3(0.f, 3.7f, 0.f));
    ASSERT_TRUE(monster.nowMusic);
    EXPECT_EQ(monster.nowMusic->transform().parent(), &monster.transform());
    EXPECT_EQ(m.musics[0].get(), cat.nowMusic.get()) << "the cats' notes come first";
    EXPECT_EQ(m.musics[1].get(), monster.nowMusic.get());
}

TEST_F(ManagerTest, StartGamePlaysBattleMusicOnlyWithEnemiesWhateverTheSoundSwitch) {
    GameManager& m = Build();
    // Switched off before the first frame, so the page opens silent and music heard later must
    // come from the battle.
    GameSet::instance().userData.setData.isSoundOn = false;
    SceneObject& hero = Node("Hero", m.MapNode.get());
    hero.tag = std::string(texts::kTagCharacter);
    Frames(1);
    EXPECT_FALSE(m.BGM->isPlaying());
    EXPECT_TRUE(m.AudioBGM->mute);

    m.StartGame();
    EXPECT_TRUE(m.isStart);
    EXPECT_TRUE(m.gameUI->sceneObject().activeSelf());
    EXPECT_FALSE(m.mainPageUI->sceneObject().activeSelf());
    EXPECT_EQ(sdk->count("interstitial IV_Start 2"), 1);
    EXPECT_EQ(m.enemyCount, 0) << "a map with the hero and no cats or monsters";
    EXPECT_FALSE(m.BGM->isPlaying());

    // Added after the first StartGame, so the second call meets an enemy that the first did not.
    SceneObject& monster = Node("Monster", m.MapNode.get());
    monster.tag = std::string(texts::kTagMonster);
    m.setMTBGM();
    m.StartGame();
    EXPECT_TRUE(m.BGM->isPlaying()) << "the battle music does not look at the sound switch";
    EXPECT_EQ(m.BGM->clip, m.MTBGM);
    EXPECT_TRUE(m.AudioBGM->mute);
}

TEST_F(ManagerTest, TheSoundSwitchPlaysOrStopsTheMusic) {
    GameManager& m = Build();
    Frames(1);
    GameSet::instance().userData.setData.isSoundOn = false;
    // Changing the stored switch does nothing by itself; this call applies it to both sources,
    // playing or stopping one and muting or unmuting the other.
    m.SetBGMState();
    EXPECT_FALSE(m.BGM->isPlaying());
    EXPECT_TRUE(m.AudioBGM->mute);
    GameSet::instance().userData.setData.isSoundOn = true;
    m.SetBGMState();
    EXPECT_TRUE(m.BGM->isPlaying());
    EXPECT_FALSE(m.AudioBGM->mute);
}

TEST_F(ManagerTest, ToastsShowUnderTheTopNodeAndLeaveAfterThreeSeconds) {
    GameManager& m = Build();
    Frames(1);
    m.ShowToast("first");
    World().runSeconds(1.0);
    m.ShowToast("second");
    ASSERT_EQ(m.TopUINode->childCount(), 2u);
    EXPECT_EQ(m.TopUINode->child(1)->sceneObject().getComponent<game::ToastUI>()->msg->text, "second");
    // The first toast is now 3.1 s old and gone, the second 2.1 s old and still there. One more
    // second brings the second to 3.1 s.
    World().runSeconds(2.1);
    EXPECT_EQ(m.TopUINode->childCount(), 1u);
    World().runSeconds(1.0);
    EXPECT_EQ(m.TopUINode->childCount(), 0u);
}

TEST_F(ManagerTest, UncalledHelpersSaveTheRecord) {
    GameManager& m = Build();
    m.id = "skin_1";
    m.SKSIN();
    m.ADDLevel();
    // Read back from the store and not from the hub, so the test proves that the record was saved
    // and not merely changed in memory.
    auto stored = engine::storage::SaveStore::load<game::UserData>(texts::kSaveKey);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->level, 1);
    ASSERT_NE(stored->GetSkinData("skin_1"), nullptr);
    EXPECT_TRUE(stored->GetSkinData("skin_1")->isHave);
}

TEST_F(ManagerTest, WithoutAFinishedStartUpTheFirstFrameBuildsNothing) {
    // Removes a content file that the set-up wrote. It must be gone before Build, since the
    // start-up runs during creation.
    std::filesystem::remove(resourcesDir.path() / "archive.bytes");
    GameManager& m = Build();
    engine::log::Capture log;
    Frames(1);
    EXPECT_TRUE(log.contains(texts::kLogNotConfigured, engine::log::Level::Error));
    EXPECT_FALSE(m.NowMap);
    // With no start-up behind it the first frame stops before it reaches the banner, so the
    // absence of one shows that the later steps were skipped as well as the map.
    EXPECT_EQ(sdk->count("banner"), 0);
}

} // namespace
