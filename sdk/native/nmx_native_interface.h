/*
 * Declares the abstract bridge that the Android class fills in. Operations that return nothing are
 * requests, which an implementation may send later; those that return a value need the SDK's
 * answer before they can return. Events travel back by another route, through proxy objects handed
 * to the SDK by the Set...Callback operations. During set-up, a step that asks the SDK for
 * something goes through AfterStartUp, so that it follows the requests already made.
 */
#pragma once
// The lowest layer of the SDK bridge: one operation per method of the publisher's SDK, in its
// fixed order. The only caller is the SDK implementation, through Instance(), on the main
// thread. Init, SetRewardClickListener and SetGameFocusListener have bodies here: they park
// their callbacks in the hub (Init also sends the bridge's version).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/callbacks/android_ad_callbacks.h"
#include "sdk/callbacks/android_direct_callbacks.h"
#include "sdk/common/native_ad_rect.h"
#include "sdk/common/nmx_enums.h"
#include "sdk/common/sdk_delegates.h"

namespace sdk {

// Ownership is shared because a registration may be carried out after the caller has let go of its
// proxy. On Android an empty reference is passed to the SDK as Java null.
template <class P>
using ProxyRef = std::shared_ptr<P>;

class NMXNativeInterface {
public:
    // Has to be virtual, since sharedInstance owns the Android object through a pointer to this
    // base.
    virtual ~NMXNativeInterface() = default;

    // The one implementation for the run; the Android one, created on first use.
    static NMXNativeInterface& Instance();

    // Runs a step of the SDK's set-up that asks the SDK for something once the requests made
    // before it have been sent, without making the caller wait for the SDK's start-up (at once
    // when the SDK is up).
    virtual void AfterStartUp(std::function<void()> step) { step(); }

    // The bridge's own version as set by the constructor, not an answer from the SDK. The
    // reference stays valid as long as the object does.
    const std::string& SdkVersion() const { return sdkVersion; }

    // Like the other queries that Android forwards to the SDK, this may hold the caller until
    // start-up has ended, and it answers false when the call fails.
    virtual bool isInterstitialAdReady() = 0;                                               // 1
    virtual void OpenMoreGame() = 0;                                                        // 2
    virtual void showInterstitialAd(const std::string& _adPos, IVADType _IvType) = 0;       // 3
    virtual void SetUserSourceCallback(ProxyRef<AndroidNMXUserSourceCalllback> _userSourceCallback) = 0; // 4
    // _default is handed to the SDK, which applies it. When the call itself fails on Android the
    // result is no text, not _default.
    virtual OptionalText GetConfigString(const std::string& _key, const std::string& _default) = 0; // 5
    virtual void RemoveNativeAd() = 0;                                                      // 6
    virtual void showBannerAd(NMXBannerAlign _pos) = 0;                                     // 7
    virtual void LogRobuxCashOut() = 0;                                                     // 8
    // An override has to call this body as well, or the game's callback is not parked and the
    // version is not sent.
    virtual void Init(Callback<> _initCallback);                                            // 9
    virtual void pushMsg() = 0;                                                             // 10
    virtual void showRewardAd(const std::string& _adPos, int _itemCount) = 0;               // 11
    // Shares its name with slot 4, and the proxy's type alone picks the overload. An untyped null
    // would therefore be ambiguous.
    virtual void SetUserSourceCallback(
        ProxyRef<AndroidNMXUserSourceCalllbackWithCampaignName> _userSourceCallback) = 0;   // 12
    virtual int GetConfigInt(const std::string& _key, int _default) = 0;                    // 13
    virtual void LogPurchasePrice(const std::string& price) = 0;                            // 14
    virtual void OpenPrivacyURL() = 0;                                                      // 15
    // The extra pairs are required in this overload: on Android a null map drops the request with
    // an error line. A caller without extras uses the two-argument form.
    virtual void showRewardAd(const std::string& _adPos, int _itemCount,
                              const TextMap* _extraEvent) = 0;                              // 16
    virtual void SetSegment(SegmentType type) = 0;                                          // 17
    // The list is a pointer, and null differs from empty: Android refuses null with an error line
    // but sends an empty list as the shared default text.
    virtual void SetFunctionSwitchCalllback(const std::vector<FunctionType>* _functionKeys,
                                            ProxyRef<AndroidFunctionSwitchCalllback> _functionSwitchCalllback) = 0; // 18
    virtual void SetSDKCommonCallback(ProxyRef<AndroidNMXCommonCalllback> _commonCallback) = 0; // 19
    virtual void toast(const std::string& _content) = 0;                                    // 20
    virtual void setInterstitalAdCallback(ProxyRef<AndroidInterADNMXAdCallback> _interCallback) = 0; // 21
    virtual void SetRewardAdCallback(ProxyRef<AndroidRewardADNMXAdCallback> _rewardCallback) = 0;   // 22
    virtual void OpenUserTermURL() = 0;                                                     // 23
    virtual void shake(int _shakeType, float _intensity) = 0;                               // 24
    virtual void LogNoviceGuideFinish() = 0;                                                // 25
    // Only parks the callback and sends nothing, so it does not depend on whether the SDK has
    // started.
    virtual void SetRewardClickListener(Callback<> _rewardClickAction);                     // 26
    virtual void RegistNotification(const std::string& notiId, const std::string& body,
                                    const std::string& fireDate, int badge, const std::string& title,
                                    const std::string& subTitle) = 0;                       // 27
    virtual void SetGameFocusListener(Callback<bool> _gameFocusAction);                     // 28
    // Null is refused on Android, while an empty map is still sent with the event.
    virtual void onEvent(const std::string& _eventName, const TextMap* _keyValues) = 0;     // 29
    virtual void LevelStart(const std::string& _levelId) = 0;                               // 30
    virtual bool IsReadyNativeAd() = 0;                                                     // 31
    virtual void onEvent(const std::string& _eventName) = 0;                                // 32
    virtual bool isRewardAdReady() = 0;                                                     // 33
    virtual bool GetConfigBool(const std::string& _key, bool _default) = 0;                 // 34
    // Has an empty body on Android.
    virtual void RegistAPNS() = 0;                                                          // 35
    virtual void showVideoAd(const std::string& _adPos, int _itemCount) = 0;                // 36
    virtual void hideBannerAd() = 0;                                                        // 37
    virtual void OpenPolicyPop() = 0;                                                       // 38
    virtual bool isBannerAdReady() = 0;                                                     // 39
    virtual bool IsDebugMode() = 0;                                                         // 40
    virtual void onEvent(const std::string& _eventName, const std::string& _key01, const std::string& _value01,
                         const std::string& _key02, const std::string& _value02) = 0;       // 41
    virtual void LogTrackingEvent(TrackingEventType _eventType) = 0;                        // 42
    virtual void cancelShake() = 0;                                                         // 43
    virtual void SetShowSDKToast(bool _useSDKToast) = 0;                                    // 44
    virtual void openUrlBrowser(const std::string& _url) = 0;                               // 45
    virtual bool showPictureCross() = 0;                                                    // 46
    virtual void onEvent(const std::string& _eventName, const std::string& _key01,
                         const std::string& _value01) = 0;                                  // 47
    // Passes neither a position nor a type; on Android it reaches the same Java method name as
    // slot 3, with no arguments.
    virtual void showInterstitialAd() = 0;                                                  // 48
    virtual void SetLogEnable(bool _enable) = 0;                                            // 49
    virtual void ShareTxt(const std::string& _shareTxt) = 0;                                // 50
    virtual void SetBannerAdCallback(ProxyRef<AndroidBannerADNMXAdCallback> _bannerCallback) = 0; // 51
    virtual void loadRewardAD() = 0;                                                        // 52
    virtual void removePictureCross() = 0;                                                  // 53
    // Called by Init with the member of the same name, which the parameter hides inside this
    // declaration. It is pure here, so the base constructor must not call it.
    virtual void SetBridgeSDKVersion(const std::string& sdkVersion) = 0;                    // 54
    virtual void loadInterstitialAD() = 0;                                                  // 55
    // Reuses the interstitial proxy type. Android's Init registers banner, interstitial, reward
    // and common proxies but not this one, so a caller who wants video events has to register it.
    virtual void setVideoAdCallback(ProxyRef<AndroidInterADNMXAdCallback> _videoCallback) = 0; // 56
    virtual void openWebUrl(const std::string& _url) = 0;                                   // 57
    virtual void Review() = 0;                                                              // 58
    virtual bool isVideoAdReady() = 0;                                                      // 59
    virtual void RemoveAllNotifications() = 0;                                              // 60
    virtual bool showMoreGameIcon() = 0;                                                    // 61
    virtual void RemoveNotification(const std::string& notiId) = 0;                         // 62
    // Android shows the title alone, as a toast, and drops the content.
    virtual void dialogTips(const std::string& _titleStr, const std::string& _contentStr) = 0; // 63
    // pRect and pCam are borrowed for the duration of the call. Android reads both before it
    // returns and queues only the resulting numbers, and an override that defers the work has to
    // do the same.
    virtual void ShowNativeAd(const NativeAdRect* pRect, const NativeAdCamera* pCam,
                              const std::string& pAdPos) = 0;                               // 64
    virtual void loadVideoAD() = 0;                                                         // 65
    virtual OptionalText GetChannel() = 0;                                                  // 66
    virtual std::optional<TextMap> GetIAPProductList() = 0;                                 // 67
    // The result goes to the SDK as the enum's number on Android, so renumbering StageResult
    // changes what is reported.
    virtual void LevelEnd(const std::string& _levelId, StageResult _stageResult) = 0;       // 68
    virtual void removeMoreGameIcon() = 0;                                                  // 69
    virtual void PurchasedRemoveAds() = 0;                                                  // 70

protected:
    // Protected because the class is abstract and only a derived implementation can be built.
    NMXNativeInterface();

    // The run's implementation; replaced only by code that stands in for the SDK itself.
    static inline std::unique_ptr<NMXNativeInterface> sharedInstance;

    // Filled before any derived constructor runs, so an implementation can already read it in its
    // own.
    std::string sdkVersion;
};

} // namespace sdk
