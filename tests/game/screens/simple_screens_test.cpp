// The simple screens and widgets: toasts, the settings switches, the main page's buttons, the
// language picture, the button press animation and the animation-event relay.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/core/type_registry.h"
#include "engine/storage/save_store.h"
#include "engine/ui/text.h"
#include "game/flow/game_manager.h"
#include "game/screens/anim_event_relay.h"
#include "game/screens/language_picture.h"
#include "game/screens/main_page_ui.h"
#include "game/screens/setting_ui.h"
#include "game/ui/toast_ui.h"
#include "game/screens/button_press_anim.h"
#include "game/texts.h"
#include "screens_fixture.h"

namespace gamescreens {
namespace {

using testing::ElementsAre;

// The scene's manager, on an inactive object so that none of its own hooks run: the screens
// only read its nodes and call its operations.
game::GameManager& makeManager() {
    auto& o = engine::world().createObject("GameManager");
    // The object goes inactive before the component is added; in the opposite order the manager
    // would spend a moment on an active object and its hooks could run.
    o.setActive(false);
    game::GameManager& manager = o.addComponent<game::GameManager>();
    game::GameSet::instance().gameManager = &manager;
    return manager;
}

// ---------------------------------------------------------------- toasts

class ToastTest : public ScreensTest {
protected:
    // Builds a toast in the common screen shape and adds a text label under its content root. msg
    // has to be set before ShowUI, which writes the message into that label.
    game::ToastUI& makeToast() {
        auto& toast = makeScreen<game::ToastUI>("Toast");
        auto& label = makeNode("Message", &toast.allUI->sceneObject());
        label.addComponent<engine::RectTransform>();
        toast.msg = &label.addComponent<engine::Text>();
        return toast;
    }
};

TEST_F(ToastTest, AToastShowsItsMessageWithItsSoundAndIsDestroyed3SecondsLater) {
    game::ToastUI& toast = makeToast();
    // The Ref turns false once the toast is destroyed, so it can still be tested after the last
    // frame, when the plain reference above would dangle.
    engine::Ref<game::ToastUI> ref = toast;
    toast.ShowUI("Not enough coins");
    EXPECT_EQ(toast.msg->text, "Not enough coins");
    EXPECT_EQ(played(kToast), 1);
    EXPECT_TRUE(toast.sceneObject().activeSelf());
    EXPECT_EQ(toast.allUI->localScale, glm::vec3(0.f)); // popping in

    // 3 s less one frame is 2.96875 s, or 95 frames of 1/32 s. The toast must survive these, and
    // the 96th frame, which reaches exactly 3 s, must destroy it.
    seconds(3 - kFrame);
    ASSERT_TRUE(ref);
    frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(ToastTest, TwoToastsLiveSideBySideAndEachEndsByItsOwnClock) {
    engine::Ref<game::ToastUI> first = makeToast();
    first->ShowUI("first");
    seconds(1);
    engine::Ref<game::ToastUI> second = makeToast();
    second->ShowUI("second");
    EXPECT_EQ(played(kToast), 2);

    // The first toast is now 3 s old and the second 2 s, so only the first may be gone. One more
    // second brings the second to its own 3 s.
    seconds(2);
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->msg->text, "second");
    seconds(1);
    EXPECT_FALSE(second);
}

TEST_F(ToastTest, AHiddenToastDropsItsPendingDestruction) {
    engine::Ref<game::ToastUI> toast = makeToast();
    toast->ShowUI("hidden");
    toast->HideUI();
    // Four seconds is 128 frames, well past the 3 s lifetime. A destruction still pending after
    // HideUI would have cleared the Ref by then; the object stays, merely inactive.
    seconds(4);
    EXPECT_TRUE(toast);
}

// ---------------------------------------------------------------- settings

class SettingsTest : public ScreensTest {
protected:
    void SetUp() override {
        // The base SetUp has to come first: it resets the global state, so a screen or manager
        // created earlier would not outlast it.
        ScreensTest::SetUp();
        settings = &makeScreen<game::SettingUI>("Settings");
        settings->sceneObject().setActive(false);
        // Each pair joins a node field of the screen, as a pointer to member, with the name of the
        // node made for it. The nodes sit under the content root, and their own active flags tell
        // which side of a switch is shown.
        for (auto [field, name] : {std::pair{&game::SettingUI::audioOnNode, "AudioOn"},
                                   std::pair{&game::SettingUI::audioOffNode, "AudioOff"},
                                   std::pair{&game::SettingUI::shakeOnNode, "ShakeOn"},
                                   std::pair{&game::SettingUI::shakeOffNode, "ShakeOff"}})
            settings->*field = &makeNode(name, &settings->allUI->sceneObject()).transform();
        manager = &makeManager();
        manager->LevelNode = &makeNode("LevelNode").transform();
        manager->CashNode = &makeNode("CashNode").transform();
        auto& music = makeNode("Music").addComponent<engine::AudioSource>();
        // The music does not start by itself, so when a test finds it playing, the screen's click
        // handler has started it.
        music.playOnAwake = false;
        music.loop = true;
        music.clip = test_audio::clipOfLength("music", 10);
        manager->BGM = &music;
    }
    static bool shown(const engine::Ref<engine::Transform>& node) { return node->sceneObject().activeSelf(); }
    // Counts the vibration requests since the fixture's log capture began. No Java VM is found in
    // this program, so a request shows up as a failed call carrying its method name. The count is
    // cumulative: compare it before and after a step rather than expect it to restart.
    int shakes() const {
        int count = 0;
        for (const auto& r : sdkRequests()) count += r == sdk::texts::java::kShake;
        return count;
    }
    // Returns a reference into the hub's user data, so a test can set the switches the screen will
    // read as well as check those it has changed.
    game::SetData& switches() { return hub().userData.setData; }

    game::SettingUI* settings = nullptr;
    game::GameManager* manager = nullptr;
};

TEST_F(SettingsTest, ShowingMarksTheSwitchesAndHidesTheLevelAndCoinNodes) {
    // One switch is off and the other on, so a screen that mixed up the two pairs of nodes, or
    // marked both pairs alike, would fail.
    switches() = {.isSoundOn = false, .isShakeOn = true};
    settings->ShowUI();
    EXPECT_TRUE(settings->sceneObject().activeSelf());
    EXPECT_FALSE(shown(settings->audioOnNode));
    EXPECT_TRUE(shown(settings->audioOffNode));
    EXPECT_TRUE(shown(settings->shakeOnNode));
    EXPECT_FALSE(shown(settings->shakeOffNode));
    EXPECT_FALSE(shown(manager->LevelNode));
    EXPECT_FALSE(shown(manager->CashNode));
}

TEST_F(SettingsTest, TurningSoundOffClicksAndTurningItOnIsSilent) {
    settings->ShowUI();
    ASSERT_TRUE(switches().isSoundOn);

    settings->ChangeAudioClick();
    EXPECT_FALSE(switches().isSoundOn);
    EXPECT_EQ(played(kClick), 1); // read before the flip
    EXPECT_TRUE(shown(settings->audioOffNode));
    EXPECT_FALSE(shown(settings->audioOnNode));
    EXPECT_FALSE(manager->BGM->isPlaying());

    // The switch still reads off when the click sound is asked for, so the count stays at 1; the
    // flip then brings the music in.
    settings->ChangeAudioClick();
    EXPECT_TRUE(switches().isSoundOn);
    EXPECT_EQ(played(kClick), 1);
    EXPECT_TRUE(shown(settings->audioOnNode));
    EXPECT_TRUE(manager->BGM->isPlaying());
}

TEST_F(SettingsTest, TurningVibrationOffVibratesAndTurningItOnDoesNot) {
    settings->ShowUI();
    ASSERT_TRUE(switches().isShakeOn);

    // Vibration follows the same order as sound: the request is decided by the old value, then the
    // switch flips. The first click therefore adds one request and the second, starting from off,
    // adds none.
    settings->ChangeShakeClick();
    EXPECT_FALSE(switches().isShakeOn);
    EXPECT_EQ(shakes(), 1);
    EXPECT_TRUE(shown(settings->shakeOffNode));

    settings->ChangeShakeClick();
    EXPECT_TRUE(switches().isShakeOn);
    EXPECT_EQ(shakes(), 1);
    EXPECT_TRUE(shown(settings->shakeOnNode));
    EXPECT_EQ(played(kClick), 2); // sound stays on throughout
}

TEST_F(SettingsTest, FlippedSwitchesAreNotSavedByTheScreen) {
    hub().SaveUserData(); // both switches on
    // Both clicks change only the copy in memory. The load below reads the store, which holds the
    // values saved a line earlier, so a save inside either handler would turn up there as false.
    settings->ChangeAudioClick();
    settings->ChangeShakeClick();
    const auto stored = engine::storage::SaveStore::load<game::UserData>(game::texts::kSaveKey);
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE(stored->setData.isSoundOn);
    EXPECT_TRUE(stored->setData.isShakeOn);
}

TEST_F(SettingsTest, ThePolicyButtonClicksAndAsksTheSdk) {
    settings->InFoClick();
    EXPECT_EQ(played(kClick), 1);
    // Contains is used instead of an exact list because other requests, such as those made while
    // the SDK starts, may be in the log too.
    EXPECT_THAT(sdkRequests(), testing::Contains(std::string(sdk::texts::java::kOpenPolicyPop)));
}

// ---------------------------------------------------------------- main page

TEST_F(ScreensTest, TheStoreOpensOverTheMainPageAndHidesTheLevelNode) {
    game::GameManager& manager = makeManager();
    auto& mainPage = makeScreen<game::MainPageUI>("MainPage");
    auto& store = makeScreen<game::UI>("Store");
    store.sceneObject().setActive(false);
    manager.mainPageUI = &mainPage;
    manager.storeUI = &store;
    manager.LevelNode = &makeNode("LevelNode").transform();

    mainPage.OpenStoreClick();
    EXPECT_EQ(played(kClick), 1);
    EXPECT_TRUE(store.sceneObject().activeSelf());
    // The store lies on top, so the main page stays active beneath it; the settings button in the
    // next test hides the page instead.
    EXPECT_TRUE(mainPage.sceneObject().activeSelf());
    EXPECT_FALSE(manager.LevelNode->sceneObject().activeSelf());
}

TEST_F(ScreensTest, TheSettingsButtonHidesEveryScreenAndShowsTheSettings) {
    game::GameManager& manager = makeManager();
    auto& mainPage = makeScreen<game::MainPageUI>("MainPage");
    auto& gameScreen = makeScreen<game::UI>("Game");
    auto& settings = makeScreen<game::SettingUI>("Settings");
    settings.sceneObject().setActive(false);
    manager.mainPageUI = &mainPage;
    manager.gameUI = &gameScreen;
    manager.settingUI = &settings;

    mainPage.OpenSettingClick();
    EXPECT_EQ(played(kClick), 1);
    EXPECT_FALSE(mainPage.sceneObject().activeSelf());
    EXPECT_FALSE(gameScreen.sceneObject().activeSelf());
    EXPECT_TRUE(settings.sceneObject().activeSelf());
    // The zero scale shows that the settings came up through ShowUI and its pop-in, not by a bare
    // activation of the object.
    EXPECT_EQ(settings.allUI->localScale, glm::vec3(0.f)); // popping in
}

TEST_F(ScreensTest, ScreenOperationsAreReachableByNameForButtons) {
    auto& settings = makeScreen<game::SettingUI>("Settings");
    // Buttons find these operations by string, so renaming a method without keeping its registered
    // name breaks them at run time and not at compile time. This list is what catches it.
    for (const char* op : {"ShowUI", "CloseMe", "HideUI", "ChangeAudioClick", "ChangeShakeClick", "InFoClick"})
        EXPECT_NE(engine::TypeRegistry::find(typeid(game::SettingUI))->operation(op), nullptr) << op;
    for (const char* op : {"ShowUI", "CloseMe", "HideUI", "StartGameClick", "OpenStoreClick", "OpenSettingClick"})
        EXPECT_NE(engine::TypeRegistry::find(typeid(game::MainPageUI))->operation(op), nullptr) << op;
    // Finding an operation is not enough: this one is also run by name, on a screen that starts
    // active, so its effect can be seen.
    ASSERT_TRUE(engine::callOperation(settings, "HideUI"));
    EXPECT_FALSE(settings.sceneObject().activeSelf());
}

// ---------------------------------------------------------------- language picture

TEST_F(ScreensTest, TheLanguagePictureFollowsTheLanguageAtItsNativeSize) {
    engine::l10n::Localization::instance().load(
        nlohmann::json::parse(R"({"languages": ["Chinese", "English"],
                                  "terms": {"LanguageName": {"Chinese": "CN", "English": "EN"}}})"),
        "test terms");
    // The two pictures differ in size, 40 x 20 and 64 x 32, so the rectangle's size alone tells
    // which was applied. Each buffer holds four bytes per pixel, 3200 and 8192 in all.
    auto cn = std::make_shared<engine::assets::Sprite>("cn", 40, 20, std::vector<std::uint8_t>(40 * 20 * 4));
    auto en = std::make_shared<engine::assets::Sprite>("en", 64, 32, std::vector<std::uint8_t>(64 * 32 * 4));
    struct Case {
        const char* language;
        std::shared_ptr<engine::assets::Sprite> picture;
    };
    for (const Case& c : {Case{"Chinese", cn}, Case{"English", en}}) {
        SCOPED_TRACE(c.language);
        // The language is chosen before the component exists, and each pass uses a new object, so
        // the result cannot be left over from the previous language.
        ASSERT_TRUE(engine::l10n::Localization::instance().setLanguage(c.language));
        auto& o = makeNode(std::string("Picture ") + c.language);
        auto& rect = o.addComponent<engine::RectTransform>();
        o.addComponent<engine::Image>();
        auto& picture = o.addComponent<game::LangIma>();
        picture.CNIma = cn;
        picture.ENIma = en;
        // One frame lets the component find the Image beside it, which the test never assigns,
        // then pick the sprite and resize the rectangle to it.
        frames(1);
        EXPECT_EQ(picture.image.get(), o.getComponent<engine::Image>());
        EXPECT_EQ(picture.image->sprite, c.picture);
        EXPECT_EQ(rect.sizeDelta, glm::vec2(c.picture->width(), c.picture->height()));
    }
}

// ---------------------------------------------------------------- press animation and relay

TEST_F(ScreensTest, APressedButtonSetsThePressTriggerAndItsReleaseTheReleaseTrigger) {
    auto& canvas = makeCanvas();
    auto& button = makeNode("Button", &canvas);
    auto& rect = button.addComponent<engine::RectTransform>();
    // The button is made as large as a 1080 x 1920 screen so that the pointer position used below,
    // (500, 900), falls inside it.
    rect.sizeDelta = {1080, 1920};
    button.addComponent<engine::Image>();
    auto& animator = button.addComponent<engine::Animator>();
    auto& press = button.addComponent<game::UI_anim_Bt>();
    frames(1);
    EXPECT_EQ(press.animator.get(), &animator);
    EXPECT_FLOAT_EQ(press.OverTime, 0.25f);

    // Injected pointer events are handled by the next frame, hence one frame after each. The
    // release trigger is checked before the pointer goes up, to show that pressing alone does not
    // set it.
    in().injectPointerDown({500, 900});
    frames(1);
    EXPECT_TRUE(animator.isTriggerSet(game::texts::kButtonPressTrigger));
    EXPECT_FALSE(animator.isTriggerSet(game::texts::kButtonReleaseTrigger));
    in().injectPointerUp({500, 900});
    frames(1);
    EXPECT_TRUE(animator.isTriggerSet(game::texts::kButtonReleaseTrigger));
}

TEST_F(ScreensTest, TheAnimationRelayRunsItsCallbackWhenSet) {
    auto& relay = makeNode("Relay").addComponent<game::aniState>();
    relay.Call(); // nothing set: nothing happens
    int calls = 0;
    relay.AniCall = [&] { ++calls; };
    // The second call goes through the operation's name instead of the method. The count is
    // exactly 1 because the earlier call had no callback to run.
    ASSERT_TRUE(engine::callOperation(relay, "Call"));
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace gamescreens
