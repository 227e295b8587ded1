#pragma once
// The game's only road to the publisher's SDK. It applies the two no-ads switches to
// advertisement requests, keeps the SDK's counters in the preference storage, turns enum
// arguments into the texts the SDK expects and forwards the rest to the implementation.
// Main thread only; reached through NMXSingleton<NMXSDKManager>::Instance().
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/manager/sdk_interface.h"
#include "sdk/manager/nmx_singleton.h"

namespace sdk {

class NMXSDKManager final : public NMXSingleton<NMXSDKManager> {
public:
    static std::string_view TypeName();

    void OnInstanceCreate() override;

    // Initialises the SDK once per run; later calls do nothing. The callback runs later, once,
    // on the main thread, when the SDK reports success or failure.
    void InitSDK(Callback<> _initCallback);
    void SetGameFocusListener(Callback<bool> _gameFocusAction);

    void ShowBanner(NMXBannerAlign _bannerAlign);
    void HideBanner();
    void ShowInterstitialAd(NMXIVAdPositionName _adPos, Callback<> _callback, IVADType _IvType);
    void ShowInterstitialAd(const std::string& _adPos, Callback<> _callback, IVADType _IvType);
    void ShowRewardAd(NMXRVPositionName _adPos, Callback<bool> _rewardCallback, Callback<> _showFailedCallback,
                      bool showSDKToast);
    void ShowRewardAd(const std::string& _adPos, Callback<bool> _rewardCallback, Callback<> _showFailedCallback,
                      bool showSDKToast);
    void ShowNative(const NativeAdRect* pRect, const NativeAdCamera* pCam, const std::string& pAdPos);
    void RemoveNative();
    bool IsReadyInterstitialAd();
    bool IsReadyRewardAd();
    bool IsReadyNativeAd();
    void PurchasedRemoveAds();

    // The no-ads switches live in memory only. Setting one to true tells the SDK that
    // advertisements were removed and hides the banner.
    bool IsNoAllAD() const { return noAllAD; }
    void IsNoAllAD(bool value);
    bool IsRemoveAds() const { return removeAds; }
    void IsRemoveAds(bool value);

    void SetRewardClickListener(Callback<> _clickCallback);
    void LogRewardAdBtnShow(const std::string& _pos);

    void LevelStart(int _level);
    void LevelStart(const std::string& _level);
    bool LevelEnd(int _level, StageResult _stageResult);
    bool LevelEnd(const std::string& _level, StageResult _stageResult);

    void LogEvent(const std::string& _eventSort);
    void LogEvent(const std::string& _eventSort, const std::string& _key, const std::string& _value);
    void LogEvent(const std::string& _eventSort, const std::string& _key01, const std::string& _value01,
                  const std::string& _key02, const std::string& _value02);
    void LogEvent(const std::string& _eventSort, const TextMap& _eventDic);
    // Tracking events are not forwarded: the facade's interface to the SDK has no such request.
    void LogTrackingEvent(TrackingEventType _eventType);
    void LogPurchasePrice(const std::string& price);
    void LogRobuxCashOut();
    void LogNoviceGuideFinish();
    void SetSegment(SegmentType type);

    OptionalText GetConfigStr(const std::string& _key);
    OptionalText GetConfigStr(NMXParamKey _key);
    int GetConfigInt(const std::string& _key);
    int GetConfigInt(NMXParamKey _key);
    bool GetConfigBool(const std::string& _key);
    bool GetConfigBool(NMXParamKey _key);

    AppChannel GetChannel();
    bool IsIAPEnabled();
    bool IsDebugMode();
    std::optional<TextMap> GetIAPProductList();

    void SetUserSourceListener(Callback<bool, std::string> _userSourceAction);
    void SetUserSourceListener(Callback<bool, std::string, std::string> _userSourceAction);
    void SetFunctionSwitchListener(const std::vector<FunctionType>& _functionKeys,
                                   Callback<FunctionType, bool> _functionSwitchCallback);
    void SetNMXCommonCallback(Callback<CommonCallbackCode, std::string> _commonCallbackAction);
    void SetLogEnable(bool _enable);

    void Toast(const std::string& text);
    void Shake(int _shakeType, float _intensity);
    void OpenUrlByBrowser(const std::string& _url);
    void OpenPolicyPop();
    void OpenMoreGame();
    void Review();
    void Share(const std::string& shareText);
    bool showPictureCross();
    void removePictureCross();
    bool showMoreGameIcon();
    void removeMoreGameIcon();

    void RegistAPNS();
    void RegistNotification(const std::string& notiId, const std::string& body, const std::string& fireDate, int badge,
                            const std::string& title, const std::string& subTitle);
    void RemoveAllNotifications();
    void RemoveNotification(const std::string& notiId);

    // Asks for the store review once, at the configured level; true when it asked.
    bool CheckReviewPop(int pLevel);

    // Counters in the engine's preference storage.
    int mLoginCount() const;
    void mLoginCount(int value);
    int mPassCount() const;
    void mPassCount(int value);
    bool mHasPoppedReview() const;
    void mHasPoppedReview(bool value);

private:
    bool noAllAD = false;
    bool removeAds = false;
    bool isInitialized = false;
    std::unique_ptr<INMXSDK> sdkImpl;
};

} // namespace sdk
