#pragma once
// Every fixed text of the SDK bridge in one place: the shared default text, preference keys,
// object names, the configuration defaults, and the lines it logs. The Java names (class,
// methods, listener interfaces) are those of the Java side, in sdk/java/java_names.h.
#include <cstdint>
#include <string_view>

#include "sdk/java/java_names.h"

namespace sdk::texts {

namespace java = ::sdk::java_names;

// The one fallback text: configuration defaults without a value, the default channel answer,
// the function-switch key text's start, the argument of the dispatcher's steps.
inline constexpr std::string_view kSharedDefaultText = "";

inline constexpr std::string_view kTrue = "True";
inline constexpr std::string_view kFalse = "False";

// Joins what failed and why in error lines; joins an interface and its method.
inline constexpr std::string_view kReasonSeparator = ": ";
inline constexpr std::string_view kMemberSeparator = ".";

// Objects of their own, kept across scene loads.
inline constexpr std::string_view kManagerObjectName = "NMXSDKManager";
inline constexpr std::string_view kLoomObjectName = "Loom";

// The facade's counters in the preference storage.
inline constexpr std::string_view kPrefLoginCount = "nmx_sdk.login_count";
inline constexpr std::string_view kPrefPassCount = "nmx_sdk.pass_count";
inline constexpr std::string_view kPrefReviewShown = "nmx_sdk.review_shown";

inline constexpr std::string_view kReviewFirstLogin = "NMX SDK: review requested at the first login's review level";
inline constexpr std::string_view kReviewLaterLogin = "NMX SDK: review requested at a later login's review level";

// Remote-configuration default of LevelList.
inline constexpr std::string_view kDefaultLevelList = "0";

// The SDK's channel text that stands for AndroidRoot.
inline constexpr std::string_view kChannelAlias = "android_root";

// Rewarded requests always ask the SDK for this item count.
inline constexpr int kRewardItemCount = -1;

// The SDK's banner positions.
inline constexpr std::int32_t kSdkBannerTop = 1;
inline constexpr std::int32_t kSdkBannerBottom = 2;

// The bridge's version, sent to the SDK at initialisation under this label.
inline constexpr std::string_view kBridgeVersion = "1.0.0";

// Event texts of the SDK.
struct NMXStringEvent {
    static constexpr std::string_view ad_button_show = "ad_button_show";
    static constexpr std::string_view ad_position = "ad_position";
};

// NMXDebugger's error lines.
inline constexpr std::string_view kErrorPrefix = "NMX SDK error: ";

// The dispatcher.
inline constexpr std::string_view kLoomNoDispatcher = "Loom: no dispatcher; the posted step is dropped";
inline constexpr std::string_view kLoomStepThrew = "Loom: a step threw; the rest of this frame's batch is lost: ";
inline constexpr std::string_view kUnknownException = "unknown exception";

// The URL opener.
inline constexpr std::string_view kUrlOpenerProgram = "xdg-open";
inline constexpr std::string_view kUrlOpenerFailed = "could not open the web address ";

// Calls from Java that a proxy cannot take.
inline constexpr std::string_view kProxyUnknownMethod = "NMX SDK callback: no such method ";
inline constexpr std::string_view kProxyCallFailed = "NMX SDK callback: could not take the call ";
inline constexpr std::string_view kProxyMissingArgument = "missing argument ";

// Debug lines of the callback proxies.
namespace proxy {
inline constexpr std::string_view kCodeSeparator = " | ";

inline constexpr std::string_view kInitSuccess = "NMX SDK: initialisation succeeded";
inline constexpr std::string_view kInitFail = "NMX SDK: initialisation failed";
inline constexpr std::string_view kOnPause = "NMX SDK: application paused";
inline constexpr std::string_view kPauseGame = "NMX SDK: game paused";
inline constexpr std::string_view kOnResume = "NMX SDK: application resumed";
inline constexpr std::string_view kResumeGame = "NMX SDK: game resumed";

// Shared by the banner and interstitial listeners.
inline constexpr std::string_view kAdLoaded = "NMX ad: loaded";
inline constexpr std::string_view kAdShown = "NMX ad: shown";
inline constexpr std::string_view kAdClicked = "NMX ad: clicked";
inline constexpr std::string_view kAdClosed = "NMX ad: closed";
inline constexpr std::string_view kAdSkipped = "NMX ad: skipped";
inline constexpr std::string_view kBannerLoadFail = "NMX banner: load failed: ";
inline constexpr std::string_view kBannerShowFail = "NMX banner: show failed: ";

inline constexpr std::string_view kInterLoadFail = "NMX interstitial: load failed";
inline constexpr std::string_view kInterShowFail = "NMX interstitial: show failed";
inline constexpr std::string_view kInterReadyCannotShow = "NMX interstitial: ready but cannot show";
inline constexpr std::string_view kInterNotReady = "NMX interstitial: not ready";
inline constexpr std::string_view kInterShowFailGeneral = "NMX interstitial: failed to show";

inline constexpr std::string_view kRewardLoaded = "NMX rewarded: loaded";
inline constexpr std::string_view kRewardLoadFail = "NMX rewarded: load failed: ";
inline constexpr std::string_view kRewardShown = "NMX rewarded: shown";
inline constexpr std::string_view kRewardShowFail = "NMX rewarded: show failed: ";
inline constexpr std::string_view kRewardClicked = "NMX rewarded: clicked";
inline constexpr std::string_view kRewardClosed = "NMX rewarded: closed";
inline constexpr std::string_view kRewardSkipped = "NMX rewarded: skipped";
inline constexpr std::string_view kRewardResult = "NMX rewarded: result ";
inline constexpr std::string_view kRewardCodeSeparator = " code ";
inline constexpr std::string_view kRewardFlagSeparator = " rewarded ";

inline constexpr std::string_view kCommonCall = "NMX SDK: common callback ";
inline constexpr std::string_view kUserSource = "NMX SDK: user source organic ";
inline constexpr std::string_view kUserSourceSeparator = " source ";
inline constexpr std::string_view kCampaignSeparator = " campaign ";
} // namespace proxy

// Lines of the native interface over Java.
namespace native {
inline constexpr std::string_view kNoSdkObject = "NMX SDK: the SDK's Java object is unavailable: ";
inline constexpr std::string_view kGetterReturnedNull = "its getter returned null";
inline constexpr std::string_view kCallFailed = "NMX SDK: Java call failed: ";
inline constexpr std::string_view kNoSdkObjectForCall = "no SDK object";
inline constexpr std::string_view kNoMap = "no map";
inline constexpr std::string_view kNoRect = "no rectangle";
inline constexpr std::string_view kNoKeyList = "no key list";
inline constexpr std::string_view kBridgeVersionLabel = "hangfree_bridge";

inline constexpr std::string_view kInitBegin = "NMX native: init";
inline constexpr std::string_view kInitBannerCallback = "NMX native: registering the banner listener";
inline constexpr std::string_view kInitInterCallback = "NMX native: registering the interstitial listener";
inline constexpr std::string_view kInitRewardCallback = "NMX native: registering the rewarded listener";
inline constexpr std::string_view kInitCommonCallback = "NMX native: registering the common callback";
inline constexpr std::string_view kInitSdk = "NMX native: starting the SDK";
inline constexpr std::string_view kInitEnd = "NMX native: init requested";

inline constexpr std::string_view kConfigStringRead = "NMX native: config string ";
inline constexpr std::string_view kConfigIntRead = "NMX native: config int ";
inline constexpr std::string_view kConfigBoolRead = "NMX native: config bool ";
inline constexpr std::string_view kConfigDefaultSeparator = " default ";
} // namespace native

// Lines of the SDK implementation.
namespace impl {
inline constexpr std::string_view kChannel = "NMX SDK channel: ";
inline constexpr std::string_view kConfigDefault = "NMX SDK config default ";
inline constexpr std::string_view kConfigDefaultSeparator = " = ";
inline constexpr std::string_view kConfigStr = "NMX SDK config string ";
inline constexpr std::string_view kConfigStrSeparator = " -> ";
inline constexpr std::string_view kConfigInt = "NMX SDK config int ";
inline constexpr std::string_view kConfigIntSeparator = " => ";
inline constexpr std::string_view kConfigBool = "NMX SDK config bool ";
inline constexpr std::string_view kConfigBoolSeparator = " is ";

inline constexpr std::string_view kLevelStart = "NMX SDK level start ";
inline constexpr std::string_view kLevelEnd = "NMX SDK level end ";
inline constexpr std::string_view kLevelEndTextSeparator = " result ";
inline constexpr std::string_view kLevelEndNumberSeparator = " outcome ";

inline constexpr std::string_view kEvent = "NMX SDK event ";
inline constexpr std::string_view kEventKey = " key ";
inline constexpr std::string_view kEventValue = " value ";
inline constexpr std::string_view kEventKey01 = " key1 ";
inline constexpr std::string_view kEventValue01 = " value1 ";
inline constexpr std::string_view kEventKey02 = " key2 ";
inline constexpr std::string_view kEventValue02 = " value2 ";
inline constexpr std::string_view kEventCount = " entries ";

inline constexpr std::string_view kRewardButtonShow = "NMX SDK reward button shown at ";
inline constexpr std::string_view kTrackingEvent = "NMX SDK tracking event ";

inline constexpr std::string_view kReview = "NMX SDK: review";
inline constexpr std::string_view kOpenPrivacy = "NMX SDK: open the privacy page";
inline constexpr std::string_view kOpenUserTerms = "NMX SDK: open the user terms";
inline constexpr std::string_view kOpenMoreGame = "NMX SDK: open more games";
inline constexpr std::string_view kOpenPolicyPop = "NMX SDK: open the policy pop-up";
inline constexpr std::string_view kOpenUrl = "NMX SDK: open a web address in the browser";
} // namespace impl

// The Java value conversions.
namespace conversions {
inline constexpr std::string_view kPut = "put";
inline constexpr std::string_view kAdd = "add";
inline constexpr std::string_view kUnsupportedPrefix = "NMX SDK: a value of type ";
inline constexpr std::string_view kUnsupportedSuffix = " cannot cross to Java";
inline constexpr std::string_view kNotJsonObject = "the Java JSON text is not a JSON object";
inline constexpr std::string_view kNestedPreProperty = "NMX SDK: pre-properties take no objects or arrays";
} // namespace conversions

// Texts that cannot cross to Java as they are.
namespace conversions {
inline constexpr std::string_view kKeysCollide =
    "two keys of the map are not valid UTF-8 and would become one Java key; the map is refused";
inline constexpr std::string_view kJsonNotEncodable = "the JSON value cannot be written as text: ";
} // namespace conversions

} // namespace sdk::texts
