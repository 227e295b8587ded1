// The SDK's sample screen as a player meets it: its scene from the built resources, each button
// clicked through the canvas, the line it writes, and what reaches the SDK stand-in.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/scene_loader.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "sdk/callbacks/parked_callbacks.h"
#include "sdk/common/static_other_config.h"
#include "tests/sdk/jvm_test_support.h"

namespace {

class DemoScreenTest : public sdk_test::JvmSdkTest {
protected:
    // The base fixture is set up first, since the steps here use the world. If the scene can't be
    // read, the fatal assertion ends SetUp and GoogleTest skips the test body, so no test runs
    // against an empty canvas.
    void SetUp() override {
        JvmSdkTest::SetUp();
        engine::assets::Resources::setResourcesRoot(HF_BUILT_RESOURCES_DIR);
        // The returned system is not used. The call is made for its effect, before the scene with
        // its canvas is loaded.
        engine::world().system<engine::EventSystem>();
        auto scene = engine::assets::Resources::loadJson("scenes/SdkDemo.json");
        ASSERT_TRUE(scene);
        engine::data::loadScene(*scene, "scenes/SdkDemo.json");
        // One round is not enough: an answer from the SDK's threads runs in the frame after it
        // arrives, and what runs there may ask for more. The later rounds let the answers to the
        // start's requests run before a test looks.
        SettleAndFrame(); // the first frame starts the screen
        SettleAndFrame();
        SettleAndFrame();
    }
    // The base goes first, while the resources root is still the one the scene was loaded with.
    // The root is set through a static function and is not part of the fixture, so it is put back
    // here for tests that run later in the same process.
    void TearDown() override {
        JvmSdkTest::TearDown();
        engine::assets::Resources::setResourcesRoot({});
    }

    // Presses the button as a pointer would, at the centre of its rectangle, instead of calling
    // its handler, so layout and hit testing are covered too. A wrong name ends only this helper,
    // because a fatal assertion returns from the function it stands in; the calling test goes on
    // with its failure recorded.
    void Click(const std::string& button) {
        engine::SceneObject* object = engine::world().find("Canvas/SdkDemo/Buttons/" + button, true);
        ASSERT_NE(object, nullptr) << button;
        const glm::vec2 at = object->getComponent<engine::RectTransform>()->worldRect().center();
        auto& input = engine::world().system<engine::Input>();
        // Press and release each get a frame of their own, so the canvas sees the pointer go down
        // before it sees it come up.
        input.injectPointerDown(at);
        Frame();
        input.injectPointerUp(at);
        Frame();
    }

    // GoogleTest constructs the fixture before it calls SetUp, so a capture held as a member
    // already listens when the scene loads. A capture made in a test body would miss the lines of
    // the start.
    engine::log::Capture startLog; // from before the screen starts
};

// The lines the screen wrote (its own, not the bridge's) since `log` began.
std::vector<std::string> DemoLines(const engine::log::Capture& log) {
    // The lines keep their order and their prefix, so expected texts must carry the prefix as
    // well.
    std::vector<std::string> lines;
    for (const auto& line : log.lines())
        if (line.text.starts_with("NMX demo: ")) lines.push_back(line.text);
    return lines;
}

// Matches the whole text of a call, arguments included: "init" alone does not find
// "init(<NimbraInitListener>)".
bool Contains(const std::vector<std::string>& calls, std::string_view call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// Reads startLog and the calls gathered since SetUp, without a click: everything checked here
// comes from the screen's own start.
TEST_F(DemoScreenTest, ItsStartInitialisesTheSdkListensForTheSwitchesAndListsNoProducts) {
    const std::vector<std::string> expected{
        "NMX demo: UserSource",
        "NMX demo: SetLogEnable",
        "NMX demo: user source organic True source organic", // the stand-in answers at once
        "NMX demo: an organic user",
        "NMX demo: debug mode False",
        "NMX demo: init callback",
        "NMX demo: function switch Function_wangz is True",
        "NMX demo: function switch Function_bing is True",
    };
    // The answers come from the SDK's own threads, so their order among the requests' lines
    // varies from run to run: compare the lines, not their order.
    std::vector<std::string> lines = DemoLines(startLog);
    // Sorting both sides removes the order but keeps the count, so a missing line, an extra one or
    // one written twice still fails.
    std::sort(lines.begin(), lines.end());
    std::vector<std::string> sortedExpected = expected;
    std::sort(sortedExpected.begin(), sortedExpected.end());
    EXPECT_EQ(lines, sortedExpected); // and no product line: the Android list is always empty
    // Here the calls are only looked up, not compared as a whole list: the start may send others
    // beside these five.
    const auto calls = sdk_test::standin::Calls();
    for (const char* call : {"SetUserSourceCallback(<NimbraUserSourceListener>)", "init(<NimbraInitListener>)",
                             "SetLogEnable(true)", "IsDebugMode()",
                             "SetFunctionSwitchCalllback(\"Function_wangz,Function_bing\", <NimbraFunctionSwitchListener>)"})
        EXPECT_TRUE(Contains(calls, call)) << call;
}

// All cases run on one screen in table order, so what a button leaves behind is still there for
// the next one.
TEST_F(DemoScreenTest, EachButtonWritesItsLineAndReachesTheSdkWhereItCallsTheFacade) {
    // Both lists are exact and ordered. An empty list is a check as well: the button must write no
    // line, or send no call.
    struct Case {
        const char* button;
        std::vector<std::string> lines;
        std::vector<std::string> calls;
    };
    // The Init button sends nothing because the start has already sent init. The native rectangle
    // is centred, as 40 + 1000 + 40 makes a width of 1080, and its lower edge lies 1705 + 170 =
    // 1875 pixels down. The four ways to end a level cross as 0 for success, 1 for failure, 2 for
    // retry and 3 for back.
    const std::vector<Case> cases{
        {"Init", {"NMX demo: Init"}, {}},
        {"SetLogEnable", {"NMX demo: SetLogEnable"}, {}},
        {"UserSource",
         {"NMX demo: UserSource", "NMX demo: user source organic True source organic", "NMX demo: an organic user"},
         {"SetUserSourceCallback(<NimbraUserSourceListener>)"}},
        {"CommonCallback", {"NMX demo: CommonCallback"}, {"SetSDKCommonCallback(<NimbraCommonCallback>)"}},
        {"ShowBanner", {"NMX demo: ShowBanner"}, {"showBannerAd(2)"}},
        {"HideBanner", {"NMX demo: HideBanner"}, {"hideBannerAd()"}},
        {"ShowInterstitialAd", {"NMX demo: ShowInterstitialAd", "NMX demo: interstitial done"},
         {"showInterstitialAd(\"IV_Spin\", 0)"}},
        {"IsReadyIV", {"NMX demo: IsReadyIV", "NMX demo: interstitial ready True"}, {"isInterstitialAdReady()"}},
        {"ShowRewardAd", {"NMX demo: ShowRewardAd", "NMX demo: reward result True"},
         {"SetShowSDKToast(true)", "showRewardAd(\"RV_GetDoubleCoin\", -1)"}},
        {"IsReadyRV", {"NMX demo: IsReadyRV", "NMX demo: rewarded ready True"}, {"isRewardAdReady()"}},
        // The native area in screen pixels, from the top-left: 1000 x 170 at the bottom centre.
        {"ShowNativeAd", {}, {"ShowNativeAd(\"\", 40.0f, 1705.0f, 1000.0f, 170.0f)"}},
        {"removeNativeAd", {}, {"RemoveNativeAd()"}},
        {"LogEventClick",
         {"NMX demo: LogEventClick"},
         {"onEvent(\"demo_event\")", "onEvent(\"demo_event_pair\", \"demo_key\", \"demo_value\")",
          "onEvent(\"demo_event_pairs\", \"demo_key1\", \"demo_value1\", \"demo_key2\", \"demo_value2\")",
          "onEvent(\"demo_event_map\", {\"demo_entry\"=\"demo_entry\"})"}},
        {"LevelStart", {"NMX demo: LevelStart"}, {"LevelStart(\"1\")"}},
        {"LevelSucc", {"NMX demo: LevelSucc"}, {"LevelEnd(\"1\", 0)"}},
        {"LevelFailed", {"NMX demo: LevelFailed"}, {"LevelEnd(\"2\", 1)"}},
        {"LevelRetry", {"NMX demo: LevelRetry"}, {"LevelEnd(\"3\", 2)"}},
        {"LevelBack", {"NMX demo: LevelBack"}, {"LevelEnd(\"demo_level\", 3)"}},
        {"GetConfigInt", {"NMX demo: GetConfigInt", "NMX demo: config int 4"},
         {"GetConfigInt(\"RemoveAdsShowCount\", 4)"}},
        {"GetConfigBool", {"NMX demo: GetConfigBool", "NMX demo: config bool False"},
         {"GetConfigBool(\"HasBlock\", false)"}},
        {"GetConfigStr", {"NMX demo: GetConfigStr", "NMX demo: config string 0"},
         {"GetConfigString(\"LevelList\", \"0\")"}},
        {"GetChannel", {"NMX demo: GetChannel", "NMX demo: channel None"}, {"GetChannel()", "GetChannel()"}},
        {"ReviewBtn", {"NMX demo: ReviewBtn"}, {"Review()"}},
        {"OpenPrivacyUrl", {"NMX demo: OpenPrivacyUrl"}, {"OpenPolicyPop()"}},
        {"OpenUserTermBtn", {"NMX demo: OpenUserTermBtn"}, {}},
        {"OpenMoreGame", {"NMX demo: OpenMoreGame"}, {}},
        {"OpenLocalPush", {"NMX demo: OpenLocalPush"}, {}},
        {"showMoreGameIcon", {"NMX demo: showMoreGameIcon"}, {"showMoreGameIcon()"}},
        {"removeMoreGameIcon", {"NMX demo: removeMoreGameIcon"}, {"removeMoreGameIcon()"}},
        {"showPictureCross", {"NMX demo: showPictureCross"}, {"showPictureCross()"}},
        {"removePictureCross", {"NMX demo: removePictureCross"}, {"removePictureCross()"}},
    };
    for (const Case& c : cases) {
        // Calls and log start anew for each button. Without this the first case would also see the
        // calls of the start, and each later one those of the buttons before it.
        sdk_test::standin::ClearCalls();
        engine::log::Capture log;
        Click(c.button);
        SettleAndFrame(); // answers from the SDK's thread run on the main thread in the next frame
        // These checks are not fatal, so one failing button does not hide the results of those
        // after it; the button's name tells which case failed.
        EXPECT_EQ(DemoLines(log), c.lines) << c.button;
        EXPECT_EQ(sdk_test::standin::Calls(), c.calls) << c.button;
    }
}

// The click puts the listener in place, so it must come before the first focus change. One click
// serves both changes, which shows that the listener stays after its first answer.
TEST_F(DemoScreenTest, TheFocusListenerPausesOnTrueAndResumesOnFalse) {
    Click("SetGameFocusListener");
    SettleAndFrame();
    for (bool focus : {true, false}) {
        // A capture for each change keeps the click's own line and the previous change out of the
        // comparison.
        engine::log::Capture log;
        sdk_test::standin::WindowFocusChanged(focus);
        SettleAndFrame();
        const std::vector<std::string> expected =
            focus ? std::vector<std::string>{"NMX demo: focus callback true", "NMX demo: PauseGame"}
                  : std::vector<std::string>{"NMX demo: focus callback false", "NMX demo: ResumeGame"};
        EXPECT_EQ(DemoLines(log), expected) << focus;
    }
}

// Runs the parked callback directly, with no Java call between. The click has to come first, as it
// is what parks the screen's callback.
TEST_F(DemoScreenTest, TheCommonCallbackWritesTheCodesNameAndTheMessage) {
    Click("CommonCallback");
    engine::log::Capture log;
    // Run tells whether there was a callback to run, so a click that set nothing fails here. It
    // calls back before it returns, and the line can be checked without a frame.
    ASSERT_TRUE(sdk::NMXSDKCallback::commonCallbackAction.Run(sdk::CommonCallbackCode::FirebaseOnlineParamGet_Failed,
                                                              "no network"));
    EXPECT_EQ(DemoLines(log),
              std::vector<std::string>{"NMX demo: common callback FirebaseOnlineParamGet_Failed message no network"});
}

// The field is set directly, not through the manager's setter. It silences the bridge's debug
// lines, while the screen's own lines must not depend on it.
TEST_F(DemoScreenTest, ItsLinesStayWhenTheSdkLogIsSwitchedOff) {
    sdk::StaticOtherConfig::LogEnabled = false;
    engine::log::Capture log;
    Click("OpenMoreGame");
    EXPECT_EQ(DemoLines(log), std::vector<std::string>{"NMX demo: OpenMoreGame"});
}

} // namespace
