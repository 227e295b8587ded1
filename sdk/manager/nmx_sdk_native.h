#pragma once
// The implementation behind the facade: writes the SDK's debug lines, keeps the configuration
// defaults, resolves the channel, parks callbacks in the hub with the proxy that answers them,
// and passes every request on to the native interface. Main thread only.
#include <map>
#include <string>

#include "sdk/manager/sdk_interface.h"
#include "sdk/manager/nmx_params.h"

namespace sdk {

class NMXSDKNative final : public INMXSDK {
public:
    void InitSDK(Callback<> _initCallback) override;
    void SetGameFocusListener(Callback<bool> _gameFocusAction) override;
    void SetRewardClickListener(Callback<> _rewardClickAction) override;
    AppChannel GetChannel() override;
    void PurchasedRemoveAds() override;
    void RemoveNativeAd() override;
    bool IsReadyNativeAd() override;
    void ShowNativeAd(const NativeAdRect* pRect, const NativeAdCamera* pCam, const std::string& pAdPos) override;
    void ShowBanner(NMXBannerAlign _bannerAlign) override;
    void HideBanner() override;
    void ShowInterstitialAd(const std::string& _adPos, Callback<> _callback, IVADType _IvType) override;
    void ShowRewardAd(const std::string& _adPos, Callback<bool> _rewardCallback, Callback<> _showFailedCallback) override;
    void SetShowSDKToast(bool _useSDKToast) override;
    bool IsReadyRewardAd() override;
    bool IsReadyInterstitialAd() override;
    void LogEvent(const std::string& _eventSort) override;
    void LogEvent(const std::string& _eventSort, const std::string& _key, const std::string& _value) override;
    void LogEvent(const std::string& _eventSort, const std::string& _key01, const std::string& _value01,
                  const std::string& _key02, const std::string& _value02) override;
    void LogEvent(const std::string& _eventSort, const TextMap& _eventDic) override;
    void LevelStart(int _level) override;
    void LevelStart(const std::string& _level) override;
    bool LevelEnd(int _level, StageResult _stageResult) override;
    bool LevelEnd(const std::string& _level, StageResult _stageResult) override;
    void LogRewardAdBtnShow(const std::string& _pos) override;
    OptionalText GetConfigStr(const std::string& _key) override;
    int GetConfigInt(const std::string& _key) override;
    bool GetConfigBool(const std::string& _key) override;
    void Review() override;
    void OpenPrivacyURL() override;
    void OpenUserTermURL() override;
    void OpenMoreGame() override;
    void OpenUrlByBrowser(const std::string& _url) override;
    void OpenPolicyPop() override;
    void Toast(const std::string& _text) override;
    void Shake(int _shakeType, float _intensity) override;
    void SetUserSourceListener(Callback<bool, std::string> _userSourceAction) override;
    void SetUserSourceListener(Callback<bool, std::string, std::string> _userSourceActionWithCampaignName) override;
    void SetFunctionSwitchListener(const std::vector<FunctionType>& _functionKeys,
                                   Callback<FunctionType, bool> _functionSwitchCallback) override;
    void SetNMXCommonCallback(Callback<CommonCallbackCode, std::string> _commonCallback) override;
    void SetLogEnable(bool _enable) override;
    void ShareTxt(const std::string& _shareTxt) override;
    bool showPictureCross() override;
    void removePictureCross() override;
    bool showMoreGameIcon() override;
    void removeMoreGameIcon() override;
    void RegistAPNS() override;
    void RegistNotification(const std::string& notiId, const std::string& body, const std::string& fireDate,
                            int badge, const std::string& title, const std::string& subTitle) override;
    void RemoveAllNotifications() override;
    void RemoveNotification(const std::string& notiId) override;
    bool IsDebugMode() override;
    void SetSegment(SegmentType type) override;
    std::optional<TextMap> GetIAPProductList() override;
    void LogPurchasePrice(const std::string& price) override;
    void LogRobuxCashOut() override;
    void LogNoviceGuideFinish() override;

    // Outside the facade's interface.
    std::string GetConfigDefaultValue(const std::string& _key);
    void SetOnlineConfigInit();
    void SetBridgeSDKVersion(const std::string& sdkVersion);
    void LogTrackingEvent(TrackingEventType _eventType);

private:
    std::map<std::string, ParamValue> configDefaults;
};

// The channel that the SDK's channel text names: a member name (exactly, with case), decimal
// digits, or the alias of AndroidRoot; None for anything else and for no text.
AppChannel ChannelFromText(const OptionalText& text);

// A decimal 32-bit integer with optional surrounding white space and sign; 0 for anything else.
int ParseConfigNumber(const std::string& text);

} // namespace sdk
