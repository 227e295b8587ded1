// The facade through the whole bridge: the requests that reach the SDK stand-in, and its answers
// coming back to the main thread.
#include <gtest/gtest.h>

#include <limits>

#include <algorithm>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/prefs.h"
#include "sdk/callbacks/parked_callbacks.h"
#include "sdk/manager/play_channel_only.h"
#include "sdk/common/static_other_config.h"
#include "sdk/native/nmx_native_interface.h"
#include "sdk/util/sdk_texts.h"
#include "tests/sdk/jvm_test_support.h"

namespace {

using namespace sdk;
using sdk_test::standin::CallCount;
using sdk_test::standin::Calls;
using sdk_test::standin::LastCall;

// Collects the threads on which lines containing a text were written.
class LineThreads {
public:
    // The handler is attached in the body, after every member has been built: another thread may
    // log at once, and the handler then uses the mutex and the list. It holds the object's
    // address, which stays valid because the mutex member makes the class impossible to copy or
    // move.
    explicit LineThreads(std::string text) : text_(std::move(text)) {
        id_ = engine::log::attach([this](const engine::log::Line& line) {
            if (line.text.find(text_) == std::string::npos) return;
            // Lines may come from the SDK's threads and the main thread at the same time. The text
            // is compared before locking, which is fine as it does not change after construction.
            std::lock_guard lock(mutex_);
            threads_.push_back(std::this_thread::get_id());
        });
    }
    // Detaching keeps the log from calling into an object that is gone.
    ~LineThreads() { engine::log::detach(id_); }
    // Returns a copy made under the lock, so the caller can read it while lines still arrive.
    std::vector<std::thread::id> threads() const {
        std::lock_guard lock(mutex_);
        return threads_;
    }

private:
    std::string text_;
    int id_;
    // Mutable so that the const reader can lock it.
    mutable std::mutex mutex_;
    std::vector<std::thread::id> threads_;
};

class FacadeTest : public sdk_test::JvmSdkTest {
protected:
    // GoogleTest builds the fixture on the thread that runs the test body, so this is the thread
    // that also runs the frames.
    const std::thread::id mainThread = std::this_thread::get_id();
};

// ------------------------------------------------------------------ initialisation

TEST_F(FacadeTest, InitRegistersTheListenersAndItsCallbackRunsOnceOnTheMainThreadNextFrame) {
    // The counter and the thread are plain locals without a lock: the callback runs inside Frame
    // on this same thread.
    int runs = 0;
    std::thread::id ranOn;
    Manager().InitSDK([&] {
        ++runs;
        ranOn = std::this_thread::get_id();
    });
    ASSERT_TRUE(sdk_test::standin::AwaitIdle());
    EXPECT_EQ(runs, 0);
    Frame();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ranOn, mainThread);
    // Further frames would show a callback that stayed parked after its run.
    engine::world().runFrames(2);
    EXPECT_EQ(runs, 1);

    const auto calls = Calls();
    // The order is part of the check: the version goes first and the four advertisement and common
    // listeners are set before init is sent. GetChannel is asked twice.
    const std::vector<std::string> expected{
        std::string("SetBridgeSDKVersion(\"") + std::string(texts::native::kBridgeVersionLabel) + "\", \"" +
            std::string(texts::kBridgeVersion) + "\")",
        "SetBannerAdCallback(<NimbraAdListener>)",
        "setInterstitalAdCallback(<NimbraAdListener>)",
        "SetRewardAdCallback(<NimbraRewardAdListener>)",
        "SetSDKCommonCallback(<NimbraCommonCallback>)",
        "init(<NimbraInitListener>)",
        "GetChannel()",
        "GetChannel()",
    };
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(Manager().mLoginCount(), 1);
}

// A second request is dropped whole: its callback does not run even later, nothing is sent and the
// login is not counted again.
TEST_F(FacadeTest, SecondInitDoesNothing) {
    InitAndSettle();
    // Removes the calls of the first init, so the empty list below speaks for the second one
    // alone.
    sdk_test::standin::ClearCalls();
    int runs = 0;
    Manager().InitSDK([&] { ++runs; });
    ASSERT_TRUE(sdk_test::standin::AwaitIdle());
    engine::world().runFrames(2);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(Manager().mLoginCount(), 1);
}

// ------------------------------------------------------------------ rewarded advertisements

TEST_F(FacadeTest, RewardIsGrantedOnTheSdkThreadAndRunsOnceOnTheMainThreadNextFrame) {
    InitAndSettle();
    sdk_test::standin::ClearCalls();
    // Watches the line the bridge writes when the result arrives. It shows on which thread the
    // answer was taken in, apart from the thread on which the game's callback runs.
    LineThreads resultLines{std::string(texts::proxy::kRewardResult)};
    std::vector<bool> rewards;
    std::thread::id ranOn;
    int failures = 0;
    Manager().ShowRewardAd(
        NMXRVPositionName::RV_GetDoubleCoin,
        [&](bool granted) {
            rewards.push_back(granted);
            ranOn = std::this_thread::get_id();
        },
        [&] { ++failures; }, false);

    // Checked before any waiting: the request goes out inside ShowRewardAd, with the toast setting
    // ahead of the advertisement itself. The position crosses as the name of its enumerator.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"SetShowSDKToast(false)", "showRewardAd(\"RV_GetDoubleCoin\", -1)"}));
    ASSERT_TRUE(sdk_test::standin::AwaitIdle());
    EXPECT_TRUE(rewards.empty()); // answered, but not yet run
    const auto answerThreads = resultLines.threads();
    // Fatal, because the next line reads the first element.
    ASSERT_EQ(answerThreads.size(), 1u);
    EXPECT_NE(answerThreads[0], mainThread);

    Frame();
    EXPECT_EQ(rewards, std::vector<bool>{true});
    EXPECT_EQ(ranOn, mainThread);
    engine::world().runFrames(2);
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_EQ(failures, 0);
}

// A denied reward is an answer and not a failure: the reward callback gets false and the failure
// callback stays silent.
TEST_F(FacadeTest, DeniedRewardRunsTheRewardCallbackWithFalse) {
    InitAndSettle();
    sdk_test::standin::SetDenyReward(true);
    std::vector<bool> rewards;
    int failures = 0;
    Manager().ShowRewardAd("RV_Skip", [&](bool granted) { rewards.push_back(granted); }, [&] { ++failures; }, false);
    SettleAndFrame();
    EXPECT_EQ(rewards, std::vector<bool>{false});
    EXPECT_EQ(failures, 0);
}

// The opposite case to a denied reward: nothing was shown, so only the failure callback runs. A
// game that waits for one of the two always needs to give both.
TEST_F(FacadeTest, FailureToShowRunsTheFailureCallbackAndNotTheReward) {
    InitAndSettle();
    sdk_test::standin::SetFailToShow(true);
    int rewards = 0, failures = 0;
    Manager().ShowRewardAd(NMXRVPositionName::RV_ShopSkin, [&](bool) { ++rewards; }, [&] { ++failures; }, true);
    EXPECT_EQ(LastCall("SetShowSDKToast"), "SetShowSDKToast(true)");
    SettleAndFrame();
    // Two more frames give a late reward, or a second failure, the chance to show up.
    engine::world().runFrames(2);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(rewards, 0);
}

TEST_F(FacadeTest, WithAllAdvertisementsOffTheRewardIsGrantedAtOnceAndNothingReachesTheSdk) {
    Manager().IsNoAllAD(true);
    // Switching the advertisements off has itself sent calls, which would spoil the check for an
    // empty list at the end.
    sdk_test::standin::Reset();
    std::vector<bool> rewards;
    int failures = 0;
    Manager().ShowRewardAd("RV_Skip", [&](bool granted) { rewards.push_back(granted); }, [&] { ++failures; }, false);
    // No frame has run yet: the callback is called inside ShowRewardAd, so callers must be ready
    // for it before the request returns.
    EXPECT_EQ(rewards, std::vector<bool>{true});
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(Calls().empty());
}

// ------------------------------------------------------------------ the no-ads switches

TEST_F(FacadeTest, RemoveAdsSkipsBannersNativesAndInterstitialsButNotRewards) {
    // Sending the purchase also hides a banner that may be on the screen.
    Manager().IsRemoveAds(true);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"PurchasedRemoveAds()", "hideBannerAd()"}));
    sdk_test::standin::Reset();

    Manager().ShowBanner(NMXBannerAlign::BannerCenterBottomAlign);
    Manager().ShowNative(nullptr, nullptr, "native");
    int done = 0;
    // A skipped interstitial still runs its callback, so a game that goes on from there does not
    // get stuck.
    Manager().ShowInterstitialAd(NMXIVAdPositionName::IV_Success, [&] { ++done; }, IVADType::IV1);
    EXPECT_EQ(done, 1); // before the request returned
    EXPECT_TRUE(Calls().empty());

    // Rewarded advertisements are the player's choice and pass this switch; only the switch for
    // all advertisements stops them.
    Manager().ShowRewardAd("RV_Skip", [](bool) {}, {}, false);
    EXPECT_EQ(CallCount("showRewardAd"), 1);
}

TEST_F(FacadeTest, SettingNoAllAdsTwiceTellsTheSdkTwice) {
    Manager().IsNoAllAD(true);
    // The setter does not compare with the value already held, so setting true again repeats both
    // calls.
    Manager().IsNoAllAD(true);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"PurchasedRemoveAds()", "hideBannerAd()", "PurchasedRemoveAds()",
                                                 "hideBannerAd()"}));
    Manager().IsNoAllAD(false);
    EXPECT_EQ(Calls().size(), 4u); // switching off sends nothing
    // With the switch off again banners get through, so the earlier setting leaves no lasting
    // block.
    Manager().ShowBanner(NMXBannerAlign::BannerCenterBottomAlign);
    EXPECT_EQ(LastCall("showBannerAd"), "showBannerAd(2)");
}

// ------------------------------------------------------------------ interstitials and banners

TEST_F(FacadeTest, InterstitialCrossesAsNameAndNumberAndItsCallbackRunsWhenItCloses) {
    InitAndSettle();
    int done = 0;
    std::thread::id ranOn;
    // The position crosses as its name and the type as a number one below its label: iv8 arrives
    // as 7.
    Manager().ShowInterstitialAd(NMXIVAdPositionName::IV_NextLevel, [&] {
        ++done;
        ranOn = std::this_thread::get_id();
    }, IVADType::iv8);
    EXPECT_EQ(LastCall("showInterstitialAd"), "showInterstitialAd(\"IV_NextLevel\", 7)");
    ASSERT_TRUE(sdk_test::standin::AwaitIdle());
    EXPECT_EQ(done, 0);
    Frame();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(ranOn, mainThread);
}

// An interstitial has one callback for both outcomes, so a failure to show must run it as well,
// and once only.
TEST_F(FacadeTest, InterstitialThatFailsToShowRunsItsCallbackOnce) {
    InitAndSettle();
    sdk_test::standin::SetFailToShow(true);
    sdk_test::standin::SetShowFailCode(59);
    engine::log::Capture log;
    int done = 0;
    Manager().ShowInterstitialAd("IV_Fail", [&] { ++done; }, IVADType::IV2);
    SettleAndFrame();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(log.contains(texts::proxy::kInterReadyCannotShow));
}

// No frame runs between the two requests, so the check looks at the parked slot itself. An empty
// callback must clear it, or the second advertisement's end would run the first one's callback.
TEST_F(FacadeTest, InterstitialWithoutACallbackClearsTheEarlierOne) {
    int earlier = 0;
    Manager().ShowInterstitialAd("IV_Fail", [&] { ++earlier; }, IVADType::IV1);
    Manager().ShowInterstitialAd("IV_Fail", {}, IVADType::IV1);
    EXPECT_FALSE(NMXSDKCallback::interstitialCallback.IsSet());
}

// Bottom is 2 and top is 1. The calls also go out without a preceding InitSDK.
TEST_F(FacadeTest, BannerPositionsCrossAsTheSdksNumbers) {
    Manager().ShowBanner(NMXBannerAlign::BannerCenterBottomAlign);
    Manager().ShowBanner(NMXBannerAlign::BannerCenterTopAlign);
    Manager().HideBanner();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"showBannerAd(2)", "showBannerAd(1)", "hideBannerAd()"}));
}

// A rectangle measured straight in screen pixels.
class ScreenRect final : public NativeAdRect {
public:
    // The corners run from bottom left over top left and top right to bottom right, with y growing
    // upwards. The rectangle is 500 - 100 = 400 wide and 1800 - 1500 = 300 high.
    std::array<glm::vec3, 4> worldCorners() const override {
        return {glm::vec3(100, 1500, 0), glm::vec3(100, 1800, 0), glm::vec3(500, 1800, 0), glm::vec3(500, 1500, 0)};
    }
    // Needed to turn y over, as the SDK counts from the top: the upper edge at 1800 lies 1920 -
    // 1800 = 120 pixels down.
    float screenPixelHeight() const override { return 1920; }
};

TEST_F(FacadeTest, NativeAdvertisementCrossesWithItsPlaceInScreenPixels) {
    const ScreenRect rect;
    Manager().ShowNative(&rect, nullptr, "Native_Stage_Success");
    Manager().RemoveNative();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"ShowNativeAd(\"Native_Stage_Success\", 100.0f, 120.0f, 400.0f, 300.0f)",
                                                 "RemoveNativeAd()"}));
}

// Without a rectangle there is no place to send, so the request ends with an error line before any
// Java call.
TEST_F(FacadeTest, NativeAdvertisementWithoutARectangleSendsNothing) {
    engine::log::Capture log;
    Manager().ShowNative(nullptr, nullptr, "Native_Stage_Fail");
    EXPECT_EQ(CallCount("ShowNativeAd"), 0);
    EXPECT_TRUE(log.contains(texts::native::kNoRect, engine::log::Level::Error));
}

// ------------------------------------------------------------------ vibration

TEST_F(FacadeTest, TheGamesThreeVibrationKindsArriveAs40And10And30) {
    // Kind and strength together pick the duration, which is not simply scaled: for kind 1 full
    // strength gives 40 and half strength gives 30, not 20. The L in the text marks a Java long.
    Manager().Shake(1, 1.0f); // btn
    Manager().Shake(0, 1.0f); // lit
    Manager().Shake(1, 0.5f); // tips
    EXPECT_EQ(Calls(), (std::vector<std::string>{"shake(40L)", "shake(10L)", "shake(30L)"}));
}

// ------------------------------------------------------------------ progress, events, counters

TEST_F(FacadeTest, LevelProgressCrossesAsTextAndNumberAndCountsOnlySuccesses) {
    engine::log::Capture log;
    Manager().LevelStart(5);
    EXPECT_TRUE(Manager().LevelEnd(7, StageResult::StageFail));
    EXPECT_TRUE(Manager().LevelEnd(std::string("8"), StageResult::StageRetry));
    EXPECT_TRUE(Manager().LevelEnd(9, StageResult::StageBack));
    // Three ends without success have been reported by now, and the counter must not have moved.
    EXPECT_EQ(Manager().mPassCount(), 0);
    EXPECT_TRUE(Manager().LevelEnd(3, StageResult::StageSucc));
    EXPECT_EQ(Manager().mPassCount(), 1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"LevelStart(\"5\")", "LevelEnd(\"7\", 1)", "LevelEnd(\"8\", 2)",
                                                 "LevelEnd(\"9\", 3)", "LevelEnd(\"3\", 0)"}));
    // The log names the result by its enumerator, while the SDK gets its number.
    EXPECT_TRUE(log.contains(std::string(texts::impl::kLevelEnd) + "7" + std::string(texts::impl::kLevelEndTextSeparator) +
                             "StageFail"));
}

TEST_F(FacadeTest, CountersAtTheTopOfTheirRangeStayThere) {
    // One more than this does not fit in an int, and signed overflow is undefined in C++. The
    // counter therefore stops at the top, and the level end still reports success.
    constexpr int kTop = std::numeric_limits<int>::max();
    Manager().mPassCount(kTop);
    EXPECT_TRUE(Manager().LevelEnd(3, StageResult::StageSucc));
    EXPECT_EQ(Manager().mPassCount(), kTop);
}

TEST_F(FacadeTest, CountersReachTheDiskWithTheNextSaveNotWithEachChange) {
    engine::storage::Prefs& prefs = engine::storage::Prefs::shared();
    // Opens the file anew on each call, so it reads what is on the disk and not the values the
    // shared object holds in memory. The default -1 tells a missing entry from a stored 0.
    const auto stored = [&] { return engine::storage::Prefs(prefs.file()).getInt(texts::kPrefPassCount, -1); };
    Manager().mPassCount(0);
    // Puts a known 0 on the disk, against which the later change can be seen.
    ASSERT_TRUE(prefs.save());
    EXPECT_TRUE(Manager().LevelEnd(3, StageResult::StageSucc));
    EXPECT_EQ(Manager().mPassCount(), 1);
    EXPECT_EQ(stored(), 0) << "not written by the level end itself";
    // The counter is lost if the process ends before a save, so whoever needs it kept must save.
    ASSERT_TRUE(prefs.save());
    EXPECT_EQ(stored(), 1);
}

TEST_F(FacadeTest, EventsCrossInTheirFourForms) {
    Manager().LogEvent("win");
    Manager().LogEvent("win", "level", "3");
    Manager().LogEvent("shop", "k1", "v1", "k2", "v2");
    // The entries arrive ordered by key, skin before step, although they are given the other way
    // round.
    Manager().LogEvent("offer", TextMap{{"step", "2"}, {"skin", "cat"}});
    Manager().LogRewardAdBtnShow("RV_Skip");
    EXPECT_EQ(Calls(), (std::vector<std::string>{
                           "onEvent(\"win\")",
                           "onEvent(\"win\", \"level\", \"3\")",
                           "onEvent(\"shop\", \"k1\", \"v1\", \"k2\", \"v2\")",
                           "onEvent(\"offer\", {\"skin\"=\"cat\", \"step\"=\"2\"})",
                           "onEvent(\"ad_button_show\", \"ad_position\", \"RV_Skip\")",
                       }));
}

// Before init a query still goes to the SDK, but with 0 as its default; after init the key's own
// default, here 4, is sent. A value read too early can therefore differ from the one read later.
TEST_F(FacadeTest, ConfigurationQueriesSendTheirDefaultsOnlyAfterInit) {
    Manager().GetConfigInt(NMXParamKey::RemoveAdsShowCount);
    EXPECT_EQ(LastCall("GetConfigInt"), "GetConfigInt(\"RemoveAdsShowCount\", 0)");
    InitAndSettle();
    EXPECT_EQ(Manager().GetConfigInt(NMXParamKey::RemoveAdsShowCount), 4);
    EXPECT_EQ(LastCall("GetConfigInt"), "GetConfigInt(\"RemoveAdsShowCount\", 4)");
    EXPECT_FALSE(Manager().GetConfigBool(NMXParamKey::HasBlock));
    EXPECT_EQ(LastCall("GetConfigBool"), "GetConfigBool(\"HasBlock\", false)");
    EXPECT_EQ(Manager().GetConfigStr(NMXParamKey::LevelList), std::string(texts::kDefaultLevelList));
    EXPECT_EQ(LastCall("GetConfigString"),
              "GetConfigString(\"LevelList\", \"" + std::string(texts::kDefaultLevelList) + "\")");
}

TEST_F(FacadeTest, FunctionSwitchesGoAsOneKeyTextAndAnswerOnTheSdkThread) {
    // The listener is called on the SDK's thread, so the lists it fills are shared between threads
    // and need this lock.
    std::mutex mutex;
    std::vector<std::pair<FunctionType, bool>> answers;
    std::vector<std::thread::id> threads;
    Manager().SetFunctionSwitchListener({FunctionType::Function_wangz, FunctionType::Function_bing},
                                        [&](FunctionType f, bool on) {
                                            std::lock_guard lock(mutex);
                                            answers.emplace_back(f, on);
                                            threads.push_back(std::this_thread::get_id());
                                        });
    // Several switches travel in one call, their names joined by the separator in the order given.
    EXPECT_EQ(LastCall("SetFunctionSwitchCalllback"),
              "SetFunctionSwitchCalllback(\"" + std::string(texts::kSharedDefaultText) + "Function_wangz" +
                  std::string(texts::java::kFunctionKeySeparator) + "Function_bing\", <NimbraFunctionSwitchListener>)");
    // Waiting is enough and no frame is run: unlike the reward callback, this listener is not held
    // back for the main thread. Code in such a listener must not assume it runs there.
    ASSERT_TRUE(sdk_test::standin::AwaitIdle());
    std::lock_guard lock(mutex);
    EXPECT_EQ(answers, (std::vector<std::pair<FunctionType, bool>>{{FunctionType::Function_wangz, true},
                                                                   {FunctionType::Function_bing, true}}));
    for (auto id : threads) EXPECT_NE(id, mainThread);
}

// The same listener gets both changes, so it stays in place after its first call. Settling between
// them keeps each change in a frame of its own.
TEST_F(FacadeTest, FocusChangesReachTheFocusListenerOnTheMainThread) {
    InitAndSettle();
    std::vector<bool> focus;
    Manager().SetGameFocusListener([&](bool f) { focus.push_back(f); });
    sdk_test::standin::WindowFocusChanged(false);
    SettleAndFrame();
    sdk_test::standin::WindowFocusChanged(true);
    SettleAndFrame();
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
}

TEST_F(FacadeTest, ListenerSettersOfTheNativeInterfaceMakeNoJavaCall) {
    int first = 0, second = 0;
    NMXNativeInterface::Instance().SetRewardClickListener([&] { ++first; });
    // A setter replaces the listener already there and does not add to it, so only the second one
    // runs.
    NMXNativeInterface::Instance().SetRewardClickListener([&] { ++second; });
    NMXSDKCallback::rewardClickAction.Run();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(Calls().empty());
    // The list is present but empty, which is not the same as no list at all.
    EXPECT_EQ(NMXNativeInterface::Instance().GetIAPProductList(), std::optional<TextMap>(TextMap{}));
    NMXNativeInterface::Instance().RegistAPNS();
    // Only the title reaches the SDK, as a toast; the content is not sent.
    NMXNativeInterface::Instance().dialogTips("title", "content");
    EXPECT_EQ(Calls(), std::vector<std::string>{"toast(\"title\")"});
}

TEST_F(FacadeTest, ReviewFiresOnceAtTheFirstLoginsLevelAndNeverAgain) {
    // The init makes this the first login, which the level for the review depends on.
    InitAndSettle();
    // A level that does not match neither asks for a review nor uses up the one chance.
    EXPECT_FALSE(Manager().CheckReviewPop(3));
    EXPECT_TRUE(Manager().CheckReviewPop(-1));
    EXPECT_EQ(CallCount("Review"), 1);
    // The same level again gives false, because the first success has been recorded.
    EXPECT_FALSE(Manager().CheckReviewPop(-1));
    EXPECT_TRUE(Manager().mHasPoppedReview());
    // The record is a number in the preferences, and a 2 does not count as shown.
    engine::storage::Prefs::shared().setInt(texts::kPrefReviewShown, 2);
    EXPECT_FALSE(Manager().mHasPoppedReview());
}

TEST_F(FacadeTest, LogSwitchReachesTheSdkAndSilencesTheBridgesDebugLines) {
    engine::log::Capture log;
    Manager().SetLogEnable(false);
    EXPECT_FALSE(StaticOtherConfig::LogEnabled);
    // The switch affects only the bridge's log line: the level start itself is still sent, as the
    // list of calls below shows.
    Manager().LevelStart(4);
    EXPECT_FALSE(log.contains(texts::impl::kLevelStart));
    Manager().SetLogEnable(true);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"SetLogEnable(false)", "LevelStart(\"4\")", "SetLogEnable(true)"}));
}

TEST_F(FacadeTest, ChannelOfTheStandInIsNoneSoIapIsOffAndTheCnHideObjectHides) {
    EXPECT_EQ(Manager().GetChannel(), AppChannel::None);
    EXPECT_FALSE(Manager().IsIAPEnabled());
    auto& object = engine::world().createObject("GooglePlayOnly");
    // The component hides its object while it is being added, so no frame is needed before the
    // check.
    object.addComponent<NMXAndroidCNHide>();
    EXPECT_FALSE(object.activeSelf());
}

// The new object is not compared with the old address, since freed memory may be given out again
// and both could be equal. The test looks instead for the object by name, its scene and a working
// call.
TEST_F(FacadeTest, DestroyedFacadeIsReplacedByANewOne) {
    NMXSDKManager* first = &Manager();
    engine::world().destroyImmediate(first->sceneObject());
    NMXSDKManager& second = Manager();
    ASSERT_NE(engine::world().find(std::string(texts::kManagerObjectName)), nullptr);
    EXPECT_EQ(&second, &NMXSDKManager::Instance());
    // The persistent scene must hold the new facade as it did the old one, or a scene change could
    // take it away.
    EXPECT_EQ(second.sceneObject().scene(), &engine::world().persistentScene());
    second.LevelStart(1); // its implementation is in place
    EXPECT_EQ(LastCall("LevelStart"), "LevelStart(\"1\")");
}

// ------------------------------------------------------------------ Java-side failures

TEST_F(FacadeTest, JavaMethodThatThrowsGivesOneErrorLineAndTheDefault) {
    // Throwing is switched on by method name, for one query without arguments, one with a default
    // and one call without a result.
    sdk_test::standin::SetThrowFrom("isRewardAdReady", true);
    sdk_test::standin::SetThrowFrom("GetConfigInt", true);
    sdk_test::standin::SetThrowFrom("LevelStart", true);
    engine::log::Capture log;
    EXPECT_FALSE(Manager().IsReadyRewardAd());
    // Counts afresh from the capture on each call, so the totals 1, 2 and 3 below show that every
    // failing call adds exactly one error line.
    auto errors = [&] {
        auto lines = log.lines();
        return std::count_if(lines.begin(), lines.end(),
                             [](const engine::log::Line& l) { return l.level == engine::log::Level::Error; });
    };
    EXPECT_EQ(errors(), 1);
    EXPECT_TRUE(log.contains("switched to throw", engine::log::Level::Error));
    // There has been no init, so the default is 0 and not the key's own 4.
    EXPECT_EQ(Manager().GetConfigInt("RemoveAdsShowCount"), 0);
    EXPECT_EQ(errors(), 2);
    // A Java exception must end in the bridge: it becomes a log line that names the method and
    // does not reach the game as a C++ exception.
    EXPECT_NO_THROW(Manager().LevelStart(2));
    EXPECT_EQ(errors(), 3);
    EXPECT_TRUE(log.contains(std::string(texts::native::kCallFailed) + "LevelStart", engine::log::Level::Error));
}

} // namespace
