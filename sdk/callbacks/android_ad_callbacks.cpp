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

// The methods that all three advertisement listeners share, routed to a proxy of either class.
template <class Proxy>
bool DispatchAdMethod(Proxy& proxy, std::string_view method, const JavaCallbackProxy::Args& args,
                      int (*intArg)(const JavaCallbackProxy::Args&, std::size_t),
                      std::string (*textArg)(const JavaCallbackProxy::Args&, std::size_t)) {
    if (method == "onLoaded") proxy.onLoaded();
    else if (method == "onLoadFail") proxy.onLoadFail(intArg(args, 0), textArg(args, 1));
    else if (method == "onShow") proxy.onShow();
    else if (method == "onShowFail") proxy.onShowFail(intArg(args, 0), textArg(args, 1));
    else if (method == "onClicked") proxy.onClicked();
    else if (method == "onClosed") proxy.onClosed();
    else if (method == "onSkip") proxy.onSkip();
    else return false;
    return true;
}

void PostInterstitialDone() {
    PostToMainThread([] { NMXSDKCallback::interstitialCallback.RunAndClear(); });
}

} // namespace

// ------------------------------------------------------------------ banner

std::string_view AndroidBannerADNMXAdCallback::JavaInterface() const { return texts::java::kAdListener; }

void AndroidBannerADNMXAdCallback::onLoaded() { NMXDebugger::LogDebug(t::kAdLoaded); }
void AndroidBannerADNMXAdCallback::onLoadFail(int code, const std::string& msg) {
    NMXDebugger::LogDebug(CodeLine(t::kBannerLoadFail, code, msg));
}
void AndroidBannerADNMXAdCallback::onShow() { NMXDebugger::LogDebug(t::kAdShown); }
void AndroidBannerADNMXAdCallback::onShowFail(int code, const std::string& msg) {
    NMXDebugger::LogDebug(CodeLine(t::kBannerShowFail, code, msg));
}
void AndroidBannerADNMXAdCallback::onClicked() { NMXDebugger::LogDebug(t::kAdClicked); }
void AndroidBannerADNMXAdCallback::onClosed() { NMXDebugger::LogDebug(t::kAdClosed); }
void AndroidBannerADNMXAdCallback::onSkip() { NMXDebugger::LogDebug(t::kAdSkipped); }

bool AndroidBannerADNMXAdCallback::Dispatch(std::string_view method, const Args& args) {
    return DispatchAdMethod(*this, method, args, &IntArg, &TextArg);
}

// ------------------------------------------------------------------ interstitial

std::string_view AndroidInterADNMXAdCallback::JavaInterface() const { return texts::java::kAdListener; }

void AndroidInterADNMXAdCallback::onLoaded() { NMXDebugger::LogDebug(t::kAdLoaded); }
void AndroidInterADNMXAdCallback::onLoadFail(int, const std::string&) {
    NMXDebugger::LogDebug(t::kInterLoadFail);
}
void AndroidInterADNMXAdCallback::onShow() { NMXDebugger::LogDebug(t::kAdShown); }

void AndroidInterADNMXAdCallback::onShowFail(int code, const std::string&) {
    NMXDebugger::LogDebug(t::kInterShowFail);
    if (code == static_cast<int>(AdShowFailCodeType::AdIsReadyCannotShow))
        NMXDebugger::LogDebug(t::kInterReadyCannotShow);
    else if (code == static_cast<int>(AdShowFailCodeType::AdIsNotReady))
        NMXDebugger::LogDebug(t::kInterNotReady);
    else
        NMXDebugger::LogDebug(t::kInterShowFailGeneral);
    PostInterstitialDone();
}

void AndroidInterADNMXAdCallback::onClicked() { NMXDebugger::LogDebug(t::kAdClicked); }
void AndroidInterADNMXAdCallback::onClosed() {
    NMXDebugger::LogDebug(t::kAdClosed);
    PostInterstitialDone();
}
void AndroidInterADNMXAdCallback::onSkip() { NMXDebugger::LogDebug(t::kAdSkipped); }

bool AndroidInterADNMXAdCallback::Dispatch(std::string_view method, const Args& args) {
    return DispatchAdMethod(*this, method, args, &IntArg, &TextArg);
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
    PostToMainThread([] { NMXSDKCallback::showFailedCallback.RunAndClear(); });
}

void AndroidRewardADNMXAdCallback::onClicked() {
    NMXDebugger::LogDebug(t::kRewardClicked);
    PostToMainThread([] { NMXSDKCallback::rewardClickAction.Run(); });
}

void AndroidRewardADNMXAdCallback::onClosed() { NMXDebugger::LogDebug(t::kRewardClosed); }
void AndroidRewardADNMXAdCallback::onSkip() { NMXDebugger::LogDebug(t::kRewardSkipped); }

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
    return DispatchAdMethod(*this, method, args, &IntArg, &TextArg);
}

} // namespace sdk
