/*
 * Holds text constants only; nothing here runs. A caller starts from the main class name, obtains
 * the SDK object through the getter, and then names a method on that object, passing listeners
 * under their interface names. Since the names are plain text, the C++ compiler cannot check them:
 * a wrong letter builds and shows up only when the Java side is looked up at run time. Change a
 * value only together with its Java declaration. The constants are inline, so including this
 * header in several sources still yields one definition of each.
 */
#pragma once
// The names by which C++ reaches the Java side: the SDK's main class, its static getter,
// its methods and listener interfaces; the JSON object class; the stand-in's control
// class. They must match the Java sources in this folder.
#include <string_view>

namespace sdk::java_names {

// Written with dots, the form Class.forName takes; JNI's own FindClass expects slashes between the
// packages instead.
inline constexpr std::string_view kSdkClass = "com.nimbra.sdk.NimbraSDK";
// A static method, so it is called on the class; the methods listed further down are called on an
// object.
inline constexpr std::string_view kSdkGetter = "getInstance";

// Listener interfaces that the SDK calls back.
inline constexpr std::string_view kInitListener = "com.nimbra.sdk.NimbraInitListener";
// Banners, interstitials and videos share one listener interface.
inline constexpr std::string_view kAdListener = "com.nimbra.sdk.NimbraAdListener";
// Rewarded ads have an interface of their own, so kAdListener does not stand in for it.
inline constexpr std::string_view kRewardAdListener = "com.nimbra.sdk.NimbraRewardAdListener";
inline constexpr std::string_view kCommonCallback = "com.nimbra.sdk.NimbraCommonCallback";
// A different Java type from the campaign listener below. Swapping the two constants would still
// compile here.
inline constexpr std::string_view kUserSourceListener = "com.nimbra.sdk.NimbraUserSourceListener";
inline constexpr std::string_view kUserSourceCampaignListener = "com.nimbra.sdk.NimbraUserSourceCampaignListener";
inline constexpr std::string_view kFunctionSwitchListener = "com.nimbra.sdk.NimbraFunctionSwitchListener";

// The separator between the keys of SetFunctionSwitchCalllback's key text; the SDK splits
// the text at it.
inline constexpr std::string_view kFunctionKeySeparator = ",";

// The SDK object's methods. Overloads share a name (showInterstitialAd, showRewardAd,
// SetUserSourceCallback, onEvent); the bridge picks one by the argument kinds.
inline constexpr std::string_view kCancelShake = "cancelShake";
// Java method names are case-sensitive and this set mixes styles: `GetChannel` starts with a
// capital, `cancelShake` does not. Copy the first letter from the Java method rather than from a
// neighbouring entry.
inline constexpr std::string_view kGetChannel = "GetChannel";
inline constexpr std::string_view kGetConfigBool = "GetConfigBool";
inline constexpr std::string_view kGetConfigInt = "GetConfigInt";
inline constexpr std::string_view kGetConfigString = "GetConfigString";
// Banners are hidden, while native ads, the more-game icon and the picture cross are removed, so
// the verb cannot be worked out by analogy.
inline constexpr std::string_view kHideBannerAd = "hideBannerAd";
inline constexpr std::string_view kInit = "init";
inline constexpr std::string_view kIsBannerAdReady = "isBannerAdReady";
inline constexpr std::string_view kIsDebugMode = "IsDebugMode";
inline constexpr std::string_view kIsInterstitialAdReady = "isInterstitialAdReady";
// Word order differs from the other readiness checks: `IsReadyNativeAd` against `isBannerAdReady`.
inline constexpr std::string_view kIsReadyNativeAd = "IsReadyNativeAd";
inline constexpr std::string_view kIsRewardAdReady = "isRewardAdReady";
// Videos have their own load, ready, show and callback names beside the reward ones, and report
// through the shared kAdListener.
inline constexpr std::string_view kIsVideoAdReady = "isVideoAdReady";
inline constexpr std::string_view kLevelEnd = "LevelEnd";
inline constexpr std::string_view kLevelStart = "LevelStart";
// The three load methods end in `AD`, while their show counterparts end in `Ad`, as in
// `showInterstitialAd`.
inline constexpr std::string_view kLoadInterstitialAD = "loadInterstitialAD";
inline constexpr std::string_view kLoadRewardAD = "loadRewardAD";
inline constexpr std::string_view kLoadVideoAD = "loadVideoAD";
inline constexpr std::string_view kLogNoviceGuideFinish = "LogNoviceGuideFinish";
inline constexpr std::string_view kLogPurchasePrice = "LogPurchasePrice";
inline constexpr std::string_view kLogRobuxCashOut = "LogRobuxCashOut";
inline constexpr std::string_view kLogTrackingEvent = "LogTrackingEvent";
inline constexpr std::string_view kOnEvent = "onEvent";
inline constexpr std::string_view kOpenMoreGame = "OpenMoreGame";
inline constexpr std::string_view kOpenPolicyPop = "OpenPolicyPop";
// The privacy and user-term methods spell `URL` in capitals; `openUrlBrowser` and `openWebUrl` do
// not.
inline constexpr std::string_view kOpenPrivacyURL = "OpenPrivacyURL";
inline constexpr std::string_view kOpenUrlBrowser = "openUrlBrowser";
inline constexpr std::string_view kOpenUserTermURL = "OpenUserTermURL";
inline constexpr std::string_view kOpenWebUrl = "openWebUrl";
inline constexpr std::string_view kPurchasedRemoveAds = "PurchasedRemoveAds";
inline constexpr std::string_view kPushMsg = "pushMsg";
inline constexpr std::string_view kRegistNotification = "RegistNotification";
inline constexpr std::string_view kRemoveAllNotifications = "RemoveAllNotifications";
inline constexpr std::string_view kRemoveMoreGameIcon = "removeMoreGameIcon";
inline constexpr std::string_view kRemoveNativeAd = "RemoveNativeAd";
inline constexpr std::string_view kRemoveNotification = "RemoveNotification";
inline constexpr std::string_view kRemovePictureCross = "removePictureCross";
inline constexpr std::string_view kReview = "Review";
inline constexpr std::string_view kSetBannerAdCallback = "SetBannerAdCallback";
inline constexpr std::string_view kSetBridgeSDKVersion = "SetBridgeSDKVersion";
// The three l's in `Calllback` are part of the name and have to match the Java method letter for
// letter.
inline constexpr std::string_view kSetFunctionSwitchCalllback = "SetFunctionSwitchCalllback";
// Spelled `Interstital`, unlike the show and load names, so a text search for `Interstitial` does
// not find this value. The constant's own name follows the same spelling.
inline constexpr std::string_view kSetInterstitalAdCallback = "setInterstitalAdCallback";
inline constexpr std::string_view kSetLogEnable = "SetLogEnable";
inline constexpr std::string_view kSetRewardAdCallback = "SetRewardAdCallback";
inline constexpr std::string_view kSetSDKCommonCallback = "SetSDKCommonCallback";
inline constexpr std::string_view kSetSegment = "SetSegment";
inline constexpr std::string_view kSetShowSDKToast = "SetShowSDKToast";
// One name serves several overloads, so the listener passed along decides which method is reached.
inline constexpr std::string_view kSetUserSourceCallback = "SetUserSourceCallback";
inline constexpr std::string_view kSetVideoAdCallback = "setVideoAdCallback";
inline constexpr std::string_view kShake = "shake";
inline constexpr std::string_view kShareTxt = "ShareTxt";
inline constexpr std::string_view kShowBannerAd = "showBannerAd";
inline constexpr std::string_view kShowInterstitialAd = "showInterstitialAd";
inline constexpr std::string_view kShowMoreGameIcon = "showMoreGameIcon";
inline constexpr std::string_view kShowNativeAd = "ShowNativeAd";
inline constexpr std::string_view kShowPictureCross = "showPictureCross";
inline constexpr std::string_view kShowRewardAd = "showRewardAd";
inline constexpr std::string_view kShowVideoAd = "showVideoAd";
inline constexpr std::string_view kToast = "toast";

// A JSON object crossing as its text: built from one String, toString() gives it back.
inline constexpr std::string_view kJsonObjectClass = "hangfree.bridge.JsonObject";
// Every Java object has toString(), so calling this on an object of another class raises no error
// and simply returns that object's text.
inline constexpr std::string_view kJsonObjectText = "toString";

// The stand-in's static control methods (for tests and the desktop host).
inline constexpr std::string_view kStandInClass = "com.nimbra.sdk.StandIn";
// This and the names below are static: they are called on the control class itself, without going
// through kSdkGetter.
inline constexpr std::string_view kStandInCalls = "calls";
inline constexpr std::string_view kStandInCallCount = "callCount";
inline constexpr std::string_view kStandInLastCall = "lastCall";
inline constexpr std::string_view kStandInClearCalls = "clearCalls";
inline constexpr std::string_view kStandInReset = "reset";
inline constexpr std::string_view kStandInAwaitIdle = "awaitIdle";
inline constexpr std::string_view kStandInSetDenyReward = "setDenyReward";
inline constexpr std::string_view kStandInSetFailToShow = "setFailToShow";
inline constexpr std::string_view kStandInSetShowFailCode = "setShowFailCode";
inline constexpr std::string_view kStandInSetThrowFrom = "setThrowFrom";
inline constexpr std::string_view kStandInSetAnswerDelayMillis = "setAnswerDelayMillis";
inline constexpr std::string_view kStandInSetRewardDelayMillis = "setRewardDelayMillis";
// The constant drops the `on` that the Java name starts with; the other control constants mirror
// their method names exactly after the prefix.
inline constexpr std::string_view kStandInWindowFocusChanged = "onWindowFocusChanged";

} // namespace sdk::java_names
