#pragma once
// Every fixed text of the SDK bridge in one place: the shared default text, preference keys,
// object names, the configuration defaults, and the lines it logs. The Java names (class,
// methods, listener interfaces) are those of the Java side, in sdk/java/java_names.h.
#include <cstddef>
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

// ---- Preference and date utilities, configuration loaders, sample screen ----

// The SDK's constants: the prefix of the keys that NMXUtils keeps in the preference storage.
struct NMXStringPrefs {
    static constexpr std::string_view PrefsPrefix = "Nimbra_";
};

namespace utils {
inline constexpr std::string_view kNotADate = "NMX utils: not a date and time in the current locale: ";
// The fixed form of GetTodayDataStr, for std::put_time.
inline constexpr const char* kTodayFormat = "%Y-%m-%d %H:%M:%S";
// The locale's general date-and-time form, when the locale cannot spell it out.
inline constexpr const char* kGeneralDateTime = "%c";
} // namespace utils

// The configuration loaders: where the files are, how their names are made, what they log.
namespace config {
// Below the data directory: ConfigDir is "<data directory>" + kConfigSubdirectory.
inline constexpr std::string_view kConfigSubdirectory = "/nimbra_config/";
inline constexpr std::string_view kNamePrefix = "nimbra";
inline constexpr std::string_view kDefaultChannelPart = "_android";
inline constexpr std::string_view kGooglePlayChannelPart = "_googleplay";
inline constexpr std::string_view kNameSuffix = "_config";
inline constexpr std::string_view kNameEnding = ".properties";
// Property lists: "<data directory>" + kRegionLead + region + kConfigSubdirectory + file + kPathEnding.
inline constexpr std::string_view kRegionLead = "/";
inline constexpr std::string_view kPathEnding = ".plist";
// GetAllFromXML looks for "<data directory>/" + path + kXmlEnding before it loads the resource.
inline constexpr std::string_view kXmlLead = "/";
inline constexpr std::string_view kXmlEnding = ".xml";

// Configuration files larger than this are not read.
inline constexpr std::size_t kMaxFileBytes = 4u << 20;

inline constexpr std::string_view kLoading = "NMX config: loading ";
inline constexpr std::string_view kLoadingName = " named ";
inline constexpr std::string_view kNothingIn = "NMX config: nothing read from ";
inline constexpr std::string_view kTooLarge = "NMX config: the file is too large to read: ";
inline constexpr std::string_view kNoPlist = " : no property list there";
inline constexpr std::string_view kBadPlist = " : not a property list with a dictionary at its top";
inline constexpr std::string_view kParseBegin = "NMX config: parsing the configuration";
inline constexpr std::string_view kParsedSeparator = " = ";
inline constexpr std::string_view kParseEnd = "NMX config: configuration parsed";

// NMXFileTools: "file://" + data directory + "/" + file name (the path part percent-encoded).
inline constexpr std::string_view kFileUrlLead = "file://";
inline constexpr std::string_view kFileUrlSeparator = "/";
inline constexpr std::string_view kWebRequest = "NMX file tools: reading ";
inline constexpr std::string_view kWebRequestFailed = "NMX file tools: the read failed: ";
inline constexpr std::string_view kWebRequestTimedOut = "no answer in time";
inline constexpr std::string_view kWebRequestNoHandle = "no request handle";
inline constexpr const char* kWebRequestFileProtocol = "file";
} // namespace config

// The SDK sample screen: every line it writes, and its sample event texts.
namespace demo {
inline constexpr std::string_view kDebugMode = "NMX demo: debug mode ";
inline constexpr std::string_view kProduct = "NMX demo: product ";
inline constexpr std::string_view kProductSeparator = " = ";

inline constexpr std::string_view kInit = "NMX demo: Init";
inline constexpr std::string_view kSetLogEnable = "NMX demo: SetLogEnable";
inline constexpr std::string_view kUserSource = "NMX demo: UserSource";
inline constexpr std::string_view kCommonCallback = "NMX demo: CommonCallback";
inline constexpr std::string_view kSetGameFocusListener = "NMX demo: SetGameFocusListener";
inline constexpr std::string_view kShowBanner = "NMX demo: ShowBanner";
inline constexpr std::string_view kHideBanner = "NMX demo: HideBanner";
inline constexpr std::string_view kShowInterstitialAd = "NMX demo: ShowInterstitialAd";
inline constexpr std::string_view kIsReadyIV = "NMX demo: IsReadyIV";
inline constexpr std::string_view kShowRewardAd = "NMX demo: ShowRewardAd";
inline constexpr std::string_view kIsReadyRV = "NMX demo: IsReadyRV";
inline constexpr std::string_view kLogEventClick = "NMX demo: LogEventClick";
inline constexpr std::string_view kLevelStart = "NMX demo: LevelStart";
inline constexpr std::string_view kLevelSucc = "NMX demo: LevelSucc";
inline constexpr std::string_view kLevelFailed = "NMX demo: LevelFailed";
inline constexpr std::string_view kLevelRetry = "NMX demo: LevelRetry";
inline constexpr std::string_view kLevelBack = "NMX demo: LevelBack";
inline constexpr std::string_view kGetConfigInt = "NMX demo: GetConfigInt";
inline constexpr std::string_view kGetConfigBool = "NMX demo: GetConfigBool";
inline constexpr std::string_view kGetConfigStr = "NMX demo: GetConfigStr";
inline constexpr std::string_view kGetChannel = "NMX demo: GetChannel";
inline constexpr std::string_view kReviewBtn = "NMX demo: ReviewBtn";
inline constexpr std::string_view kOpenPrivacyUrl = "NMX demo: OpenPrivacyUrl";
inline constexpr std::string_view kOpenUserTermBtn = "NMX demo: OpenUserTermBtn";
inline constexpr std::string_view kOpenMoreGame = "NMX demo: OpenMoreGame";
inline constexpr std::string_view kOpenLocalPush = "NMX demo: OpenLocalPush";
inline constexpr std::string_view kShowMoreGameIcon = "NMX demo: showMoreGameIcon";
inline constexpr std::string_view kRemoveMoreGameIcon = "NMX demo: removeMoreGameIcon";
inline constexpr std::string_view kShowPictureCross = "NMX demo: showPictureCross";
inline constexpr std::string_view kRemovePictureCross = "NMX demo: removePictureCross";

inline constexpr std::string_view kIsReadyIVAnswer = "NMX demo: interstitial ready ";
inline constexpr std::string_view kIsReadyRVAnswer = "NMX demo: rewarded ready ";
inline constexpr std::string_view kConfigIntAnswer = "NMX demo: config int ";
inline constexpr std::string_view kConfigBoolAnswer = "NMX demo: config bool ";
inline constexpr std::string_view kConfigStrAnswer = "NMX demo: config string ";
inline constexpr std::string_view kChannelAnswer = "NMX demo: channel ";

inline constexpr std::string_view kInitCallback = "NMX demo: init callback";
inline constexpr std::string_view kClickReward = "NMX demo: reward clicked";
inline constexpr std::string_view kIVCallback = "NMX demo: interstitial done";
inline constexpr std::string_view kIV2Callback = "NMX demo: second interstitial done";
inline constexpr std::string_view kRvShowFailed = "NMX demo: rewarded failed to show";
inline constexpr std::string_view kRewardResult = "NMX demo: reward result ";
inline constexpr std::string_view kFunctionSwitch = "NMX demo: function switch ";
inline constexpr std::string_view kFunctionSwitchSeparator = " is ";
inline constexpr std::string_view kFocusTrue = "NMX demo: focus callback true";
inline constexpr std::string_view kFocusFalse = "NMX demo: focus callback false";
inline constexpr std::string_view kPauseGame = "NMX demo: PauseGame";
inline constexpr std::string_view kResumeGame = "NMX demo: ResumeGame";
inline constexpr std::string_view kUserSourceAnswer = "NMX demo: user source organic ";
inline constexpr std::string_view kUserSourceSeparator = " source ";
inline constexpr std::string_view kOrganicUser = "NMX demo: an organic user";
inline constexpr std::string_view kNonOrganicUser = "NMX demo: a non-organic user";
inline constexpr std::string_view kCommonAnswer = "NMX demo: common callback ";
inline constexpr std::string_view kCommonMessage = " message ";

inline constexpr std::string_view kEventPlain = "demo_event";
inline constexpr std::string_view kEventOnePair = "demo_event_pair";
inline constexpr std::string_view kEventTwoPairs = "demo_event_pairs";
inline constexpr std::string_view kEventMap = "demo_event_map";
inline constexpr std::string_view kEventKey = "demo_key";
inline constexpr std::string_view kEventValue = "demo_value";
inline constexpr std::string_view kEventKey1 = "demo_key1";
inline constexpr std::string_view kEventValue1 = "demo_value1";
inline constexpr std::string_view kEventKey2 = "demo_key2";
inline constexpr std::string_view kEventValue2 = "demo_value2";
inline constexpr std::string_view kEventMapEntry = "demo_entry";
inline constexpr std::string_view kLevelBackText = "demo_level";

// The sample screen's scene in the resources folder.
inline constexpr std::string_view kSceneResource = "scenes/SdkDemo.json";
} // namespace demo

// Texts that cannot cross to Java as they are.
namespace conversions {
inline constexpr std::string_view kKeysCollide =
    "two keys of the map are not valid UTF-8 and would become one Java key; the map is refused";
inline constexpr std::string_view kJsonNotEncodable = "the JSON value cannot be written as text: ";
} // namespace conversions

} // namespace sdk::texts
