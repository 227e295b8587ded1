/*
 * Receives ad events from Java by method name, logs each one and, for some, posts a step to the
 * main thread that runs a parked game callback. Dispatch unpacks the arguments by position and
 * calls the handler, which the banner, interstitial and rewarded proxies override where they
 * differ from the shared log lines. An interstitial reports its end through one callback whether
 * it closed or failed to show, while a rewarded ad has separate callbacks for its result, a failed
 * show and a click.
 */
#include "sdk/callbacks/android_ad_callbacks.h"

#include "sdk/callbacks/main_thread_post.h"
#include "sdk/callbacks/parked_callbacks.h"
#include "sdk/common/nmx_enums.h"
#include "sdk/util/nmx_debugger.h"
#include "sdk/util/sdk_texts.h"

namespace sdk {
namespace {

namespace t = texts::proxy;

// prefix, code in decimal, separator S, message
std::string CodeLine(std::string_view prefix, int code, const std::string& msg) {
    return std::string(prefix) + std::to_string(code) + std::string(t::kCodeSeparator) + msg;
}

// The step captures nothing: interstitialCallback is looked up when the step runs on the main
// thread, not when the event arrives.
void PostInterstitialDone() {
    PostToMainThread([] { NMXSDKCallback::interstitialCallback.RunAndClear(); });
}

} // namespace

// ------------------------------------------------------------------ shared

std::string_view AndroidAdCallbackProxy::JavaInterface() const { return texts::java::kAdListener; }

void AndroidAdCallbackProxy::onLoaded() { NMXDebugger::LogDebug(t::kAdLoaded); }
void AndroidAdCallbackProxy::onShow() { NMXDebugger::LogDebug(t::kAdShown); }
void AndroidAdCallbackProxy::onClicked() { NMXDebugger::LogDebug(t::kAdClicked); }
void AndroidAdCallbackProxy::onClosed() { NMXDebugger::LogDebug(t::kAdClosed); }
void AndroidAdCallbackProxy::onSkip() { NMXDebugger::LogDebug(t::kAdSkipped); }

// Names must match exactly, case included. Failure events carry the code first and the message
// second. False tells the caller that no handler took the call.
bool AndroidAdCallbackProxy::Dispatch(std::string_view method, const Args& args) {
    if (method == "onLoaded") onLoaded();
    else if (method == "onLoadFail") onLoadFail(IntArg(args, 0), TextArg(args, 1));
    else if (method == "onShow") onShow();
    else if (method == "onShowFail") onShowFail(IntArg(args, 0), TextArg(args, 1));
    else if (method == "onClicked") onClicked();
    else if (method == "onClosed") onClosed();
    else if (method == "onSkip") onSkip();
    else return false;
    return true;
}

// ------------------------------------------------------------------ banner

void AndroidBannerADNMXAdCallback::onLoadFail(int code, const std::string& msg) {
    // Banner failures end in the log; no game callback is posted for them.
    NMXDebugger::LogDebug(CodeLine(t::kBannerLoadFail, code, msg));
}
void AndroidBannerADNMXAdCallback::onShowFail(int code, const std::string& msg) {
    NMXDebugger::LogDebug(CodeLine(t::kBannerShowFail, code, msg));
}

// ------------------------------------------------------------------ interstitial

void AndroidInterADNMXAdCallback::onLoadFail(int, const std::string&) {
    // A failed load posts nothing, so interstitialCallback stays as it was; only a close or a
    // failed show runs it.
    NMXDebugger::LogDebug(t::kInterLoadFail);
}

void AndroidInterADNMXAdCallback::onShowFail(int code, const std::string&) {
    NMXDebugger::LogDebug(t::kInterShowFail);
    // Java sends a plain int, so the enumerators are cast for the comparison; a code that matches
    // neither gets the general line.
    if (code == static_cast<int>(AdShowFailCodeType::AdIsReadyCannotShow))
        NMXDebugger::LogDebug(t::kInterReadyCannotShow);
    else if (code == static_cast<int>(AdShowFailCodeType::AdIsNotReady))
        NMXDebugger::LogDebug(t::kInterNotReady);
    else
        NMXDebugger::LogDebug(t::kInterShowFailGeneral);
    // Posted whatever the code was, so that a game waiting for the ad to end goes on just as after
    // a close.
    PostInterstitialDone();
}

void AndroidInterADNMXAdCallback::onClosed() {
    // The qualified call keeps the shared log line; without the class name this would call itself
    // without end.
    AndroidAdCallbackProxy::onClosed();
    PostInterstitialDone();
}

// ------------------------------------------------------------------ rewarded

std::string_view AndroidRewardADNMXAdCallback::JavaInterface() const { return texts::java::kRewardAdListener; }

void AndroidRewardADNMXAdCallback::onLoaded() { NMXDebugger::LogDebug(t::kRewardLoaded); }
void AndroidRewardADNMXAdCallback::onLoadFail(int code, const std::string& msg) {
    NMXDebugger::LogDebug(CodeLine(t::kRewardLoadFail, code, msg));
}
void AndroidRewardADNMXAdCallback::onShow() { NMXDebugger::LogDebug(t::kRewardShown); }

void AndroidRewardADNMXAdCallback::onShowFail(int code, const std::string& msg) {
    NMXDebugger::LogDebug(CodeLine(t::kRewardShowFail, code, msg));
    // Only the failure callback is run here; rewardCallback is left untouched.
    PostToMainThread([] { NMXSDKCallback::showFailedCallback.RunAndClear(); });
}

void AndroidRewardADNMXAdCallback::onClicked() {
    NMXDebugger::LogDebug(t::kRewardClicked);
    // Run, where the other steps use RunAndClear, because one ad can be clicked more than once.
    PostToMainThread([] { NMXSDKCallback::rewardClickAction.Run(); });
}

// Neither closing nor skipping settles the reward; the game hears the outcome through onReward
// alone.
void AndroidRewardADNMXAdCallback::onClosed() { NMXDebugger::LogDebug(t::kRewardClosed); }
void AndroidRewardADNMXAdCallback::onSkip() { NMXDebugger::LogDebug(t::kRewardSkipped); }

// The message comes before the code here, the reverse of the failure events. Both are only logged;
// the game gets just the flag, and gets it when it is false too.
void AndroidRewardADNMXAdCallback::onReward(const std::string& msg, int code, bool isReward) {
    NMXDebugger::LogDebug(std::string(t::kRewardResult) + msg + std::string(t::kRewardCodeSeparator) +
                          std::to_string(code) + std::string(t::kRewardFlagSeparator) + std::string(BoolText(isReward)));
    // The flag is the one Java sent; the callback is the one parked when the step runs.
    PostToMainThread([isReward] { NMXSDKCallback::rewardCallback.RunAndClear(isReward); });
}

bool AndroidRewardADNMXAdCallback::Dispatch(std::string_view method, const Args& args) {
    if (method == "onReward") {
        onReward(TextArg(args, 0), IntArg(args, 1), BoolArg(args, 2));
        return true;
    }
    // The other names go to the shared table, whose calls still land on the overrides of this
    // class.
    return AndroidAdCallbackProxy::Dispatch(method, args);
}

} // namespace sdk
