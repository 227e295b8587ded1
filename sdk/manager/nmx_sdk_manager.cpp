/*
 * Forwards the game's calls to the implementation object in sdkImpl, adding a few policies on the
 * way. OnInstanceCreate has to run first, because the forwarding methods use sdkImpl without a
 * null check; InitSDK follows and raises the login counter. Two in-memory switches decide whether
 * an advertisement request goes on or ends here. Both counters and the review flag live in the
 * preference store, and CheckReviewPop picks its moment from the login counter and the flag.
 * Overloads for advertisement positions, levels and configuration keys turn their argument into
 * text and call the text version.
 */
#include "sdk/manager/nmx_sdk_manager.h"

#include "engine/core/saturating.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "sdk/manager/nmx_sdk_native.h"
#include "sdk/common/static_other_config.h"
#include "sdk/util/sdk_texts.h"

namespace sdk {
namespace {

// Reaches the shared preference store that holds both counters and the review flag.
engine::storage::Prefs& Prefs() { return engine::storage::Prefs::shared(); }

} // namespace

std::string_view NMXSDKManager::TypeName() { return texts::kManagerObjectName; }

// Creates the implementation after the base class has done its own set-up. Until then sdkImpl is
// null, so a forwarding method called earlier would dereference a null pointer.
void NMXSDKManager::OnInstanceCreate() {
    NMXSingleton::OnInstanceCreate();
    sdkImpl = std::make_unique<NMXSDKNative>();
}

// ------------------------------------------------------------------ initialisation

void NMXSDKManager::InitSDK(Callback<> _initCallback) {
    // A repeated call ends here and its callback never runs, since it is not handed to the
    // implementation.
    if (isInitialized) return;
    sdkImpl->InitSDK(std::move(_initCallback));
    isInitialized = true;
    // Sits behind the guard above, so one run adds at most 1. CheckReviewPop relies on this to
    // tell a first run (1) from later ones (2 and up). The addition saturates, so a counter at the
    // int maximum stays there instead of overflowing.
    mLoginCount(engine::saturatingAdd(mLoginCount(), 1)); // the implementation logs the channel
}

void NMXSDKManager::SetGameFocusListener(Callback<bool> _gameFocusAction) {
    sdkImpl->SetGameFocusListener(std::move(_gameFocusAction));
}

// ------------------------------------------------------------------ advertisements

void NMXSDKManager::ShowBanner(NMXBannerAlign _bannerAlign) {
    // A banner request has no callback to answer, so a suppressed one just ends. Hiding a banner
    // that is already on screen is the work of the two switch setters.
    if (noAllAD || removeAds) return;
    sdkImpl->ShowBanner(_bannerAlign);
}

void NMXSDKManager::HideBanner() { sdkImpl->HideBanner(); }

void NMXSDKManager::ShowInterstitialAd(NMXIVAdPositionName _adPos, Callback<> _callback, IVADType _IvType) {
    ShowInterstitialAd(nameOrNumber(_adPos), std::move(_callback), _IvType);
}

void NMXSDKManager::ShowInterstitialAd(const std::string& _adPos, Callback<> _callback, IVADType _IvType) {
    // When either switch is on, the callback runs inside this call, before it returns; otherwise
    // it is handed to the implementation. Callers must therefore be ready for their callback to
    // run before the statement after the call.
    if (noAllAD || removeAds) {
        // Skipped advertisements never keep the game waiting.
        if (_callback) _callback();
        return;
    }
    sdkImpl->ShowInterstitialAd(_adPos, std::move(_callback), _IvType);
}

void NMXSDKManager::ShowRewardAd(NMXRVPositionName _adPos, Callback<bool> _rewardCallback,
                                 Callback<> _showFailedCallback, bool showSDKToast) {
    ShowRewardAd(nameOrNumber(_adPos), std::move(_rewardCallback), std::move(_showFailedCallback), showSDKToast);
}

void NMXSDKManager::ShowRewardAd(const std::string& _adPos, Callback<bool> _rewardCallback,
                                 Callback<> _showFailedCallback, bool showSDKToast) {
    // Only noAllAD is tested: with removeAds alone set, reward advertisements still go to the SDK.
    // On this path _showFailedCallback is not run, so the caller gets exactly one answer, the
    // granted reward.
    if (noAllAD) {
        // With every advertisement off the reward is granted at once.
        if (_rewardCallback) _rewardCallback(true);
        return;
    }
    // The toast choice is no parameter of the implementation's ShowRewardAd, so it has to be set
    // before the request; in the other order the request would go out under the earlier setting.
    sdkImpl->SetShowSDKToast(showSDKToast);
    sdkImpl->ShowRewardAd(_adPos, std::move(_rewardCallback), std::move(_showFailedCallback));
}

void NMXSDKManager::ShowNative(const NativeAdRect* pRect, const NativeAdCamera* pCam, const std::string& pAdPos) {
    if (noAllAD || removeAds) return;
    sdkImpl->ShowNativeAd(pRect, pCam, pAdPos);
}

void NMXSDKManager::RemoveNative() { sdkImpl->RemoveNativeAd(); }
bool NMXSDKManager::IsReadyInterstitialAd() { return sdkImpl->IsReadyInterstitialAd(); }
bool NMXSDKManager::IsReadyRewardAd() { return sdkImpl->IsReadyRewardAd(); }
bool NMXSDKManager::IsReadyNativeAd() { return sdkImpl->IsReadyNativeAd(); }
void NMXSDKManager::PurchasedRemoveAds() { sdkImpl->PurchasedRemoveAds(); }

// Switching on has side effects, switching off only clears the flag: a hidden banner is not shown
// again and the SDK is not told. Passing true twice repeats both calls.
void NMXSDKManager::IsNoAllAD(bool value) {
    noAllAD = value;
    if (!value) return;
    PurchasedRemoveAds();
    HideBanner();
}

// This switch is the narrower one: it stops banners, interstitials and native advertisements but
// leaves reward advertisements alone. The two flags are independent, so clearing one does not
// bring banners back while the other is still set.
void NMXSDKManager::IsRemoveAds(bool value) {
    removeAds = value;
    if (!value) return;
    PurchasedRemoveAds();
    HideBanner();
}

void NMXSDKManager::SetRewardClickListener(Callback<> _clickCallback) {
    sdkImpl->SetRewardClickListener(std::move(_clickCallback));
}

void NMXSDKManager::LogRewardAdBtnShow(const std::string& _pos) { sdkImpl->LogRewardAdBtnShow(_pos); }

// ------------------------------------------------------------------ progress and analytics

void NMXSDKManager::LevelStart(int _level) { LevelStart(std::to_string(_level)); }
void NMXSDKManager::LevelStart(const std::string& _level) { sdkImpl->LevelStart(_level); }

bool NMXSDKManager::LevelEnd(int _level, StageResult _stageResult) {
    LevelEnd(std::to_string(_level), _stageResult);
    return true;
}

bool NMXSDKManager::LevelEnd(const std::string& _level, StageResult _stageResult) {
    sdkImpl->LevelEnd(_level, _stageResult);
    // Only StageSucc raises the pass counter, and it counts reports, not distinct levels: with 10
    // stored, winning level 7 twice leaves 12. The level end itself is forwarded for whichever
    // result.
    if (_stageResult == StageResult::StageSucc) mPassCount(engine::saturatingAdd(mPassCount(), 1));
    return true;
}

void NMXSDKManager::LogEvent(const std::string& _eventSort) { sdkImpl->LogEvent(_eventSort); }
void NMXSDKManager::LogEvent(const std::string& _eventSort, const std::string& _key, const std::string& _value) {
    sdkImpl->LogEvent(_eventSort, _key, _value);
}
void NMXSDKManager::LogEvent(const std::string& _eventSort, const std::string& _key01, const std::string& _value01,
                             const std::string& _key02, const std::string& _value02) {
    sdkImpl->LogEvent(_eventSort, _key01, _value01, _key02, _value02);
}
void NMXSDKManager::LogEvent(const std::string& _eventSort, const TextMap& _eventDic) {
    sdkImpl->LogEvent(_eventSort, _eventDic);
}
void NMXSDKManager::LogTrackingEvent(TrackingEventType) {}
void NMXSDKManager::LogPurchasePrice(const std::string& price) { sdkImpl->LogPurchasePrice(price); }
void NMXSDKManager::LogRobuxCashOut() { sdkImpl->LogRobuxCashOut(); }
void NMXSDKManager::LogNoviceGuideFinish() { sdkImpl->LogNoviceGuideFinish(); }
void NMXSDKManager::SetSegment(SegmentType type) { sdkImpl->SetSegment(type); }

// ------------------------------------------------------------------ configuration and channel

OptionalText NMXSDKManager::GetConfigStr(const std::string& _key) { return sdkImpl->GetConfigStr(_key); }
// The text made from the key must equal the member name under which DefaultParams files its entry,
// or the lookup of the default misses it.
OptionalText NMXSDKManager::GetConfigStr(NMXParamKey _key) { return GetConfigStr(nameOrNumber(_key)); }
int NMXSDKManager::GetConfigInt(const std::string& _key) { return sdkImpl->GetConfigInt(_key); }
int NMXSDKManager::GetConfigInt(NMXParamKey _key) { return GetConfigInt(nameOrNumber(_key)); }
bool NMXSDKManager::GetConfigBool(const std::string& _key) { return sdkImpl->GetConfigBool(_key); }
bool NMXSDKManager::GetConfigBool(NMXParamKey _key) { return GetConfigBool(nameOrNumber(_key)); }

AppChannel NMXSDKManager::GetChannel() { return sdkImpl->GetChannel(); }

// True for two channels only; None, which stands for a missing or unrecognised channel text, gives
// false. The channel is not remembered, so each call asks the native side again and writes a log
// line.
bool NMXSDKManager::IsIAPEnabled() {
    const AppChannel channel = GetChannel();
    return channel == AppChannel::AppStore_GB || channel == AppChannel::GooglePlay;
}

bool NMXSDKManager::IsDebugMode() { return sdkImpl->IsDebugMode(); }
std::optional<TextMap> NMXSDKManager::GetIAPProductList() { return sdkImpl->GetIAPProductList(); }

// ------------------------------------------------------------------ listeners

void NMXSDKManager::SetUserSourceListener(Callback<bool, std::string> _userSourceAction) {
    sdkImpl->SetUserSourceListener(std::move(_userSourceAction));
}
void NMXSDKManager::SetUserSourceListener(Callback<bool, std::string, std::string> _userSourceAction) {
    sdkImpl->SetUserSourceListener(std::move(_userSourceAction));
}
void NMXSDKManager::SetFunctionSwitchListener(const std::vector<FunctionType>& _functionKeys,
                                              Callback<FunctionType, bool> _functionSwitchCallback) {
    sdkImpl->SetFunctionSwitchListener(_functionKeys, std::move(_functionSwitchCallback));
}
void NMXSDKManager::SetNMXCommonCallback(Callback<CommonCallbackCode, std::string> _commonCallbackAction) {
    sdkImpl->SetNMXCommonCallback(std::move(_commonCallbackAction));
}
void NMXSDKManager::SetLogEnable(bool _enable) {
    // The setting lives in two places, this static flag and the SDK; both are written here so that
    // they stay in step.
    StaticOtherConfig::LogEnabled = _enable;
    sdkImpl->SetLogEnable(_enable);
}

// ------------------------------------------------------------------ device, pages, notifications

void NMXSDKManager::Toast(const std::string& text) { sdkImpl->Toast(text); }
void NMXSDKManager::Shake(int _shakeType, float _intensity) { sdkImpl->Shake(_shakeType, _intensity); }
void NMXSDKManager::OpenUrlByBrowser(const std::string& _url) { sdkImpl->OpenUrlByBrowser(_url); }
void NMXSDKManager::OpenPolicyPop() { sdkImpl->OpenPolicyPop(); }
void NMXSDKManager::OpenMoreGame() { sdkImpl->OpenMoreGame(); }
void NMXSDKManager::Review() { sdkImpl->Review(); }
void NMXSDKManager::Share(const std::string& shareText) { sdkImpl->ShareTxt(shareText); }
bool NMXSDKManager::showPictureCross() { return sdkImpl->showPictureCross(); }
void NMXSDKManager::removePictureCross() { sdkImpl->removePictureCross(); }
bool NMXSDKManager::showMoreGameIcon() { return sdkImpl->showMoreGameIcon(); }
void NMXSDKManager::removeMoreGameIcon() { sdkImpl->removeMoreGameIcon(); }
void NMXSDKManager::RegistAPNS() { sdkImpl->RegistAPNS(); }
void NMXSDKManager::RegistNotification(const std::string& notiId, const std::string& body, const std::string& fireDate,
                                       int badge, const std::string& title, const std::string& subTitle) {
    sdkImpl->RegistNotification(notiId, body, fireDate, badge, title, subTitle);
}
void NMXSDKManager::RemoveAllNotifications() { sdkImpl->RemoveAllNotifications(); }
void NMXSDKManager::RemoveNotification(const std::string& notiId) { sdkImpl->RemoveNotification(notiId); }

// ------------------------------------------------------------------ review and counters

bool NMXSDKManager::CheckReviewPop(int pLevel) {
    // The stored flag outlives the run, so a player who was asked once is not asked in later runs
    // either.
    if (mHasPoppedReview()) return false;
    const int logins = mLoginCount();
    std::string_view line;
    // The levels are compared for equality, so passing a level beyond the configured one does not
    // ask. At login 1 only FirstReviewLevel fits, from login 2 on only LaterReviewLevel, which
    // gives a second chance to a player who missed the first. With a counter of 0, as before the
    // first InitSDK, neither branch fits.
    if (logins == 1 && pLevel == StaticOtherConfig::FirstReviewLevel)
        line = texts::kReviewFirstLogin;
    else if (logins >= 2 && pLevel == StaticOtherConfig::LaterReviewLevel)
        line = texts::kReviewLaterLogin;
    else
        return false;
    engine::log::info(line);
    // Set before the request, so that another check made while the review is opening already finds
    // the flag and returns false.
    mHasPoppedReview(true);
    Review();
    return true;
}

// A missing entry reads as 0, meaning no counted start yet.
int NMXSDKManager::mLoginCount() const { return Prefs().getInt(texts::kPrefLoginCount, 0); }
// The counters change at every start and level end: they are kept in the store and reach the
// disk when the game saves, not with a sync of their own.
void NMXSDKManager::mLoginCount(int value) { Prefs().setIntUnsaved(texts::kPrefLoginCount, value); }
int NMXSDKManager::mPassCount() const { return Prefs().getInt(texts::kPrefPassCount, 0); }
void NMXSDKManager::mPassCount(int value) { Prefs().setIntUnsaved(texts::kPrefPassCount, value); }
// Only a stored 1 counts as shown; a missing entry or another number reads as false.
bool NMXSDKManager::mHasPoppedReview() const { return Prefs().getInt(texts::kPrefReviewShown, 0) == 1; }
// Uses setInt, not the unsaved variant of the counters: losing this value would bring the review
// request up a second time.
void NMXSDKManager::mHasPoppedReview(bool value) { Prefs().setInt(texts::kPrefReviewShown, value ? 1 : 0); }

} // namespace sdk
