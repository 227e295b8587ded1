/*
 * Declares the whole contract through which the facade reaches the SDK, with no state and no
 * bodies besides the destructor. Requests go down through void operations, queries return their
 * answer directly, and events come back through the Callback objects passed in. Levels, channel
 * and callbacks have game-side types here, so an implementation has to translate them for the
 * native layer below. The trailing numbers follow the declaration order, so adding or moving an
 * operation shifts those after it.
 */
#pragma once
// The interface between the SDK facade and its implementation, in slot order.
#include <string>
#include <vector>

#include "sdk/common/native_ad_rect.h"
#include "sdk/common/nmx_enums.h"
#include "sdk/common/sdk_delegates.h"

namespace sdk {

class INMXSDK {
public:
    // Virtual so that deleting an implementation through a pointer to this type also runs the
    // implementation's own destructor.
    virtual ~INMXSDK() = default;

    virtual void InitSDK(Callback<> _initCallback) = 0;                                   // 0
    virtual void SetGameFocusListener(Callback<bool> _gameFocusAction) = 0;              // 1
    virtual void SetRewardClickListener(Callback<> _rewardClickAction) = 0;              // 2
    // The native layer reports the channel as optional text, so an implementation on top of it has
    // to settle on a value both for no text and for a text it does not know.
    virtual AppChannel GetChannel() = 0;                                                 // 3
    virtual void PurchasedRemoveAds() = 0;                                               // 4
    virtual void RemoveNativeAd() = 0;                                                   // 5
    virtual bool IsReadyNativeAd() = 0;                                                  // 6
    // The two pointers differ in what null means further down: on Android a null pRect drops the
    // call with an error line, while a null pCam means that the rectangle's corners are already
    // screen points.
    virtual void ShowNativeAd(const NativeAdRect* pRect, const NativeAdCamera* pCam,
                              const std::string& pAdPos) = 0;                            // 7
    virtual void ShowBanner(NMXBannerAlign _bannerAlign) = 0;                            // 8
    virtual void HideBanner() = 0;                                                       // 9
    // The callback belongs to this one request, but the native show call takes none, so an
    // implementation has to keep it until the registered advertisement proxy reports back.
    virtual void ShowInterstitialAd(const std::string& _adPos, Callback<> _callback,
                                    IVADType _IvType) = 0;                               // 10
    virtual void ShowRewardAd(const std::string& _adPos, Callback<bool> _rewardCallback,
                              Callback<> _showFailedCallback) = 0;                       // 11
    virtual void SetShowSDKToast(bool _useSDKToast) = 0;                                 // 12
    virtual bool IsReadyRewardAd() = 0;                                                  // 13
    virtual bool IsReadyInterstitialAd() = 0;                                            // 14
    virtual void LogEvent(const std::string& _eventSort) = 0;                            // 15
    virtual void LogEvent(const std::string& _eventSort, const std::string& _key,
                          const std::string& _value) = 0;                                // 16
    virtual void LogEvent(const std::string& _eventSort, const std::string& _key01,
                          const std::string& _value01, const std::string& _key02,
                          const std::string& _value02) = 0;                              // 17
    // Takes any number of pairs in one map, where the overloads above are fixed at none, one or
    // two.
    virtual void LogEvent(const std::string& _eventSort, const TextMap& _eventDic) = 0;  // 18
    // The native layer takes levels as text only, so a numbered level has to become text on its
    // way down.
    virtual void LevelStart(int _level) = 0;                                             // 19
    virtual void LevelStart(const std::string& _level) = 0;                              // 20
    // The native LevelEnd returns nothing, so this result is the implementation's own and not an
    // answer from the SDK.
    virtual bool LevelEnd(int _level, StageResult _stageResult) = 0;                     // 21
    virtual bool LevelEnd(const std::string& _level, StageResult _stageResult) = 0;      // 22
    virtual void LogRewardAdBtnShow(const std::string& _pos) = 0;                        // 23
    virtual OptionalText GetConfigStr(const std::string& _key) = 0;                      // 24
    // A plain int cannot say that a read failed; on Android a failed read leaves the native layer
    // as 0.
    virtual int GetConfigInt(const std::string& _key) = 0;                               // 25
    virtual bool GetConfigBool(const std::string& _key) = 0;                             // 26
    virtual void Review() = 0;                                                           // 27
    virtual void OpenPrivacyURL() = 0;                                                   // 28
    virtual void OpenUserTermURL() = 0;                                                  // 29
    virtual void OpenMoreGame() = 0;                                                     // 30
    virtual void OpenUrlByBrowser(const std::string& _url) = 0;                          // 31
    virtual void OpenPolicyPop() = 0;                                                    // 32
    virtual void Toast(const std::string& _text) = 0;                                    // 33
    virtual void Shake(int _shakeType, float _intensity) = 0;                            // 34
    virtual void SetUserSourceListener(Callback<bool, std::string> _userSourceAction) = 0; // 35
    // Differs from the overload above only in the callback's type, which carries one more string.
    virtual void SetUserSourceListener(
        Callback<bool, std::string, std::string> _userSourceActionWithCampaignName) = 0; // 36
    virtual void SetFunctionSwitchListener(const std::vector<FunctionType>& _functionKeys,
                                           Callback<FunctionType, bool> _functionSwitchCallback) = 0; // 37
    virtual void SetNMXCommonCallback(Callback<CommonCallbackCode, std::string> _commonCallback) = 0; // 38
    virtual void SetLogEnable(bool _enable) = 0;                                         // 39
    virtual void ShareTxt(const std::string& _shareTxt) = 0;                             // 40
    virtual bool showPictureCross() = 0;                                                 // 41
    virtual void removePictureCross() = 0;                                               // 42
    virtual bool showMoreGameIcon() = 0;                                                 // 43
    virtual void removeMoreGameIcon() = 0;                                               // 44
    virtual void RegistAPNS() = 0;                                                       // 45
    virtual void RegistNotification(const std::string& notiId, const std::string& body,
                                    const std::string& fireDate, int badge, const std::string& title,
                                    const std::string& subTitle) = 0;                    // 46
    virtual void RemoveAllNotifications() = 0;                                           // 47
    virtual void RemoveNotification(const std::string& notiId) = 0;                      // 48
    virtual bool IsDebugMode() = 0;                                                      // 49
    virtual void SetSegment(SegmentType type) = 0;                                       // 50
    // An empty optional and an empty map are different answers; the Android layer gives an empty
    // map.
    virtual std::optional<TextMap> GetIAPProductList() = 0;                              // 51
    virtual void LogPurchasePrice(const std::string& price) = 0;                         // 52
    virtual void LogRobuxCashOut() = 0;                                                  // 53
    virtual void LogNoviceGuideFinish() = 0;                                             // 54
};

} // namespace sdk
