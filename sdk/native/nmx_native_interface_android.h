#pragma once
// The native interface over the SDK's Java object. Every call goes through SDKCall, so that no
// failure on the Java side (no Java VM, no SDK object, no such method, a Java exception) ever
// reaches the caller: it becomes one error line and the operation's default answer.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/java/object.h"
#include "sdk/native/nmx_native_interface.h"
#include "sdk/native/startup_lane.h"

namespace sdk {

class NMXNativeInterfaceAndroid final : public NMXNativeInterface {
public:
    // Obtains the SDK's Java object; on failure logs an error and keeps none. When the Java VM
    // is not running yet, its start and the getter run on the start-up lane, so that the
    // caller does not wait for them: requests without a result made meanwhile are queued there
    // and sent in order once the object is at hand, and requests with a result wait for them.
    NMXNativeInterfaceAndroid();

    // Blocks until the start-up lane has sent every request queued there (at once when none runs).
    void WaitForStartUp() { lane.WaitOpen(); }
    // Waits for the start-up lane first.
    bool HasSdkObject();

    void AfterStartUp(std::function<void()> step) override { Request(std::move(step)); }

    bool isInterstitialAdReady() override;
    void OpenMoreGame() override;
    void showInterstitialAd(const std::string& _adPos, IVADType _IvType) override;
    void SetUserSourceCallback(ProxyRef<AndroidNMXUserSourceCalllback> _userSourceCallback) override;
    OptionalText GetConfigString(const std::string& _key, const std::string& _default) override;
    void RemoveNativeAd() override;
    void showBannerAd(NMXBannerAlign _pos) override;
    void LogRobuxCashOut() override;
    void Init(Callback<> _initCallback) override;
    void pushMsg() override;
    void showRewardAd(const std::string& _adPos, int _itemCount) override;
    void SetUserSourceCallback(ProxyRef<AndroidNMXUserSourceCalllbackWithCampaignName> _userSourceCallback) override;
    int GetConfigInt(const std::string& _key, int _default) override;
    void LogPurchasePrice(const std::string& price) override;
    void OpenPrivacyURL() override;
    void showRewardAd(const std::string& _adPos, int _itemCount, const TextMap* _extraEvent) override;
    void SetSegment(SegmentType type) override;
    void SetFunctionSwitchCalllback(const std::vector<FunctionType>* _functionKeys,
                                    ProxyRef<AndroidFunctionSwitchCalllback> _functionSwitchCalllback) override;
    void SetSDKCommonCallback(ProxyRef<AndroidNMXCommonCalllback> _commonCallback) override;
    void toast(const std::string& _content) override;
    void setInterstitalAdCallback(ProxyRef<AndroidInterADNMXAdCallback> _interCallback) override;
    void SetRewardAdCallback(ProxyRef<AndroidRewardADNMXAdCallback> _rewardCallback) override;
    void OpenUserTermURL() override;
    void shake(int _shakeType, float _intensity) override;
    void LogNoviceGuideFinish() override;
    void RegistNotification(const std::string& notiId, const std::string& body, const std::string& fireDate,
                            int badge, const std::string& title, const std::string& subTitle) override;
    void onEvent(const std::string& _eventName, const TextMap* _keyValues) override;
    void LevelStart(const std::string& _levelId) override;
    bool IsReadyNativeAd() override;
    void onEvent(const std::string& _eventName) override;
    bool isRewardAdReady() override;
    bool GetConfigBool(const std::string& _key, bool _default) override;
    void RegistAPNS() override;
    void showVideoAd(const std::string& _adPos, int _itemCount) override;
    void hideBannerAd() override;
    void OpenPolicyPop() override;
    bool isBannerAdReady() override;
    bool IsDebugMode() override;
    void onEvent(const std::string& _eventName, const std::string& _key01, const std::string& _value01,
                 const std::string& _key02, const std::string& _value02) override;
    void LogTrackingEvent(TrackingEventType _eventType) override;
    void cancelShake() override;
    void SetShowSDKToast(bool _useSDKToast) override;
    void openUrlBrowser(const std::string& _url) override;
    bool showPictureCross() override;
    void onEvent(const std::string& _eventName, const std::string& _key01, const std::string& _value01) override;
    void showInterstitialAd() override;
    void SetLogEnable(bool _enable) override;
    void ShareTxt(const std::string& _shareTxt) override;
    void SetBannerAdCallback(ProxyRef<AndroidBannerADNMXAdCallback> _bannerCallback) override;
    void loadRewardAD() override;
    void removePictureCross() override;
    void SetBridgeSDKVersion(const std::string& sdkVersion) override;
    void loadInterstitialAD() override;
    void setVideoAdCallback(ProxyRef<AndroidInterADNMXAdCallback> _videoCallback) override;
    void openWebUrl(const std::string& _url) override;
    void Review() override;
    bool isVideoAdReady() override;
    void RemoveAllNotifications() override;
    bool showMoreGameIcon() override;
    void RemoveNotification(const std::string& notiId) override;
    void dialogTips(const std::string& _titleStr, const std::string& _contentStr) override;
    void ShowNativeAd(const NativeAdRect* pRect, const NativeAdCamera* pCam, const std::string& pAdPos) override;
    void loadVideoAD() override;
    OptionalText GetChannel() override;
    std::optional<TextMap> GetIAPProductList() override;
    void LevelEnd(const std::string& _levelId, StageResult _stageResult) override;
    void removeMoreGameIcon() override;
    void PurchasedRemoveAds() override;

private:
    using Params = std::vector<engine::java::Value>;

    // A method without a result, and one with a result of kind T (bool, std::int32_t or
    // OptionalText); on failure an error line and the default of T.
    void SDKCall(std::string_view _method, const Params& _param = {});
    template <class T>
    T SDKCall(std::string_view _method, const Params& _param = {});

    // Registers a proxy (or Java null for none) through the one-argument method `_method`.
    template <class P>
    void RegisterProxy(std::string_view _method, const ProxyRef<P>& proxy);

    void FindSdkObject();
    // Runs a request without a result now, or queues it on the start-up lane while that runs.
    // Requests with a result wait for the lane instead (SDKCall<T>).
    template <class F>
    void Request(F&& call) {
        if (lane.IsOpen() || !lane.Post(std::function<void()>(call))) call();
    }
    void SDKCallNow(std::string_view _method, const Params& _param);

    engine::java::Object sdkObject;
    // Last, so that it is destroyed first: its destructor runs the requests still queued,
    // which use the members above.
    StartupLane lane;
};

} // namespace sdk
