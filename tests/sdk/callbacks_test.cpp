// The callback hub and the Java callback proxies, driven as the SDK drives them: by method name,
// from a thread of its own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "sdk/callbacks/android_ad_callbacks.h"
#include "sdk/callbacks/android_direct_callbacks.h"
#include "sdk/callbacks/android_proxy_callback.h"
#include "sdk/callbacks/parked_callbacks.h"
#include "sdk/common/static_other_config.h"
#include "sdk/util/sdk_texts.h"
#include "tests/sdk/sdk_test_support.h"

namespace {

using engine::java::Value;
using sdk::NMXSDKCallback;
using Args = sdk::JavaCallbackProxy::Args;
namespace pt = sdk::texts::proxy;

// Calls a proxy's method by name on a thread of its own, as the SDK does.
void CallFromSdkThread(sdk::JavaCallbackProxy& proxy, std::string_view method, Args args = {}) {
    // The lambda captures by reference, which works because the join below keeps the arguments
    // alive until the call is over. The join also means that checks made after this helper see
    // everything the proxy did on its own thread, and that tests can read their counters without a
    // lock.
    std::thread sdkThread([&] { proxy.Handle(method, args); });
    sdkThread.join();
}

// Holds proxies shared by the tests and the identity of the thread the test runs on. Steps that a
// proxy posts for the main thread wait until Frame() runs, so a check placed before Frame() sees
// only what happened during the call itself.
class CallbacksTest : public sdk_test::SdkWorldTest {
protected:
    sdk::AndroidProxyCallback init;
    sdk::AndroidInterADNMXAdCallback inter;
    sdk::AndroidRewardADNMXAdCallback reward;
    const std::thread::id mainThread = std::this_thread::get_id();
};

// ------------------------------------------------------------------ the hub's slots

TEST(CallbackSlot, OneShotRunIsClearedAfterwardsButNotWhenTheCallbackThrows) {
    sdk::CallbackSlot<int> slot;
    int sum = 0;
    slot.Set([&](int v) { sum += v; });
    EXPECT_TRUE(slot.RunAndClear(3));
    // The return value tells whether a callback ran: the second call finds the slot empty, so 4 is
    // never added to the sum.
    EXPECT_FALSE(slot.RunAndClear(4));
    EXPECT_EQ(sum, 3);

    slot.Set([](int) { throw std::runtime_error("callback broke"); });
    EXPECT_THROW(slot.RunAndClear(1), std::runtime_error);
    // The exception leaves RunAndClear() before the slot is cleared, so the callback stays parked
    // and could run again.
    EXPECT_TRUE(slot.IsSet());
}

TEST(CallbackSlot, CallbackParkedWhileTheOneShotRunsIsKept) {
    sdk::CallbackSlot<> slot;
    int secondRuns = 0;
    // The running callback replaces itself. Clearing the slot without regard to this would drop
    // the new callback, so the first run must leave the second one parked and the next run must
    // use it up.
    slot.Set([&] { slot.Set([&] { ++secondRuns; }); });
    slot.RunAndClear();
    ASSERT_TRUE(slot.IsSet());
    slot.RunAndClear();
    EXPECT_EQ(secondRuns, 1);
    EXPECT_FALSE(slot.IsSet());
}

TEST(CallbackSlot, KeptCallbackStaysAfterRunning) {
    sdk::CallbackSlot<bool> slot;
    int runs = 0;
    slot.Set([&](bool) { ++runs; });
    // Unlike RunAndClear(), Run() leaves the callback in place, which is what listeners for
    // repeated events rely on.
    slot.Run(true);
    slot.Run(false);
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(slot.IsSet());
}

TEST(CallbackSlot, ClearAllEmptiesEveryHubSlotAndEveryOtherLiveSlot) {
    using Hub = sdk::NMXSDKCallback;
    Hub::initCallback.Set([] {});
    Hub::functionSwitchCalllback.Set([](sdk::FunctionType, bool) {});
    Hub::userSourceCallbackWithCampaignNameAction.Set([](bool, std::string, std::string) {});
    Hub::showFailedCallback.Set([] {});
    // This slot is not a member of the hub, so emptying it shows that ClearAll() reaches live
    // slots wherever they were created.
    sdk::CallbackSlot<int> own;
    own.Set([](int) {});

    Hub::ClearAll();
    EXPECT_FALSE(Hub::initCallback.IsSet());
    EXPECT_FALSE(Hub::functionSwitchCalllback.IsSet());
    EXPECT_FALSE(Hub::userSourceCallbackWithCampaignNameAction.IsSet());
    EXPECT_FALSE(Hub::showFailedCallback.IsSet());
    EXPECT_FALSE(own.IsSet());
}

// ------------------------------------------------------------------ initialisation and focus

TEST_F(CallbacksTest, InitFailureRunsTheSameInitCallbackOnceOnTheMainThread) {
    int runs = 0;
    std::thread::id ranOn;
    NMXSDKCallback::initCallback.Set([&] {
        ++runs;
        ranOn = std::this_thread::get_id();
    });
    CallFromSdkThread(init, "onInitFail");
    // Nothing has run yet, because the proxy only posts the callback and the main thread has not
    // had its frame.
    EXPECT_EQ(runs, 0);
    Frame();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ranOn, mainThread);

    engine::log::Capture log;
    // The failure already used up the one-shot callback, so a later success finds the slot empty:
    // it writes its line, and the count stays at 1.
    CallFromSdkThread(init, "onInitSuccess");
    Frame();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(log.contains(pt::kInitSuccess));
}

TEST_F(CallbacksTest, PauseThenResumeRunTheFocusListenerWithFalseThenTrueAndKeepIt) {
    std::vector<bool> focus;
    NMXSDKCallback::gameFocusAction.Set([&](bool f) { focus.push_back(f); });
    CallFromSdkThread(init, "onPause");
    // The SDK has two names for each focus change, and the two rounds cover all four. Both calls
    // of a round wait for the same frame, so the result also proves that posted steps keep their
    // order.
    CallFromSdkThread(init, "resumeGame");
    Frame();
    CallFromSdkThread(init, "pauseGame");
    CallFromSdkThread(init, "onResume");
    Frame();
    EXPECT_EQ(focus, (std::vector<bool>{false, true, false, true}));
    EXPECT_TRUE(NMXSDKCallback::gameFocusAction.IsSet());
}

// ------------------------------------------------------------------ banners

TEST_F(CallbacksTest, BannerFailuresAreLoggedWithCodeAndMessageAndRunNothing) {
    sdk::AndroidBannerADNMXAdCallback banner;
    int runs = 0;
    // A banner has no callback of its own here. The interstitial one is parked to show that a
    // banner's onClosed does not run it by mistake.
    NMXSDKCallback::interstitialCallback.Set([&] { ++runs; });
    engine::log::Capture log;
    CallFromSdkThread(banner, "onLoadFail", {Value(3), Value("no network")});
    // A Java null as the message must be accepted; the check below covers the line up to the
    // separator that follows the code.
    CallFromSdkThread(banner, "onShowFail", {Value(4), Value(nullptr)});
    CallFromSdkThread(banner, "onClosed");
    Frame();
    EXPECT_TRUE(log.contains(std::string(pt::kBannerLoadFail) + "3" + std::string(pt::kCodeSeparator) + "no network"));
    EXPECT_TRUE(log.contains(std::string(pt::kBannerShowFail) + "4" + std::string(pt::kCodeSeparator)));
    EXPECT_TRUE(log.contains(pt::kAdClosed));
    EXPECT_EQ(runs, 0);
}

// ------------------------------------------------------------------ interstitials

struct ShowFailCase {
    // The failure code passed to onShowFail, paired with the log line it must select.
    int code;
    std::string_view line;
};

class InterstitialShowFailTest : public CallbacksTest, public ::testing::WithParamInterface<ShowFailCase> {};

TEST_P(InterstitialShowFailTest, WritesTheLineOfItsCodeAndRunsTheCallbackOnce) {
    int runs = 0;
    NMXSDKCallback::interstitialCallback.Set([&] { ++runs; });
    engine::log::Capture log;
    CallFromSdkThread(inter, "onShowFail", {Value(GetParam().code), Value("no fill")});
    Frame();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(log.contains(pt::kInterShowFail));
    EXPECT_TRUE(log.contains(GetParam().line));
    EXPECT_FALSE(log.contains("no fill")); // neither the code nor the message is written
    // The failed show has already run and cleared the callback, so closing the advertisement
    // afterwards must not run it a second time.
    CallFromSdkThread(inter, "onClosed");
    Frame();
    EXPECT_EQ(runs, 1);
}

// Codes 59 and 58 each have a line of their own, while 60 gets the general one.
INSTANTIATE_TEST_SUITE_P(Codes, InterstitialShowFailTest,
                         ::testing::Values(ShowFailCase{59, pt::kInterReadyCannotShow},
                                           ShowFailCase{58, pt::kInterNotReady},
                                           ShowFailCase{60, pt::kInterShowFailGeneral}));

TEST_F(CallbacksTest, InterstitialClosedRunsTheParkedCallbackOnTheMainThread) {
    // A default-constructed id matches no running thread, so the comparison below also fails if
    // the callback never ran.
    std::thread::id ranOn;
    NMXSDKCallback::interstitialCallback.Set([&] { ranOn = std::this_thread::get_id(); });
    CallFromSdkThread(inter, "onClosed");
    Frame();
    EXPECT_EQ(ranOn, mainThread);
    EXPECT_FALSE(NMXSDKCallback::interstitialCallback.IsSet());
}

// ------------------------------------------------------------------ rewarded

TEST_F(CallbacksTest, DeniedRewardRunsTheRewardCallbackWithFalseAndClearsIt) {
    std::vector<bool> results;
    NMXSDKCallback::rewardCallback.Set([&](bool r) { results.push_back(r); });
    engine::log::Capture log;
    // The arguments are the position, a code and whether the reward was granted. A denied reward
    // still has to answer the caller, with false, and uses up the callback just as a granted one
    // would.
    CallFromSdkThread(reward, "onReward", {Value("RV_Skip"), Value(7), Value(false)});
    Frame();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(NMXSDKCallback::rewardCallback.IsSet());
    // The expected line is put together in the order position, code, flag, and the flag is written
    // with a capital letter, as False.
    const std::string line = std::string(pt::kRewardResult) + "RV_Skip" + std::string(pt::kRewardCodeSeparator) + "7" +
                             std::string(pt::kRewardFlagSeparator) + "False";
    EXPECT_TRUE(log.contains(line));
}

TEST_F(CallbacksTest, RewardResultRunsTheCallbackParkedWhenTheStepRuns) {
    std::vector<std::string> ran;
    NMXSDKCallback::rewardCallback.Set([&](bool) { ran.push_back("first"); });
    CallFromSdkThread(reward, "onReward", {Value("pos"), Value(0), Value(true)});
    // This replaces the first callback after the SDK's call but before the frame. The posted step
    // looks up the slot when it runs, not when it was posted, so only the second callback gets the
    // result.
    NMXSDKCallback::rewardCallback.Set([&](bool granted) { ran.push_back(granted ? "second granted" : "second"); });
    Frame();
    EXPECT_EQ(ran, std::vector<std::string>{"second granted"});
}

TEST_F(CallbacksTest, RewardShowFailureAndClickTakeTheirOwnCallbacks) {
    int rewards = 0, failures = 0, clicks = 0;
    NMXSDKCallback::rewardCallback.Set([&](bool) { ++rewards; });
    NMXSDKCallback::showFailedCallback.Set([&] { ++failures; });
    NMXSDKCallback::rewardClickAction.Set([&] { ++clicks; });
    CallFromSdkThread(reward, "onClicked");
    CallFromSdkThread(reward, "onShowFail", {Value(58), Value("not ready")});
    // The second click shows that the click listener is kept, whereas the failure callback is
    // cleared after its single run. The reward callback is not touched by either event.
    CallFromSdkThread(reward, "onClicked");
    Frame();
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(NMXSDKCallback::rewardClickAction.IsSet());
    EXPECT_FALSE(NMXSDKCallback::showFailedCallback.IsSet());
}

TEST_F(CallbacksTest, RewardedAdvertisementClosedWithoutAResultRunsNothing) {
    int runs = 0;
    NMXSDKCallback::rewardCallback.Set([&](bool) { ++runs; });
    NMXSDKCallback::showFailedCallback.Set([&] { ++runs; });
    for (const char* method : {"onLoaded", "onShow", "onSkip", "onClosed"}) CallFromSdkThread(reward, method);
    // Several frames are run so that a step posted with a delay of a few frames would be noticed
    // too.
    engine::world().runFrames(3);
    EXPECT_EQ(runs, 0);
}

// ------------------------------------------------------------------ answers on the calling thread

TEST_F(CallbacksTest, CommonAndAttributionAnswersRunAtOnceOnTheCallingThreadAndAreCleared) {
    // These proxies answer during the Java call itself, so the test never runs a frame. Each
    // callback records its thread, and none may be the main one; listeners parked in these slots
    // therefore cannot assume that they run on the main thread.
    sdk::AndroidNMXCommonCalllback common;
    sdk::AndroidNMXUserSourceCalllback source;
    sdk::AndroidNMXUserSourceCalllbackWithCampaignName campaign;
    std::vector<std::thread::id> threads;
    sdk::CommonCallbackCode code{};
    std::string texts;
    NMXSDKCallback::commonCallbackAction.Set([&](sdk::CommonCallbackCode c, std::string msg) {
        threads.push_back(std::this_thread::get_id());
        code = c;
        texts += msg + ";";
    });
    NMXSDKCallback::userSourceCallbackAction.Set([&](bool organic, std::string s) {
        threads.push_back(std::this_thread::get_id());
        texts += (organic ? "organic:" : "paid:") + s + ";";
    });
    NMXSDKCallback::userSourceCallbackWithCampaignNameAction.Set([&](bool, std::string s, std::string c) {
        threads.push_back(std::this_thread::get_id());
        texts += s + "/" + c + ";";
    });
    CallFromSdkThread(common, "onCall", {Value(990002), Value("params")});
    CallFromSdkThread(source, "onResult", {Value(false), Value("store")});
    CallFromSdkThread(campaign, "onResult", {Value(true), Value("ads"), Value("spring")});
    EXPECT_EQ(code, sdk::CommonCallbackCode::FirebaseOnlineParamGet_Failed);
    // The calls are made one after another, so the texts join up in call order; false for organic
    // gives the paid prefix.
    EXPECT_EQ(texts, "params;paid:store;ads/spring;");
    ASSERT_EQ(threads.size(), 3u);
    for (auto id : threads) EXPECT_NE(id, mainThread);
    EXPECT_FALSE(NMXSDKCallback::commonCallbackAction.IsSet());
    EXPECT_FALSE(NMXSDKCallback::userSourceCallbackAction.IsSet());
    EXPECT_FALSE(NMXSDKCallback::userSourceCallbackWithCampaignNameAction.IsSet());
}

struct FunctionKeyCase {
    std::string key;
    bool runs;
    // Compared only when the listener is expected to run, so the cases that expect no run leave it
    // at its default.
    sdk::FunctionType member;
};

class FunctionSwitchTest : public CallbacksTest, public ::testing::WithParamInterface<FunctionKeyCase> {};

TEST_P(FunctionSwitchTest, KeyNamingAFunctionRunsTheListenerWhichStays) {
    sdk::AndroidFunctionSwitchCalllback proxy;
    std::vector<std::pair<sdk::FunctionType, bool>> seen;
    NMXSDKCallback::functionSwitchCalllback.Set([&](sdk::FunctionType f, bool on) { seen.emplace_back(f, on); });
    // The listener runs within this call, so the result can be checked without a frame.
    CallFromSdkThread(proxy, "onFunctionSwitchResult", {Value(GetParam().key), Value(true)});
    if (GetParam().runs) {
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].first, GetParam().member);
        EXPECT_TRUE(seen[0].second);
    } else {
        EXPECT_TRUE(seen.empty());
    }
    EXPECT_TRUE(NMXSDKCallback::functionSwitchCalllback.IsSet());
}

// A key may be the member's exact name or its number as text: "2" and "Function_IA" give the same
// member. Case matters, and a number without a member, such as 42, or an empty key is ignored.
INSTANTIATE_TEST_SUITE_P(Keys, FunctionSwitchTest,
                         ::testing::Values(FunctionKeyCase{"Function_IA", true, sdk::FunctionType::Function_IA},
                                           FunctionKeyCase{"2", true, sdk::FunctionType::Function_IA},
                                           FunctionKeyCase{"function_ia", false, {}},
                                           FunctionKeyCase{"42", false, {}},
                                           FunctionKeyCase{"", false, {}}));

// ------------------------------------------------------------------ calls a proxy cannot take

TEST_F(CallbacksTest, UnknownMethodOrArgumentsOfTheWrongKindAreLoggedNotThrown) {
    engine::log::Capture log;
    NMXSDKCallback::rewardCallback.Set([](bool) {});
    // Handle() is called directly here, so an exception that escaped it would reach the assertion
    // instead of ending a helper thread and with it the process.
    EXPECT_NO_THROW(reward.Handle("onTeleport", {}));
    // The code should be a number but is text; the next call leaves out the arguments altogether.
    // Both must fail before a step is posted, or the parked reward callback would be used up by a
    // broken call.
    EXPECT_NO_THROW(reward.Handle("onReward", {Value("pos"), Value("not a number"), Value(true)}));
    EXPECT_NO_THROW(reward.Handle("onReward", {}));
    EXPECT_TRUE(log.contains(sdk::texts::kProxyUnknownMethod, engine::log::Level::Error));
    EXPECT_TRUE(log.contains(sdk::texts::kProxyCallFailed, engine::log::Level::Error));
    Frame();
    EXPECT_TRUE(NMXSDKCallback::rewardCallback.IsSet()); // nothing was posted
}

TEST_F(CallbacksTest, DirectCallbackThatThrowsDoesNotReachJava) {
    sdk::AndroidNMXCommonCalllback common;
    NMXSDKCallback::commonCallbackAction.Set([](sdk::CommonCallbackCode, std::string) {
        throw std::runtime_error("listener broke");
    });
    engine::log::Capture log;
    // A direct callback runs inside the Java call, so its exception has to be caught in Handle().
    // The exception's own text must appear in the error line, which leaves a trace of the failure.
    EXPECT_NO_THROW(common.Handle("onCall", {Value(990001), Value("x")}));
    EXPECT_TRUE(log.contains("listener broke", engine::log::Level::Error));
}

TEST_F(CallbacksTest, ProxyLinesFollowTheSdkLogSwitch) {
    engine::log::Capture log;
    // The switched-off case comes first because both halves share one capture: a line written
    // earlier would still be found. The switch is on again when the test ends, and no frame is
    // needed, since the line is written during the call.
    sdk::StaticOtherConfig::LogEnabled = false;
    CallFromSdkThread(init, "onPause");
    EXPECT_FALSE(log.contains(pt::kOnPause));
    sdk::StaticOtherConfig::LogEnabled = true;
    CallFromSdkThread(init, "onPause");
    EXPECT_TRUE(log.contains(pt::kOnPause));
}

} // namespace
