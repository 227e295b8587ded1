/*
 * Answers the native interface without doing any platform work. Requests without a result have
 * empty bodies, except Init, which calls its callback. Queries return a fixed answer at once: not
 * ready or not shown, the caller's own default for config texts and integers, a constant channel
 * text, and no product list. The methods here read and write no member, so calls can come in any
 * order and none changes the answer of a later one.
 */
#include "sdk/native/nmx_native_interface_default.h"

#include "sdk/util/sdk_texts.h"

namespace sdk {

// The readiness queries of this class return false however often the matching load method was
// called, so a caller that polls until an ad is ready would never finish here.
bool NMXNativeInterfaceDefault::isInterstitialAdReady() {
    return false;
}
void NMXNativeInterfaceDefault::OpenMoreGame() {}
void NMXNativeInterfaceDefault::showInterstitialAd(const std::string&, IVADType) {}
// The proxy is neither stored nor called, here and in the other callback setters, so game code
// must not wait for an event from it before going on.
void NMXNativeInterfaceDefault::SetUserSourceCallback(ProxyRef<AndroidNMXUserSourceCalllback>) {}
// The key is not looked up: the result is a copy of _default and therefore always holds a text,
// even when that text is empty.
OptionalText NMXNativeInterfaceDefault::GetConfigString(const std::string&, const std::string& _default) {
    return _default;
}
void NMXNativeInterfaceDefault::RemoveNativeAd() {}
void NMXNativeInterfaceDefault::showBannerAd(NMXBannerAlign) {}
void NMXNativeInterfaceDefault::LogRobuxCashOut() {}
// Runs the callback on the caller's thread before Init returns, so whatever the callback uses must
// be set up before this call. Code that continues its own start in the callback would stall if it
// were not run. An empty callback is skipped, since calling an empty function object is an error.
void NMXNativeInterfaceDefault::Init(Callback<> _initCallback) {
    if (_initCallback) _initCallback();
}
void NMXNativeInterfaceDefault::pushMsg() {}
void NMXNativeInterfaceDefault::showRewardAd(const std::string&, int) {}
void NMXNativeInterfaceDefault::SetUserSourceCallback(ProxyRef<AndroidNMXUserSourceCalllbackWithCampaignName>) {}
// Hands the default back unchanged for any key: a default of 30 gives 30, and a negative one stays
// negative.
int NMXNativeInterfaceDefault::GetConfigInt(const std::string&, int _default) {
    return _default;
}
void NMXNativeInterfaceDefault::LogPurchasePrice(const std::string&) {}
void NMXNativeInterfaceDefault::OpenPrivacyURL() {}
// The map pointer is not dereferenced, so null is as good as a map here; the same holds for the
// pointers of onEvent, SetFunctionSwitchCalllback and ShowNativeAd.
void NMXNativeInterfaceDefault::showRewardAd(const std::string&, int, const TextMap*) {}
void NMXNativeInterfaceDefault::SetSegment(SegmentType) {}
void NMXNativeInterfaceDefault::SetFunctionSwitchCalllback(const std::vector<FunctionType>*, ProxyRef<AndroidFunctionSwitchCalllback>) {}
void NMXNativeInterfaceDefault::SetSDKCommonCallback(ProxyRef<AndroidNMXCommonCalllback>) {}
void NMXNativeInterfaceDefault::toast(const std::string&) {}
void NMXNativeInterfaceDefault::setInterstitalAdCallback(ProxyRef<AndroidInterADNMXAdCallback>) {}
void NMXNativeInterfaceDefault::SetRewardAdCallback(ProxyRef<AndroidRewardADNMXAdCallback>) {}
void NMXNativeInterfaceDefault::OpenUserTermURL() {}
void NMXNativeInterfaceDefault::shake(int, float) {}
void NMXNativeInterfaceDefault::LogNoviceGuideFinish() {}
void NMXNativeInterfaceDefault::RegistNotification(const std::string&, const std::string&, const std::string&, int, const std::string&, const std::string&) {}
void NMXNativeInterfaceDefault::onEvent(const std::string&, const TextMap*) {}
void NMXNativeInterfaceDefault::LevelStart(const std::string&) {}
bool NMXNativeInterfaceDefault::IsReadyNativeAd() {
    return false;
}
void NMXNativeInterfaceDefault::onEvent(const std::string&) {}
bool NMXNativeInterfaceDefault::isRewardAdReady() {
    return false;
}
bool NMXNativeInterfaceDefault::GetConfigBool(const std::string&, bool) {
    return false;
}
void NMXNativeInterfaceDefault::RegistAPNS() {}
void NMXNativeInterfaceDefault::showVideoAd(const std::string&, int) {}
void NMXNativeInterfaceDefault::hideBannerAd() {}
void NMXNativeInterfaceDefault::OpenPolicyPop() {}
bool NMXNativeInterfaceDefault::isBannerAdReady() {
    return false;
}
bool NMXNativeInterfaceDefault::IsDebugMode() {
    return false;
}
void NMXNativeInterfaceDefault::onEvent(const std::string&, const std::string&, const std::string&, const std::string&, const std::string&) {}
void NMXNativeInterfaceDefault::LogTrackingEvent(TrackingEventType) {}
void NMXNativeInterfaceDefault::cancelShake() {}
void NMXNativeInterfaceDefault::SetShowSDKToast(bool) {}
void NMXNativeInterfaceDefault::openUrlBrowser(const std::string&) {}
bool NMXNativeInterfaceDefault::showPictureCross() {
    return false;
}
void NMXNativeInterfaceDefault::onEvent(const std::string&, const std::string&, const std::string&) {}
void NMXNativeInterfaceDefault::showInterstitialAd() {}
void NMXNativeInterfaceDefault::SetLogEnable(bool) {}
void NMXNativeInterfaceDefault::ShareTxt(const std::string&) {}
void NMXNativeInterfaceDefault::SetBannerAdCallback(ProxyRef<AndroidBannerADNMXAdCallback>) {}
void NMXNativeInterfaceDefault::loadRewardAD() {}
void NMXNativeInterfaceDefault::removePictureCross() {}
void NMXNativeInterfaceDefault::SetBridgeSDKVersion(const std::string&) {}
void NMXNativeInterfaceDefault::loadInterstitialAD() {}
void NMXNativeInterfaceDefault::setVideoAdCallback(ProxyRef<AndroidInterADNMXAdCallback>) {}
void NMXNativeInterfaceDefault::openWebUrl(const std::string&) {}
void NMXNativeInterfaceDefault::Review() {}
bool NMXNativeInterfaceDefault::isVideoAdReady() {
    return false;
}
void NMXNativeInterfaceDefault::RemoveAllNotifications() {}
bool NMXNativeInterfaceDefault::showMoreGameIcon() {
    return false;
}
void NMXNativeInterfaceDefault::RemoveNotification(const std::string&) {}
void NMXNativeInterfaceDefault::dialogTips(const std::string&, const std::string&) {}
void NMXNativeInterfaceDefault::ShowNativeAd(const NativeAdRect*, const NativeAdCamera*, const std::string&) {}
void NMXNativeInterfaceDefault::loadVideoAD() {}
// Builds a new string from the shared constant, so the caller owns its copy and the optional is
// never empty.
OptionalText NMXNativeInterfaceDefault::GetChannel() {
    return std::string(texts::kSharedDefaultText);
}
// No value at all, which differs from an empty map: callers must test the optional before reading
// it.
std::optional<TextMap> NMXNativeInterfaceDefault::GetIAPProductList() {
    return std::nullopt;
}
void NMXNativeInterfaceDefault::LevelEnd(const std::string&, StageResult) {}
void NMXNativeInterfaceDefault::removeMoreGameIcon() {}
void NMXNativeInterfaceDefault::PurchasedRemoveAds() {}
void NMXNativeInterfaceDefault::SetRewardClickListener(Callback<>) {}
void NMXNativeInterfaceDefault::SetGameFocusListener(Callback<bool>) {}

} // namespace sdk
