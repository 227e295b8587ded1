/*
 * Turns the native layer's operations into Java calls on one SDK object. When a Java VM is already
 * running, the constructor looks that object up at once; otherwise the lane does so while the game
 * goes on. Requests made before the lane is open are queued with their own copies of the
 * arguments, while queries wait for it to open and then call directly. A failed lookup leaves the
 * object empty, and calls made after that log an error line and give a default answer. Proxies and
 * maps become Java objects only when their request runs.
 */
#include "sdk/native/nmx_native_interface_android.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/java/vm.h"
#include "sdk/callbacks/android_proxy_callback.h"
#include "sdk/native/native_arguments.h"
#include "sdk/util/analytics.h"
#include "sdk/util/nmx_debugger.h"
#include "sdk/util/sdk_texts.h"

namespace sdk {
namespace {

using engine::java::Object;
using engine::java::Text;
using engine::java::Value;
namespace j = texts::java;
namespace t = texts::native;

// Returns void so that a void method can log and leave in one statement, as the null checks below
// do.
void LogCallFailure(std::string_view method, std::string_view reason) {
    engine::log::error(std::string(t::kCallFailed) + std::string(method) + std::string(texts::kReasonSeparator) + std::string(reason));
}

// A proxy as a call argument: its Java object, Java null for none, or nothing (after an error
// line) when the Java object cannot be made.
template <class P>
std::optional<Value> ProxyValue(std::string_view method, const ProxyRef<P>& proxy) {
    // No proxy is a legitimate argument, so it yields an engaged Java null; only a failed
    // conversion yields nullopt.
    if (!proxy) return Value();
    auto object = ToJavaObject(proxy);
    if (!object) {
        // The failure is logged here, so callers just skip the Java call and need no error line of
        // their own.
        LogCallFailure(method, object.error());
        return std::nullopt;
    }
    return Value(std::move(object).value());
}

// The answer of a query that could not be carried out: false for bool, 0 for an integer, and no
// text for OptionalText, which keeps a failure distinct from a text that is empty.
template <class T>
T DefaultOf() {
    if constexpr (std::is_same_v<T, OptionalText>) return std::nullopt;
    else return T{};
}

} // namespace

NMXNativeInterfaceAndroid::NMXNativeInterfaceAndroid() {
    // With a VM running, the lookup is over when the constructor returns. Otherwise the
    // constructor returns first, so code that reads sdkObject has to wait for the lane or run as
    // one of its requests.
    if (engine::java::vmRunning()) FindSdkObject();
    else lane.Start([this] { FindSdkObject(); }); // the lane ends before this object does
}

// Ends in one of four ways: the class is not found, the getter fails, the getter returns null, or
// the object is stored. The first three log a line and leave sdkObject empty, which is the state
// the calls below test for. There is no second attempt.
void NMXNativeInterfaceAndroid::FindSdkObject() {
    // The class handle is released when this scope ends, whatever the getter did.
    auto sdkClass = engine::java::findClass(j::kSdkClass);
    if (!sdkClass) {
        engine::log::error(std::string(t::kNoSdkObject) + sdkClass.error());
        return;
    }
    auto object = sdkClass.value().callStatic<Object>(j::kSdkGetter);
    if (!object) {
        // A getter that returns null has still succeeded as a call, so the empty object needs the
        // separate test that follows.
        engine::log::error(std::string(t::kNoSdkObject) + object.error());
    } else if (object.value().empty()) {
        engine::log::error(std::string(t::kNoSdkObject) + std::string(t::kGetterReturnedNull));
    } else {
        sdkObject = std::move(object).value();
    }
}

// May hold the caller until start-up has ended; without that wait, an object still being looked up
// would be reported as absent.
bool NMXNativeInterfaceAndroid::HasSdkObject() {
    lane.WaitOpen();
    return !sdkObject.empty();
}

// Sends a request without waiting for start-up. Before the lane is open, the method name is copied
// into a string and the parameters are copied too, because the view and the caller's temporaries
// may be gone when the request runs.
void NMXNativeInterfaceAndroid::SDKCall(std::string_view _method, const Params& _param) {
    if (lane.IsOpen()) return SDKCallNow(_method, _param);
    // The lane ends before this object does, so its requests may hold `this`.
    Request([this, method = std::string(_method), _param] { SDKCallNow(method, _param); });
}

// Expects the lookup to be over, either because the lane is open or because it runs inside a
// request. It does not wait itself.
void NMXNativeInterfaceAndroid::SDKCallNow(std::string_view _method, const Params& _param) {
    if (sdkObject.empty()) return LogCallFailure(_method, t::kNoSdkObjectForCall);
    // A Java failure ends as a log line; the caller gets no result and the call is not repeated.
    auto result = sdkObject.call<void>(_method, _param);
    if (!result) LogCallFailure(_method, result.error());
}

// The form for queries, which cannot be queued because the caller needs the answer. Java strings
// are fetched as Text and converted to OptionalText on return; other types are fetched as they
// are.
template <class T>
T NMXNativeInterfaceAndroid::SDKCall(std::string_view _method, const Params& _param) {
    using Raw = std::conditional_t<std::is_same_v<T, OptionalText>, Text, T>;
    // Has to come before the test of sdkObject, which the lane may still be filling in.
    lane.WaitOpen();
    if (sdkObject.empty()) {
        LogCallFailure(_method, t::kNoSdkObjectForCall);
        return DefaultOf<T>();
    }
    auto result = sdkObject.call<Raw>(_method, _param);
    // A failed call gives the same default as an absent object, so only the log tells the two
    // apart.
    if (!result) {
        LogCallFailure(_method, result.error());
        return DefaultOf<T>();
    }
    return std::move(result).value();
}

// Registers a listener. The proxy becomes a Java object inside the request, since that step needs
// a running VM, and the copy held by the lambda keeps the proxy alive until then. If the
// conversion fails, the SDK method is not called.
template <class P>
void NMXNativeInterfaceAndroid::RegisterProxy(std::string_view _method, const ProxyRef<P>& proxy) {
    Request([this, method = std::string(_method), proxy] {
        if (auto value = ProxyValue(method, proxy)) SDKCallNow(method, {*value});
    });
}

// ------------------------------------------------------------------ initialisation

void NMXNativeInterfaceAndroid::Init(Callback<> _initCallback) {
    // Each debug line comes before its step, so the last one in the log shows how far set-up got.
    NMXDebugger::LogDebug(t::kInitBegin);
    // The qualified name runs the shared body, which parks the callback and sends the version; a
    // plain Init would call this method again without end.
    NMXNativeInterface::Init(std::move(_initCallback));
    NMXDebugger::LogDebug(t::kInitBannerCallback);
    SetBannerAdCallback(std::make_shared<AndroidBannerADNMXAdCallback>());
    NMXDebugger::LogDebug(t::kInitInterCallback);
    setInterstitalAdCallback(std::make_shared<AndroidInterADNMXAdCallback>());
    NMXDebugger::LogDebug(t::kInitRewardCallback);
    SetRewardAdCallback(std::make_shared<AndroidRewardADNMXAdCallback>());
    NMXDebugger::LogDebug(t::kInitCommonCallback);
    SetSDKCommonCallback(std::make_shared<AndroidNMXCommonCalllback>());
    NMXDebugger::LogDebug(t::kInitSdk);
    // Comes last, so that the version and the four listeners above have been requested before the
    // SDK's own init call.
    RegisterProxy(j::kInit, std::make_shared<AndroidProxyCallback>());
    // Marks that the requests have been made. They may still be queued, so it does not show that
    // the SDK is ready.
    NMXDebugger::LogDebug(t::kInitEnd);
}

void NMXNativeInterfaceAndroid::SetBridgeSDKVersion(const std::string& version) {
    // The Java method takes a label first and the version second; both are text, so swapping them
    // would still compile.
    SDKCall(j::kSetBridgeSDKVersion, {Value(t::kBridgeVersionLabel), Value(version)});
}

// ------------------------------------------------------------------ listeners

void NMXNativeInterfaceAndroid::SetUserSourceCallback(ProxyRef<AndroidNMXUserSourceCalllback> proxy) {
    RegisterProxy(j::kSetUserSourceCallback, proxy);
}
// Uses the same Java method name as the overload above; the proxy's class is what differs.
void NMXNativeInterfaceAndroid::SetUserSourceCallback(ProxyRef<AndroidNMXUserSourceCalllbackWithCampaignName> proxy) {
    RegisterProxy(j::kSetUserSourceCallback, proxy);
}
void NMXNativeInterfaceAndroid::SetSDKCommonCallback(ProxyRef<AndroidNMXCommonCalllback> proxy) {
    RegisterProxy(j::kSetSDKCommonCallback, proxy);
}
void NMXNativeInterfaceAndroid::setInterstitalAdCallback(ProxyRef<AndroidInterADNMXAdCallback> proxy) {
    RegisterProxy(j::kSetInterstitalAdCallback, proxy);
}
void NMXNativeInterfaceAndroid::SetRewardAdCallback(ProxyRef<AndroidRewardADNMXAdCallback> proxy) {
    RegisterProxy(j::kSetRewardAdCallback, proxy);
}
void NMXNativeInterfaceAndroid::SetBannerAdCallback(ProxyRef<AndroidBannerADNMXAdCallback> proxy) {
    RegisterProxy(j::kSetBannerAdCallback, proxy);
}
// Takes the interstitial proxy type. Init does not call this, so video events arrive only if a
// caller registers a proxy.
void NMXNativeInterfaceAndroid::setVideoAdCallback(ProxyRef<AndroidInterADNMXAdCallback> proxy) {
    RegisterProxy(j::kSetVideoAdCallback, proxy);
}

void NMXNativeInterfaceAndroid::SetFunctionSwitchCalllback(const std::vector<FunctionType>* _functionKeys,
                                                           ProxyRef<AndroidFunctionSwitchCalllback> proxy) {
    // Only a null list is refused; an empty one goes on and is sent as the shared default text
    // alone.
    if (!_functionKeys) return LogCallFailure(j::kSetFunctionSwitchCalllback, t::kNoKeyList);
    // The key text is built now, so the caller's list need not outlive the call. Two keys give the
    // default text, the first name, one separator and the second name.
    Request([this, keys = FunctionKeyText(*_functionKeys), proxy] {
        if (auto value = ProxyValue(j::kSetFunctionSwitchCalllback, proxy))
            SDKCallNow(j::kSetFunctionSwitchCalllback, {Value(keys), *value});
    });
}

// ------------------------------------------------------------------ advertisements

bool NMXNativeInterfaceAndroid::isInterstitialAdReady() { return SDKCall<bool>(j::kIsInterstitialAdReady); }
void NMXNativeInterfaceAndroid::showInterstitialAd(const std::string& _adPos, IVADType _IvType) {
    // The enum travels as its number, so the values of IVADType are part of the agreement with the
    // SDK.
    SDKCall(j::kShowInterstitialAd, {Value(_adPos), Value(static_cast<std::int32_t>(_IvType))});
}
void NMXNativeInterfaceAndroid::showInterstitialAd() { SDKCall(j::kShowInterstitialAd); }
void NMXNativeInterfaceAndroid::loadInterstitialAD() { SDKCall(j::kLoadInterstitialAD); }

void NMXNativeInterfaceAndroid::showRewardAd(const std::string& _adPos, int _itemCount) {
    SDKCall(j::kShowRewardAd, {Value(_adPos), Value(static_cast<std::int32_t>(_itemCount))});
}
void NMXNativeInterfaceAndroid::showRewardAd(const std::string& _adPos, int _itemCount, const TextMap* _extraEvent) {
    // Checked before queuing because the map is copied through this pointer on the next line.
    if (!_extraEvent) return LogCallFailure(j::kShowRewardAd, t::kNoMap);
    Request([this, _adPos, _itemCount, extra = *_extraEvent] {
        // Built inside the request because a Java map needs the VM, which may not be running when
        // the caller asks.
        auto map = Analytics::ToJavaHashMap(extra);
        // Without its map the whole request is dropped; the advertisement is not shown without the
        // extras.
        if (!map) return LogCallFailure(j::kShowRewardAd, map.error());
        SDKCallNow(j::kShowRewardAd, {Value(_adPos), Value(static_cast<std::int32_t>(_itemCount)), Value(map.value())});
    });
}
bool NMXNativeInterfaceAndroid::isRewardAdReady() { return SDKCall<bool>(j::kIsRewardAdReady); }
void NMXNativeInterfaceAndroid::loadRewardAD() { SDKCall(j::kLoadRewardAD); }
void NMXNativeInterfaceAndroid::SetShowSDKToast(bool _useSDKToast) { SDKCall(j::kSetShowSDKToast, {Value(_useSDKToast)}); }

void NMXNativeInterfaceAndroid::showVideoAd(const std::string& _adPos, int _itemCount) {
    SDKCall(j::kShowVideoAd, {Value(_adPos), Value(static_cast<std::int32_t>(_itemCount))});
}
bool NMXNativeInterfaceAndroid::isVideoAdReady() { return SDKCall<bool>(j::kIsVideoAdReady); }
void NMXNativeInterfaceAndroid::loadVideoAD() { SDKCall(j::kLoadVideoAD); }

void NMXNativeInterfaceAndroid::showBannerAd(NMXBannerAlign _pos) {
    // Unlike the interstitial type, the alignment's own number is not sent; BannerPosition chooses
    // the SDK's value.
    SDKCall(j::kShowBannerAd, {Value(BannerPosition(_pos))});
}
void NMXNativeInterfaceAndroid::hideBannerAd() { SDKCall(j::kHideBannerAd); }
bool NMXNativeInterfaceAndroid::isBannerAdReady() { return SDKCall<bool>(j::kIsBannerAdReady); }

void NMXNativeInterfaceAndroid::ShowNativeAd(const NativeAdRect* pRect, const NativeAdCamera* pCam,
                                             const std::string& pAdPos) {
    if (!pRect) return LogCallFailure(j::kShowNativeAd, t::kNoRect);
    // Measured at once, because the rectangle and camera are only borrowed and may move or vanish
    // before a queued request runs. On a screen 1920 high, corners at (100, 1800) and (500, 1500)
    // give left 100, top 1920 - 1800 = 120, width 400 and height 300.
    const NativeAdPlacement place = PlaceNativeAd(*pRect, pCam);
    SDKCall(j::kShowNativeAd, {Value(pAdPos), Value(place.left), Value(place.top), Value(place.width), Value(place.height)});
}
void NMXNativeInterfaceAndroid::RemoveNativeAd() { SDKCall(j::kRemoveNativeAd); }
bool NMXNativeInterfaceAndroid::IsReadyNativeAd() { return SDKCall<bool>(j::kIsReadyNativeAd); }

// Returns the SDK's answer and so may wait for start-up, while the matching removal is a request
// that does not.
bool NMXNativeInterfaceAndroid::showPictureCross() { return SDKCall<bool>(j::kShowPictureCross); }
void NMXNativeInterfaceAndroid::removePictureCross() { SDKCall(j::kRemovePictureCross); }
bool NMXNativeInterfaceAndroid::showMoreGameIcon() { return SDKCall<bool>(j::kShowMoreGameIcon); }
void NMXNativeInterfaceAndroid::removeMoreGameIcon() { SDKCall(j::kRemoveMoreGameIcon); }
void NMXNativeInterfaceAndroid::PurchasedRemoveAds() { SDKCall(j::kPurchasedRemoveAds); }

// ------------------------------------------------------------------ analytics and progress

void NMXNativeInterfaceAndroid::onEvent(const std::string& _eventName) { SDKCall(j::kOnEvent, {Value(_eventName)}); }
void NMXNativeInterfaceAndroid::onEvent(const std::string& _eventName, const TextMap* _keyValues) {
    // Null is refused, but an empty map is passed on as an empty Java map.
    if (!_keyValues) return LogCallFailure(j::kOnEvent, t::kNoMap);
    // Copies the pairs, so the caller may change or destroy its map as soon as this returns.
    Request([this, _eventName, keyValues = *_keyValues] {
        auto map = Analytics::ToJavaHashMap(keyValues);
        if (!map) return LogCallFailure(j::kOnEvent, map.error());
        SDKCallNow(j::kOnEvent, {Value(_eventName), Value(map.value())});
    });
}
void NMXNativeInterfaceAndroid::onEvent(const std::string& _eventName, const std::string& _key01,
                                        const std::string& _value01) {
    // The onEvent forms share one Java method name, so the number and types of the values listed
    // here pick the Java overload.
    SDKCall(j::kOnEvent, {Value(_eventName), Value(_key01), Value(_value01)});
}
void NMXNativeInterfaceAndroid::onEvent(const std::string& _eventName, const std::string& _key01,
                                        const std::string& _value01, const std::string& _key02,
                                        const std::string& _value02) {
    SDKCall(j::kOnEvent, {Value(_eventName), Value(_key01), Value(_value01), Value(_key02), Value(_value02)});
}
void NMXNativeInterfaceAndroid::LevelStart(const std::string& _levelId) { SDKCall(j::kLevelStart, {Value(_levelId)}); }
void NMXNativeInterfaceAndroid::LevelEnd(const std::string& _levelId, StageResult _stageResult) {
    // Sent as a number, so reordering StageResult would change what the SDK records.
    SDKCall(j::kLevelEnd, {Value(_levelId), Value(static_cast<std::int32_t>(_stageResult))});
}
void NMXNativeInterfaceAndroid::LogTrackingEvent(TrackingEventType _eventType) {
    SDKCall(j::kLogTrackingEvent, {Value(static_cast<std::int32_t>(_eventType))});
}
void NMXNativeInterfaceAndroid::LogPurchasePrice(const std::string& price) { SDKCall(j::kLogPurchasePrice, {Value(price)}); }
void NMXNativeInterfaceAndroid::LogRobuxCashOut() { SDKCall(j::kLogRobuxCashOut); }
void NMXNativeInterfaceAndroid::LogNoviceGuideFinish() { SDKCall(j::kLogNoviceGuideFinish); }
// Sent as text, unlike the stage result and tracking type, so renaming a SegmentType name may
// change what the SDK receives.
void NMXNativeInterfaceAndroid::SetSegment(SegmentType type) { SDKCall(j::kSetSegment, {Value(nameOrNumber(type))}); }
void NMXNativeInterfaceAndroid::SetLogEnable(bool _enable) { SDKCall(j::kSetLogEnable, {Value(_enable)}); }

// ------------------------------------------------------------------ remote configuration

OptionalText NMXNativeInterfaceAndroid::GetConfigString(const std::string& _key, const std::string& _default) {
    // Logged before the call, so the read shows up even if the call then waits or fails.
    NMXDebugger::LogDebug(std::string(t::kConfigStringRead) + _key + std::string(t::kConfigDefaultSeparator) + _default);
    // The SDK applies _default. If the call cannot be made, the result is no text and _default is
    // not used.
    return SDKCall<OptionalText>(j::kGetConfigString, {Value(_key), Value(_default)});
}
int NMXNativeInterfaceAndroid::GetConfigInt(const std::string& _key, int _default) {
    NMXDebugger::LogDebug(std::string(t::kConfigIntRead) + _key + std::string(t::kConfigDefaultSeparator) +
                          std::to_string(_default));
    // With a default of 5, an SDK that answers decides between its own value and 5, but a failed
    // call returns 0.
    return SDKCall<std::int32_t>(j::kGetConfigInt, {Value(_key), Value(static_cast<std::int32_t>(_default))});
}
bool NMXNativeInterfaceAndroid::GetConfigBool(const std::string& _key, bool _default) {
    NMXDebugger::LogDebug(std::string(t::kConfigBoolRead) + _key + std::string(t::kConfigDefaultSeparator) +
                          std::string(BoolText(_default)));
    // A failed call returns false here, even when _default is true.
    return SDKCall<bool>(j::kGetConfigBool, {Value(_key), Value(_default)});
}
OptionalText NMXNativeInterfaceAndroid::GetChannel() { return SDKCall<OptionalText>(j::kGetChannel); }
bool NMXNativeInterfaceAndroid::IsDebugMode() { return SDKCall<bool>(j::kIsDebugMode); }
// Answers without asking the SDK, so it neither waits nor fails; the optional is engaged and the
// map is empty.
std::optional<TextMap> NMXNativeInterfaceAndroid::GetIAPProductList() { return TextMap{}; }

// ------------------------------------------------------------------ device, pages, notifications

void NMXNativeInterfaceAndroid::shake(int _shakeType, float _intensity) {
    // The SDK takes one 64-bit value for both arguments. Type 2 at intensity 0.5 gives (2 + 1) *
    // 0.5 * 10 = 15, plus 20 * 2 * 2 = 80, so 95 is sent.
    SDKCall(j::kShake, {Value(VibrationValue(_shakeType, _intensity))});
}
void NMXNativeInterfaceAndroid::cancelShake() { SDKCall(j::kCancelShake); }
void NMXNativeInterfaceAndroid::toast(const std::string& _content) { SDKCall(j::kToast, {Value(_content)}); }
// Goes to the same Java method as toast with the title only; the content parameter is unnamed
// because it is not used.
void NMXNativeInterfaceAndroid::dialogTips(const std::string& _titleStr, const std::string&) {
    SDKCall(j::kToast, {Value(_titleStr)});
}
void NMXNativeInterfaceAndroid::ShareTxt(const std::string& _shareTxt) { SDKCall(j::kShareTxt, {Value(_shareTxt)}); }
void NMXNativeInterfaceAndroid::Review() { SDKCall(j::kReview); }
void NMXNativeInterfaceAndroid::OpenMoreGame() { SDKCall(j::kOpenMoreGame); }
void NMXNativeInterfaceAndroid::OpenPrivacyURL() { SDKCall(j::kOpenPrivacyURL); }
void NMXNativeInterfaceAndroid::OpenUserTermURL() { SDKCall(j::kOpenUserTermURL); }
void NMXNativeInterfaceAndroid::OpenPolicyPop() { SDKCall(j::kOpenPolicyPop); }
void NMXNativeInterfaceAndroid::openUrlBrowser(const std::string& _url) { SDKCall(j::kOpenUrlBrowser, {Value(_url)}); }
void NMXNativeInterfaceAndroid::openWebUrl(const std::string& _url) { SDKCall(j::kOpenWebUrl, {Value(_url)}); }
void NMXNativeInterfaceAndroid::pushMsg() { SDKCall(j::kPushMsg); }
// Sends nothing, so calling it on Android has no effect at any stage of start-up.
void NMXNativeInterfaceAndroid::RegistAPNS() {}
void NMXNativeInterfaceAndroid::RegistNotification(const std::string& notiId, const std::string& body,
                                                   const std::string& fireDate, int badge, const std::string& title,
                                                   const std::string& subTitle) {
    // The order has to match the Java method: five of the six values are text, so a swap among
    // them would compile unnoticed. fireDate is passed on as given, without parsing or checking.
    SDKCall(j::kRegistNotification, {Value(notiId), Value(body), Value(fireDate),
                                     Value(static_cast<std::int32_t>(badge)), Value(title), Value(subTitle)});
}
void NMXNativeInterfaceAndroid::RemoveAllNotifications() { SDKCall(j::kRemoveAllNotifications); }
void NMXNativeInterfaceAndroid::RemoveNotification(const std::string& notiId) {
    // The bridge keeps no list of notifications, so an unknown id is not noticed here and is left
    // to the SDK.
    SDKCall(j::kRemoveNotification, {Value(notiId)});
}

} // namespace sdk
