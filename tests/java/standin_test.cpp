// The SDK stand-in through the real bridge: it offers every method the native interface
// calls with the argument kinds it sends, records each call, and answers on its own thread.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "engine/java/builders.h"
#include "engine/java/object.h"
#include "engine/java/proxy.h"
#include "sdk/java/java_names.h"
#include "tests/java/test_vm.h"

namespace {

namespace names = sdk::java_names;
using engine::java::Class;
using engine::java::Kind;
using engine::java::Object;
using engine::java::Text;
using engine::java::Value;

// Writes a proxy call as "method(arg, ...)" with texts in quotes.
std::string describe(std::string_view method, const std::vector<Value>& args) {
    // Called with "onReward" and {"pos", 0, true}, this gives onReward("pos", 0, true), the form
    // in which the tests list the answers they expect. An empty argument list gives just the name
    // and "()".
    std::string out(method);
    out += '(';
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i) out += ", ";
        const Value& a = args[i];
        switch (a.kind()) {
        case Kind::Int: out += std::to_string(a.asInt()); break;
        case Kind::Bool: out += a.asBool() ? "true" : "false"; break;
        case Kind::Text: out += '"' + a.asText() + '"'; break;
        case Kind::Null: out += "null"; break;
        // A kind without a case above is written only as its kind's name, so two different objects
        // of one kind read alike in the recorded answers.
        default: out += engine::java::kindName(a.kind()); break;
        }
    }
    return out + ')';
}

class StandIn : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(hf_test::startTestVm()); }

    void SetUp() override {
        auto control = engine::java::findClass(names::kStandInClass);
        ASSERT_TRUE(control) << control.error();
        standIn = control.value();
        ASSERT_TRUE(standIn.callStatic(names::kStandInReset));
        // One millisecond keeps every wait for answers short. The delays go in as std::int64_t,
        // the type that reaches Java as a long; a plain 1 would arrive as an int.
        ASSERT_TRUE(standIn.callStatic(names::kStandInSetAnswerDelayMillis, {std::int64_t{1}}));
        ASSERT_TRUE(standIn.callStatic(names::kStandInSetRewardDelayMillis, {std::int64_t{1}}));
        auto sdkClass = engine::java::findClass(names::kSdkClass);
        ASSERT_TRUE(sdkClass) << sdkClass.error();
        auto object = sdkClass.value().callStatic<Object>(names::kSdkGetter);
        ASSERT_TRUE(object) << object.error();
        // The call can succeed and still hand back an empty object, so success and content are
        // checked separately before sdk is set.
        ASSERT_FALSE(object.value().empty());
        sdk = object.value();
    }
    void TearDown() override {
        waitForAnswers();
        standIn.callStatic(names::kStandInReset);
    }

    void waitForAnswers() {
        auto idle = standIn.callStatic<bool>(names::kStandInAwaitIdle, {std::int64_t{10000}});
        ASSERT_TRUE(idle) << idle.error();
        ASSERT_TRUE(idle.value()) << "the stand-in's answers did not arrive";
    }

    // A listener proxy that records its calls and the Java thread they came on.
    Object listener(std::string_view interfaceName) {
        // The lambda keeps a pointer to this fixture and runs on whichever Java thread calls the
        // listener, so the proxy may be called only while the fixture lives.
        auto proxy = engine::java::createProxy(interfaceName, [this](std::string_view method, const std::vector<Value>& args) {
            auto thread = engine::java::findClass("java.lang.Thread");
            auto current = thread.value().callStatic<Object>("currentThread");
            auto name = current.value().call<Text>("getName");
            // The Java calls that fetch the thread's name are finished before the lock is taken,
            // so the mutex covers just the two push_backs. Both happen under one lock, so
            // answers[i] and threads[i] belong to the same call.
            std::lock_guard lock(mutex);
            answers.push_back(describe(method, args));
            // A failed getName and a null name both become an empty string; the entry is still
            // added, and the two lists keep the same length.
            threads.push_back(name.valueOr(Text{}).value_or(""));
        });
        // ASSERT can't be used in a function that returns a value. A proxy that could not be made
        // is recorded as a failure and handed on as an empty Object.
        EXPECT_TRUE(proxy) << proxy.error();
        return proxy.valueOr({});
    }

    // Returns a copy made under the lock, so a comparison is not disturbed by an answer that
    // arrives meanwhile.
    std::vector<std::string> answered() {
        std::lock_guard lock(mutex);
        return answers;
    }

    // A failed query gives an empty Text, which equals no expected string, so the comparison in
    // the test fails instead of throwing.
    Text lastCall(std::string_view method) {
        return standIn.callStatic<Text>(names::kStandInLastCall, {std::string(method)}).valueOr(Text{});
    }

    Class standIn;
    Object sdk;
    // Guards answers and threads, which the proxies fill from another thread than the test's.
    std::mutex mutex;
    // One entry per listener call in order of arrival. All listeners of a test share this list, so
    // it also shows the order between different listeners.
    std::vector<std::string> answers;
    std::vector<std::string> threads;
};

TEST_F(StandIn, OffersEveryMethodWithTheKindsTheNativeInterfaceSends) {
    auto map = engine::java::newHashMap();
    ASSERT_TRUE(map);
    ASSERT_TRUE(map.value().call("put", {"k", "v"}));
    const Object init = listener(names::kInitListener);
    const Object ad = listener(names::kAdListener);
    const Object reward = listener(names::kRewardAdListener);
    const Object common = listener(names::kCommonCallback);
    const Object source = listener(names::kUserSourceListener);
    const Object campaign = listener(names::kUserSourceCampaignListener);
    const Object functions = listener(names::kFunctionSwitchListener);
    // A 64-bit variable, because a bare 40 in the table would cross as an int and not as the long
    // that the record 40L stands for.
    const std::int64_t shake = 40;

    // The bridge gets only the name and args, so the kinds in args have to lead it to the right
    // overload; recorded then shows which one was reached.
    struct Case {
        std::string_view method;
        std::vector<Value> args;
        const char* recorded;
    };
    // Names that occur more than once exercise overloads: onEvent is called with the event alone,
    // with a map, and with one or two pairs of texts. SetUserSourceCallback takes a single proxy
    // in both forms, so only the proxy's interface can tell its overloads apart.
    const std::vector<Case> voidCases = {
        {names::kOpenMoreGame, {}, "OpenMoreGame()"},
        {names::kShowInterstitialAd, {"pos", 3}, "showInterstitialAd(\"pos\", 3)"},
        {names::kShowInterstitialAd, {}, "showInterstitialAd()"},
        {names::kSetUserSourceCallback, {source}, "SetUserSourceCallback(<NimbraUserSourceListener>)"},
        {names::kSetUserSourceCallback, {campaign}, "SetUserSourceCallback(<NimbraUserSourceCampaignListener>)"},
        {names::kRemoveNativeAd, {}, "RemoveNativeAd()"},
        {names::kShowBannerAd, {2}, "showBannerAd(2)"},
        {names::kLogRobuxCashOut, {}, "LogRobuxCashOut()"},
        {names::kInit, {init}, "init(<NimbraInitListener>)"},
        {names::kPushMsg, {}, "pushMsg()"},
        {names::kShowRewardAd, {"rv", -1}, "showRewardAd(\"rv\", -1)"},
        {names::kShowRewardAd, {"rv", 2, map.value()}, "showRewardAd(\"rv\", 2, {\"k\"=\"v\"})"},
        {names::kLogPurchasePrice, {"0.99"}, "LogPurchasePrice(\"0.99\")"},
        {names::kOpenPrivacyURL, {}, "OpenPrivacyURL()"},
        {names::kSetSegment, {"Segment_A"}, "SetSegment(\"Segment_A\")"},
        {names::kSetFunctionSwitchCalllback, {"A,B", functions}, "SetFunctionSwitchCalllback(\"A,B\", <NimbraFunctionSwitchListener>)"},
        {names::kSetSDKCommonCallback, {common}, "SetSDKCommonCallback(<NimbraCommonCallback>)"},
        {names::kToast, {"hello"}, "toast(\"hello\")"},
        {names::kSetInterstitalAdCallback, {ad}, "setInterstitalAdCallback(<NimbraAdListener>)"},
        {names::kSetRewardAdCallback, {reward}, "SetRewardAdCallback(<NimbraRewardAdListener>)"},
        {names::kOpenUserTermURL, {}, "OpenUserTermURL()"},
        {names::kShake, {shake}, "shake(40L)"},
        {names::kLogNoviceGuideFinish, {}, "LogNoviceGuideFinish()"},
        {names::kRegistNotification, {"id", "body", "date", 1, "title", "sub"},
         "RegistNotification(\"id\", \"body\", \"date\", 1, \"title\", \"sub\")"},
        {names::kOnEvent, {"ev", map.value()}, "onEvent(\"ev\", {\"k\"=\"v\"})"},
        {names::kLevelStart, {"1"}, "LevelStart(\"1\")"},
        {names::kOnEvent, {"ev"}, "onEvent(\"ev\")"},
        {names::kShowVideoAd, {"vid", 1}, "showVideoAd(\"vid\", 1)"},
        {names::kHideBannerAd, {}, "hideBannerAd()"},
        {names::kOpenPolicyPop, {}, "OpenPolicyPop()"},
        {names::kOnEvent, {"ev", "k1", "v1", "k2", "v2"}, "onEvent(\"ev\", \"k1\", \"v1\", \"k2\", \"v2\")"},
        {names::kLogTrackingEvent, {4}, "LogTrackingEvent(4)"},
        {names::kCancelShake, {}, "cancelShake()"},
        {names::kSetShowSDKToast, {false}, "SetShowSDKToast(false)"},
        {names::kOpenUrlBrowser, {"u"}, "openUrlBrowser(\"u\")"},
        {names::kOnEvent, {"ev", "k1", "v1"}, "onEvent(\"ev\", \"k1\", \"v1\")"},
        {names::kSetLogEnable, {true}, "SetLogEnable(true)"},
        {names::kShareTxt, {"share"}, "ShareTxt(\"share\")"},
        {names::kSetBannerAdCallback, {ad}, "SetBannerAdCallback(<NimbraAdListener>)"},
        {names::kLoadRewardAD, {}, "loadRewardAD()"},
        {names::kRemovePictureCross, {}, "removePictureCross()"},
        {names::kSetBridgeSDKVersion, {"label", "1.0"}, "SetBridgeSDKVersion(\"label\", \"1.0\")"},
        {names::kLoadInterstitialAD, {}, "loadInterstitialAD()"},
        {names::kSetVideoAdCallback, {ad}, "setVideoAdCallback(<NimbraAdListener>)"},
        {names::kOpenWebUrl, {"w"}, "openWebUrl(\"w\")"},
        {names::kReview, {}, "Review()"},
        {names::kRemoveAllNotifications, {}, "RemoveAllNotifications()"},
        {names::kRemoveNotification, {"id"}, "RemoveNotification(\"id\")"},
        {names::kShowNativeAd, {"native", 100.0f, 120.0f, 400.0f, 300.0f},
         "ShowNativeAd(\"native\", 100.0f, 120.0f, 400.0f, 300.0f)"},
        {names::kLoadVideoAD, {}, "loadVideoAD()"},
        {names::kLevelEnd, {"1", 0}, "LevelEnd(\"1\", 0)"},
        {names::kRemoveMoreGameIcon, {}, "removeMoreGameIcon()"},
        {names::kPurchasedRemoveAds, {}, "PurchasedRemoveAds()"},
        // Absent texts and proxies cross as null.
        {names::kToast, {nullptr}, "toast(null)"},
        {names::kSetSDKCommonCallback, {nullptr}, "SetSDKCommonCallback(null)"},
    };
    // A call that fails ends the test, labelled with the record it should have made. A wrong
    // record is only noted, so one run lists all the mismatches up to that point.
    for (const auto& c : voidCases) {
        auto result = sdk.call(c.method, c.args);
        ASSERT_TRUE(result) << c.recorded << ": " << result.error();
        EXPECT_EQ(lastCall(c.method), std::string(c.recorded));
    }

    // For these, only the success of the call with a bool return type and the recorded text are
    // checked; the bool itself is not compared.
    const std::vector<Case> boolCases = {
        {names::kIsInterstitialAdReady, {}, "isInterstitialAdReady()"},
        {names::kIsReadyNativeAd, {}, "IsReadyNativeAd()"},
        {names::kIsRewardAdReady, {}, "isRewardAdReady()"},
        {names::kGetConfigBool, {"key", true}, "GetConfigBool(\"key\", true)"},
        {names::kIsBannerAdReady, {}, "isBannerAdReady()"},
        {names::kIsDebugMode, {}, "IsDebugMode()"},
        {names::kShowPictureCross, {}, "showPictureCross()"},
        {names::kIsVideoAdReady, {}, "isVideoAdReady()"},
        {names::kShowMoreGameIcon, {}, "showMoreGameIcon()"},
    };
    for (const auto& c : boolCases) {
        auto result = sdk.call<bool>(c.method, c.args);
        ASSERT_TRUE(result) << c.recorded << ": " << result.error();
        EXPECT_EQ(lastCall(c.method), std::string(c.recorded));
    }

    auto number = sdk.call<std::int32_t>(names::kGetConfigInt, {"key", 5});
    ASSERT_TRUE(number) << number.error();
    EXPECT_EQ(number.value(), 5);
    auto text = sdk.call<Text>(names::kGetConfigString, {"key", "fallback"});
    ASSERT_TRUE(text) << text.error();
    EXPECT_EQ(text.value(), std::string("fallback"));
    auto channel = sdk.call<Text>(names::kGetChannel);
    ASSERT_TRUE(channel) << channel.error();
    // A null text also counts as a successful call, so this is the check that a channel came back.
    // Its content is left open.
    EXPECT_TRUE(channel.value().has_value());
}

// Of the three calls two are LevelStart, so its count is 2, while the full record keeps every call
// on a line of its own, oldest first.
TEST_F(StandIn, RecordsCallsInOrderAndCounts) {
    ASSERT_TRUE(sdk.call(names::kLevelStart, {"3"}));
    ASSERT_TRUE(sdk.call(names::kLevelEnd, {"3", 1}));
    ASSERT_TRUE(sdk.call(names::kLevelStart, {"4"}));
    EXPECT_EQ(standIn.callStatic<std::int32_t>(names::kStandInCallCount, {std::string(names::kLevelStart)}).valueOr(0), 2);
    auto calls = standIn.callStatic<Text>(names::kStandInCalls);
    ASSERT_TRUE(calls) << calls.error();
    EXPECT_EQ(calls.value(), std::string("LevelStart(\"3\")\nLevelEnd(\"3\", 1)\nLevelStart(\"4\")"));
    ASSERT_TRUE(standIn.callStatic(names::kStandInClearCalls));
    // The fallback is -1 because 0 is the expected count here: a failed query must not look like a
    // cleared record.
    EXPECT_EQ(standIn.callStatic<std::int32_t>(names::kStandInCallCount, {std::string(names::kLevelStart)}).valueOr(-1), 0);
}

// The name of the thread shows that the answer did not come from inside the init call on the
// test's own thread.
TEST_F(StandIn, InitialisationSucceedsLaterOnTheSdksThread) {
    ASSERT_TRUE(sdk.call(names::kInit, {listener(names::kInitListener)}));
    waitForAnswers();
    EXPECT_EQ(answered(), std::vector<std::string>{"onInitSuccess()"});
    // Keeps threads[0] within range when no answer was recorded.
    ASSERT_EQ(threads.size(), 1u);
    EXPECT_EQ(threads[0], "nimbra-sdk-answers");
}

// Nothing is waited for between the calls, so the three answers must keep the order of their
// causes: initialisation, then onPause for the lost focus, then onResume for the regained one.
TEST_F(StandIn, FocusChangesAnswerPauseAndResume) {
    ASSERT_TRUE(sdk.call(names::kInit, {listener(names::kInitListener)}));
    ASSERT_TRUE(standIn.callStatic(names::kStandInWindowFocusChanged, {false}));
    ASSERT_TRUE(standIn.callStatic(names::kStandInWindowFocusChanged, {true}));
    waitForAnswers();
    EXPECT_EQ(answered(), (std::vector<std::string>{"onInitSuccess()", "onPause()", "onResume()"}));
}

// A denied reward does not drop the callback: onReward still comes between onShow and onClosed,
// with false as its last argument.
TEST_F(StandIn, ARewardedAdvertisementGrantsOrDeniesItsReward) {
    struct Case {
        bool deny;
        const char* reward;
    };
    for (const Case c : {Case{false, "onReward(\"pos\", 0, true)"}, Case{true, "onReward(\"pos\", 0, false)"}}) {
        // Both rounds run in one fixture, so the first round's answers must go before the second
        // is compared. The round before ended with a wait, so none is still on its way here.
        answers.clear();
        ASSERT_TRUE(standIn.callStatic(names::kStandInSetDenyReward, {c.deny}));
        // Each round registers a new proxy. Exactly three answers in the second round show that
        // the first proxy is no longer called, since both write to the same list.
        ASSERT_TRUE(sdk.call(names::kSetRewardAdCallback, {listener(names::kRewardAdListener)}));
        ASSERT_TRUE(sdk.call(names::kShowRewardAd, {"pos", -1}));
        waitForAnswers();
        EXPECT_EQ(answered(), (std::vector<std::string>{"onShow()", c.reward, "onClosed()"}));
    }
}

// Runs the switch on and then off within one fixture. While it is on, a show gives a single
// onShowFail and the readiness queries say false; once it is off, the same call shows and closes
// normally.
TEST_F(StandIn, AdvertisementsSwitchedToFailReportTheirCode) {
    ASSERT_TRUE(standIn.callStatic(names::kStandInSetFailToShow, {true}));
    ASSERT_TRUE(standIn.callStatic(names::kStandInSetShowFailCode, {59}));
    ASSERT_TRUE(sdk.call(names::kSetInterstitalAdCallback, {listener(names::kAdListener)}));
    ASSERT_TRUE(sdk.call(names::kShowInterstitialAd, {"iv", 0}));
    waitForAnswers();
    ASSERT_EQ(answered().size(), 1u);
    // rfind starting at position 0 can match only at the very beginning, so this is a prefix test:
    // the code 59 is fixed, the message after it is free.
    EXPECT_EQ(answered()[0].rfind("onShowFail(59, \"", 0), 0u) << answered()[0];
    // The fallback is the opposite of what is expected, so a failed query can't pass for "not
    // ready". The last check of this test falls back to false for the same reason.
    EXPECT_FALSE(sdk.call<bool>(names::kIsInterstitialAdReady).valueOr(true));
    EXPECT_FALSE(sdk.call<bool>(names::kIsRewardAdReady).valueOr(true));

    ASSERT_TRUE(standIn.callStatic(names::kStandInSetFailToShow, {false}));
    // The listener registered above stays in use; only its collected answers are dropped, so the
    // next comparison sees the second show alone.
    answers.clear();
    ASSERT_TRUE(sdk.call(names::kShowInterstitialAd, {"iv", 0}));
    waitForAnswers();
    EXPECT_EQ(answered(), (std::vector<std::string>{"onShow()", "onClosed()"}));
    EXPECT_TRUE(sdk.call<bool>(names::kIsInterstitialAdReady).valueOr(false));
}

// A Java exception becomes a failed result whose text names both the exception class and the
// method. The call still appears in the record because it is recorded before the throw.
TEST_F(StandIn, AMethodSwitchedToThrowFailsAfterRecordingItsCall) {
    ASSERT_TRUE(standIn.callStatic(names::kStandInSetThrowFrom, {std::string(names::kGetConfigInt), true}));
    auto result = sdk.call<std::int32_t>(names::kGetConfigInt, {"key", 7});
    ASSERT_FALSE(result);
    EXPECT_NE(result.error().find("java.lang.IllegalStateException"), std::string::npos) << result.error();
    EXPECT_NE(result.error().find("GetConfigInt"), std::string::npos) << result.error();
    EXPECT_EQ(lastCall(names::kGetConfigInt), std::string("GetConfigInt(\"key\", 7)"));

    ASSERT_TRUE(standIn.callStatic(names::kStandInSetThrowFrom, {std::string(names::kGetConfigInt), false}));
    // The same call returns its default 7 again, which also shows that no pending Java exception
    // was left on this thread. The fallback 0 keeps a failure apart from that answer.
    EXPECT_EQ(sdk.call<std::int32_t>(names::kGetConfigInt, {"key", 7}).valueOr(0), 7);
}

// The two user source interfaces both answer with onResult, one with two arguments and the other
// with three, so the recorded texts show which overload each registration reached.
TEST_F(StandIn, ListenerRegistrationsAnswerOnTheirOwnInterface) {
    ASSERT_TRUE(sdk.call(names::kSetUserSourceCallback, {listener(names::kUserSourceListener)}));
    // Waiting after each registration fixes the order of the entries in the shared list.
    waitForAnswers();
    ASSERT_TRUE(sdk.call(names::kSetUserSourceCallback, {listener(names::kUserSourceCampaignListener)}));
    waitForAnswers();
    // The first overload again, once the bridge has seen both.
    ASSERT_TRUE(sdk.call(names::kSetUserSourceCallback, {listener(names::kUserSourceListener)}));
    waitForAnswers();
    // One registration with two names separated by a comma gives one answer per name, in the order
    // of the names.
    ASSERT_TRUE(sdk.call(names::kSetFunctionSwitchCalllback, {"Function_A,Function_B", listener(names::kFunctionSwitchListener)}));
    waitForAnswers();
    EXPECT_EQ(answered(), (std::vector<std::string>{
                              "onResult(true, \"organic\")",
                              "onResult(true, \"organic\", \"\")",
                              "onResult(true, \"organic\")",
                              "onFunctionSwitchResult(\"Function_A\", true)",
                              "onFunctionSwitchResult(\"Function_B\", true)",
                          }));
}

// Showing a banner without loading it first gives onLoaded and then onShow. Unlike the
// interstitial, it reports no onClosed.
TEST_F(StandIn, BannersLoadAndShow) {
    ASSERT_TRUE(sdk.call(names::kSetBannerAdCallback, {listener(names::kAdListener)}));
    ASSERT_TRUE(sdk.call(names::kShowBannerAd, {1}));
    waitForAnswers();
    EXPECT_EQ(answered(), (std::vector<std::string>{"onLoaded()", "onShow()"}));
}

} // namespace
