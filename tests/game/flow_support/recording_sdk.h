/*
 * Overrides the native interface so that a request has one of three outcomes: it is written to
 * `calls`, it is answered with a fixed value, or it does nothing. Readiness queries answer no, and
 * configuration queries hand back the caller's default. Callback proxies passed to the setters are
 * dropped, so no advertisement result returns through them. A request of the silent kind leaves no
 * line, so its absence from `calls` does not show that the game never made it.
 */
#pragma once
// A stand-in for the SDK's native layer that writes down what reaches it, so that game tests
// can see which requests the game made, in which order, without a Java VM. Install() replaces
// the run's native interface (the facade reaches it on every request).
#include <functional>
#include <string>
#include <vector>

#include "sdk/native/nmx_native_interface.h"

namespace flow_test {

// The list grows for as long as the recorder is installed; nothing here clears it. A test that
// wants to look at one step only can clear `calls` itself or compare counts from before and after.
class RecordingNative final : public sdk::NMXNativeInterface {
public:
    // A fresh recorder as the run's native interface.
    static RecordingNative& Install();

    // One line per request, e.g. "shake 1 1.00", "init", "banner 34", "interstitial IV_Start 2",
    // "reward RV_ShopSkin", "levelStart 3", "levelEnd 3 2".
    std::vector<std::string> calls;
    // Runs when Init arrives, before the init callback is parked (lets a test look at the state
    // of the game at that moment).
    std::function<void()> onInit;

    // Counts the lines that begin with `prefix`. "banner" does not match "hideBanner", because the
    // match must be at the start of the line.
    int count(const std::string& prefix) const;

    // Readiness is fixed at no, but showInterstitialAd still records a request that arrives
    // regardless of this answer.
    bool isInterstitialAdReady() override { return false; }
    void OpenMoreGame() override {}
    // Only this overload is recorded; the one without arguments does nothing.
    void showInterstitialAd(const std::string& _adPos, sdk::IVADType _IvType) override;
    void SetUserSourceCallback(sdk::ProxyRef<sdk::AndroidNMXUserSourceCalllback>) override {}
    // Returning the default makes the game run on the values its own code passes in, as if nothing
    // were configured remotely.
    sdk::OptionalText GetConfigString(const std::string&, const std::string& _default) override { return _default; }
    void RemoveNativeAd() override {}
    void showBannerAd(sdk::NMXBannerAlign _pos) override;
    void LogRobuxCashOut() override {}
    // Keeps a fixed order: the "init" line, then onInit if set, then the base class with the
    // callback. Inside onInit the line is therefore already in `calls`.
    void Init(sdk::Callback<> _initCallback) override;
    void pushMsg() override {}
    // Both reward overloads write the same line, "reward " and the position. The integer and the
    // map are left out, so a test cannot tell from `calls` which overload was used.
    void showRewardAd(const std::string& _adPos, int) override;
    void SetUserSourceCallback(sdk::ProxyRef<sdk::AndroidNMXUserSourceCalllbackWithCampaignName>) override {}
    int GetConfigInt(const std::string&, int _default) override { return _default; }
    void LogPurchasePrice(const std::string&) override {}
    void OpenPrivacyURL() override {}
    void showRewardAd(const std::string& _adPos, int, const sdk::TextMap*) override;
    void SetSegment(sdk::SegmentType) override {}
    void SetFunctionSwitchCalllback(const std::vector<sdk::FunctionType>*,
                                    sdk::ProxyRef<sdk::AndroidFunctionSwitchCalllback>) override {}
    void SetSDKCommonCallback(sdk::ProxyRef<sdk::AndroidNMXCommonCalllback>) override {}
    void toast(const std::string&) override {}
    void setInterstitalAdCallback(sdk::ProxyRef<sdk::AndroidInterADNMXAdCallback>) override {}
    // The proxy is not kept, so a recorded reward request gets neither a grant nor a refusal
    // through it.
    void SetRewardAdCallback(sdk::ProxyRef<sdk::AndroidRewardADNMXAdCallback>) override {}
    void OpenUserTermURL() override {}
    void shake(int _shakeType, float _intensity) override;
    void LogNoviceGuideFinish() override {}
    void RegistNotification(const std::string&, const std::string&, const std::string&, int, const std::string&,
                            const std::string&) override {}
    // None of the onEvent overloads leaves a line, so analytics events do not disturb a comparison
    // of the whole list.
    void onEvent(const std::string&, const sdk::TextMap*) override {}
    void LevelStart(const std::string& _levelId) override;
    bool IsReadyNativeAd() override { return false; }
    void onEvent(const std::string&) override {}
    bool isRewardAdReady() override { return false; }
    bool GetConfigBool(const std::string&, bool _default) override { return _default; }
    void RegistAPNS() override {}
    void showVideoAd(const std::string&, int) override {}
    // Recorded here directly, so that showing and hiding the banner can be checked in sequence.
    void hideBannerAd() override { calls.push_back("hideBanner"); }
    void OpenPolicyPop() override {}
    bool isBannerAdReady() override { return false; }
    bool IsDebugMode() override { return false; }
    void onEvent(const std::string&, const std::string&, const std::string&, const std::string&,
                 const std::string&) override {}
    void LogTrackingEvent(sdk::TrackingEventType) override {}
    void cancelShake() override {}
    void SetShowSDKToast(bool) override {}
    void openUrlBrowser(const std::string&) override {}
    bool showPictureCross() override { return false; }
    void onEvent(const std::string&, const std::string&, const std::string&) override {}
    void showInterstitialAd() override {}
    void SetLogEnable(bool) override {}
    void ShareTxt(const std::string&) override {}
    void SetBannerAdCallback(sdk::ProxyRef<sdk::AndroidBannerADNMXAdCallback>) override {}
    void loadRewardAD() override {}
    void removePictureCross() override {}
    void SetBridgeSDKVersion(const std::string&) override {}
    void loadInterstitialAD() override {}
    void setVideoAdCallback(sdk::ProxyRef<sdk::AndroidInterADNMXAdCallback>) override {}
    void openWebUrl(const std::string&) override {}
    void Review() override {}
    bool isVideoAdReady() override { return false; }
    void RemoveAllNotifications() override {}
    bool showMoreGameIcon() override { return false; }
    void RemoveNotification(const std::string&) override {}
    void dialogTips(const std::string&, const std::string&) override {}
    void ShowNativeAd(const sdk::NativeAdRect*, const sdk::NativeAdCamera*, const std::string&) override {}
    void loadVideoAD() override {}
    // An absent value, which is distinct from an empty text; the caller has to handle it.
    sdk::OptionalText GetChannel() override { return std::nullopt; }
    std::optional<sdk::TextMap> GetIAPProductList() override { return std::nullopt; }
    // The second number is the integer value of the stage result.
    void LevelEnd(const std::string& _levelId, sdk::StageResult _stageResult) override;
    void removeMoreGameIcon() override {}
    void PurchasedRemoveAds() override {}
};

} // namespace flow_test
