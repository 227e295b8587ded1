/*
 * Carries the facade's requests to the Android SDK through the NMXNativeInterface singleton,
 * adding log lines and configuration defaults. InitSDK comes first: it creates the dispatcher,
 * fills configDefaults and only then starts the SDK. For answers that come later, several listener
 * and advertisement methods store the callback in NMXSDKCallback before they register a proxy or
 * send the request. Configuration queries look up a default, pass it along with the key and return
 * the native answer. Two parsers turn texts into numbers and channels, giving 0 and None for
 * unusable input.
 */
#include "sdk/manager/nmx_sdk_native.h"

#include <charconv>
#include <memory>

#include "engine/core/log.h"
#include "sdk/callbacks/java_callback_proxy.h"
#include "sdk/callbacks/parked_callbacks.h"
#include "sdk/dispatch/main_thread_dispatcher.h"
#include "sdk/native/nmx_native_interface.h"
#include "sdk/util/nmx_debugger.h"
#include "sdk/util/sdk_texts.h"
#include "sdk/util/url_opener.h"

namespace sdk {
namespace {

namespace t = texts::impl;

NMXNativeInterface& Native() { return NMXNativeInterface::Instance(); }

// The parts are views, and some of them point into temporaries such as std::to_string(_level).
// Those live until the end of the caller's full expression, long enough for the copying done here,
// but a view must not be kept beyond this call.
std::string Line(std::initializer_list<std::string_view> parts) {
    std::string line;
    for (auto part : parts) line += part;
    return line;
}

// Asks for the channel, writing the answer to the log.
AppChannel ChannelOfThisRun() {
    // This answer serves the log only; a missing text is written as an empty one.
    const OptionalText logged = Native().GetChannel();
    engine::log::info(Line({t::kChannel, logged.value_or(std::string())}));
    return ChannelFromText(Native().GetChannel()); // the second answer is the one used
}

} // namespace

// Trims white space, drops one leading plus and then requires the rest to be a number to its last
// character. " +42 " shrinks to "42" and gives 42; "12a" stops at the letter and gives 0;
// "2147483648" is out of range for a 32-bit int and gives 0. A result of 0 can thus mean a real
// zero or an unusable text.
int ParseConfigNumber(const std::string& text) {
    // A fixed set of characters, so the result does not depend on the locale as std::isspace does.
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    std::size_t begin = 0, end = text.size();
    while (begin < end && isSpace(text[begin])) ++begin;
    while (end > begin && isSpace(text[end - 1])) --end;
    // from_chars takes '-' but not '+'; a '+' must be followed by a digit, so "+-5" is no number.
    if (begin + 1 < end && text[begin] == '+' && text[begin + 1] >= '0' && text[begin + 1] <= '9') ++begin;
    int value = 0;
    auto [stop, error] = std::from_chars(text.data() + begin, text.data() + end, value);
    // from_chars also reports success when it has read just a prefix, so the test on stop is what
    // rejects "3.5", where 3 is read and ".5" is left over. The error test covers texts without
    // digits and numbers that overflow.
    if (begin == end || error != std::errc() || stop != text.data() + end) return 0;
    return value;
}

AppChannel ChannelFromText(const OptionalText& text) {
    if (!text) return AppChannel::None;
    // The alias is tested before the general parse, which goes by member names and digits and
    // would not lead it to AndroidRoot.
    if (*text == texts::kChannelAlias) return AppChannel::AndroidRoot;
    return parseNameOrNumber<AppChannel>(*text).value_or(AppChannel::None);
}

// ------------------------------------------------------------------ initialisation

void NMXSDKNative::InitSDK(Callback<> _initCallback) {
    Loom::Current(); // the dispatcher must exist before any Java answer can arrive
    // The defaults are filled in before Init, so that queries made from the callback or later find
    // them. A query made earlier gets the shared default text, whatever its key.
    SetOnlineConfigInit();
    Native().Init(std::move(_initCallback));
    // Only written to the log here; asked once the SDK is up, so that start-up does not wait.
    Native().AfterStartUp([] { ChannelOfThisRun(); });
}

void NMXSDKNative::SetOnlineConfigInit() {
    // Assigning through operator[] replaces an existing entry, so a second run leaves the same
    // table and no duplicates.
    for (const auto& [key, value] : NMXParams::DefaultParams()) configDefaults[key] = value;
}

void NMXSDKNative::SetBridgeSDKVersion(const std::string& sdkVersion) { Native().SetBridgeSDKVersion(sdkVersion); }

// ------------------------------------------------------------------ listeners and callbacks

void NMXSDKNative::SetGameFocusListener(Callback<bool> _gameFocusAction) {
    // This listener and the reward click listener go straight to the native interface, without a
    // slot in NMXSDKCallback or a proxy made here.
    Native().SetGameFocusListener(std::move(_gameFocusAction));
}

void NMXSDKNative::SetRewardClickListener(Callback<> _rewardClickAction) {
    Native().SetRewardClickListener(std::move(_rewardClickAction));
}

void NMXSDKNative::SetUserSourceListener(Callback<bool, std::string> _userSourceAction) {
    // The slot is filled before the proxy is registered, so an answer that comes right after
    // registration already finds its callback. The other listeners with a proxy keep the same
    // order.
    NMXSDKCallback::userSourceCallbackAction.Set(std::move(_userSourceAction));
    Native().SetUserSourceCallback(std::make_shared<AndroidNMXUserSourceCalllback>());
}

void NMXSDKNative::SetUserSourceListener(Callback<bool, std::string, std::string> _userSourceActionWithCampaignName) {
    // The variant with one more text has its own slot and its own proxy type, but registers
    // through the same native setter as the shorter one.
    NMXSDKCallback::userSourceCallbackWithCampaignNameAction.Set(std::move(_userSourceActionWithCampaignName));
    Native().SetUserSourceCallback(std::make_shared<AndroidNMXUserSourceCalllbackWithCampaignName>());
}

void NMXSDKNative::SetFunctionSwitchListener(const std::vector<FunctionType>& _functionKeys,
                                             Callback<FunctionType, bool> _functionSwitchCallback) {
    NMXSDKCallback::functionSwitchCalllback.Set(std::move(_functionSwitchCallback));
    // The native side gets the address of the caller's vector, not a copy, so the pointer is valid
    // only as long as the caller keeps that vector.
    Native().SetFunctionSwitchCalllback(&_functionKeys, std::make_shared<AndroidFunctionSwitchCalllback>());
}

void NMXSDKNative::SetNMXCommonCallback(Callback<CommonCallbackCode, std::string> _commonCallback) {
    NMXSDKCallback::commonCallbackAction.Set(std::move(_commonCallback));
    Native().SetSDKCommonCallback(std::make_shared<AndroidNMXCommonCalllback>());
}

// ------------------------------------------------------------------ advertisements

void NMXSDKNative::ShowInterstitialAd(const std::string& _adPos, Callback<> _callback, IVADType _IvType) {
    // The request carries just the position and the type, so the callback must already be parked
    // when it goes out; otherwise a quick answer would find no callback for this advertisement.
    NMXSDKCallback::interstitialCallback.Set(std::move(_callback));
    Native().showInterstitialAd(_adPos, _IvType);
}

void NMXSDKNative::ShowRewardAd(const std::string& _adPos, Callback<bool> _rewardCallback, Callback<> _showFailedCallback) {
    // Both possible outcomes are parked before the advertisement is requested, for the same reason
    // as with interstitials. The item count sent along is one constant for all positions.
    NMXSDKCallback::rewardCallback.Set(std::move(_rewardCallback));
    NMXSDKCallback::showFailedCallback.Set(std::move(_showFailedCallback));
    Native().showRewardAd(_adPos, texts::kRewardItemCount);
}

void NMXSDKNative::PurchasedRemoveAds() { Native().PurchasedRemoveAds(); }
void NMXSDKNative::RemoveNativeAd() { Native().RemoveNativeAd(); }
bool NMXSDKNative::IsReadyNativeAd() { return Native().IsReadyNativeAd(); }
void NMXSDKNative::ShowNativeAd(const NativeAdRect* pRect, const NativeAdCamera* pCam, const std::string& pAdPos) {
    Native().ShowNativeAd(pRect, pCam, pAdPos);
}
void NMXSDKNative::ShowBanner(NMXBannerAlign _bannerAlign) { Native().showBannerAd(_bannerAlign); }
void NMXSDKNative::HideBanner() { Native().hideBannerAd(); }
// The manager calls this right before each reward request it forwards, because ShowRewardAd has no
// parameter for the toast.
void NMXSDKNative::SetShowSDKToast(bool _useSDKToast) { Native().SetShowSDKToast(_useSDKToast); }
bool NMXSDKNative::IsReadyRewardAd() { return Native().isRewardAdReady(); }
bool NMXSDKNative::IsReadyInterstitialAd() { return Native().isInterstitialAdReady(); }
bool NMXSDKNative::showPictureCross() { return Native().showPictureCross(); }
void NMXSDKNative::removePictureCross() { Native().removePictureCross(); }
bool NMXSDKNative::showMoreGameIcon() { return Native().showMoreGameIcon(); }
void NMXSDKNative::removeMoreGameIcon() { Native().removeMoreGameIcon(); }

// ------------------------------------------------------------------ analytics and progress

void NMXSDKNative::LogEvent(const std::string& _eventSort) {
    // In the event and level methods the debug line comes before the native call, so the log shows
    // the request ahead of anything the call itself writes.
    NMXDebugger::LogDebug(Line({t::kEvent, _eventSort}));
    Native().onEvent(_eventSort);
}

void NMXSDKNative::LogEvent(const std::string& _eventSort, const std::string& _key, const std::string& _value) {
    NMXDebugger::LogDebug(Line({t::kEvent, _eventSort, t::kEventKey, _key, t::kEventValue, _value}));
    Native().onEvent(_eventSort, _key, _value);
}

void NMXSDKNative::LogEvent(const std::string& _eventSort, const std::string& _key01, const std::string& _value01,
                            const std::string& _key02, const std::string& _value02) {
    NMXDebugger::LogDebug(Line({t::kEvent, _eventSort, t::kEventKey01, _key01, t::kEventValue01, _value01,
                                t::kEventKey02, _key02, t::kEventValue02, _value02}));
    Native().onEvent(_eventSort, _key01, _value01, _key02, _value02);
}

void NMXSDKNative::LogEvent(const std::string& _eventSort, const TextMap& _eventDic) {
    // Only the number of entries is logged, not the keys and values: a map with three entries
    // shows up as 3. The map itself is passed by address and stays the caller's.
    NMXDebugger::LogDebug(Line({t::kEvent, _eventSort, t::kEventCount, std::to_string(_eventDic.size())}));
    Native().onEvent(_eventSort, &_eventDic);
}

void NMXSDKNative::LevelStart(int _level) {
    NMXDebugger::LogDebug(Line({t::kLevelStart, std::to_string(_level)}));
    // The native side is given levels as text, so level 12 goes out as "12", the same request as
    // the text overload makes.
    Native().LevelStart(std::to_string(_level));
}

void NMXSDKNative::LevelStart(const std::string& _level) {
    NMXDebugger::LogDebug(Line({t::kLevelStart, _level}));
    Native().LevelStart(_level);
}

bool NMXSDKNative::LevelEnd(const std::string& _level, StageResult _stageResult) {
    NMXDebugger::LogDebug(Line({t::kLevelEnd, _level, t::kLevelEndTextSeparator, nameOrNumber(_stageResult)}));
    Native().LevelEnd(_level, _stageResult);
    return true;
}

bool NMXSDKNative::LevelEnd(int _level, StageResult _stageResult) {
    // The two overloads differ only in how the level becomes text and in the separator constant of
    // the debug line. The returned true is fixed and does not tell whether the SDK accepted the
    // report.
    NMXDebugger::LogDebug(
        Line({t::kLevelEnd, std::to_string(_level), t::kLevelEndNumberSeparator, nameOrNumber(_stageResult)}));
    Native().LevelEnd(std::to_string(_level), _stageResult);
    return true;
}

void NMXSDKNative::LogRewardAdBtnShow(const std::string& _pos) {
    NMXDebugger::LogDebug(Line({t::kRewardButtonShow, _pos}));
    // Sent as an ordinary event with a single key and value, the value being the position; there
    // is no separate native request for it.
    Native().onEvent(std::string(texts::NMXStringEvent::ad_button_show),
                     std::string(texts::NMXStringEvent::ad_position), _pos);
}

void NMXSDKNative::LogTrackingEvent(TrackingEventType _eventType) {
    NMXDebugger::LogDebug(Line({t::kTrackingEvent, nameOrNumber(_eventType)}));
    Native().LogTrackingEvent(_eventType);
}

void NMXSDKNative::LogPurchasePrice(const std::string& price) { Native().LogPurchasePrice(price); }
void NMXSDKNative::LogRobuxCashOut() { Native().LogRobuxCashOut(); }
void NMXSDKNative::LogNoviceGuideFinish() { Native().LogNoviceGuideFinish(); }
void NMXSDKNative::SetSegment(SegmentType type) { Native().SetSegment(type); }

// ------------------------------------------------------------------ configuration and channel

std::string NMXSDKNative::GetConfigDefaultValue(const std::string& _key) {
    std::string value(texts::kSharedDefaultText);
    // Looks up with find, because operator[] would add an entry for an unknown key. A known value
    // comes back as text whatever its stored type, so the integer 4 of RemoveAdsShowCount becomes
    // "4"; an unknown key keeps the shared default text.
    if (auto it = configDefaults.find(_key); it != configDefaults.end()) value = paramText(it->second);
    // Written for each query, even when the native side then answers with a value of its own,
    // since that is not known yet.
    engine::log::info(Line({t::kConfigDefault, _key, t::kConfigDefaultSeparator, value}));
    return value;
}

OptionalText NMXSDKNative::GetConfigStr(const std::string& _key) {
    // The default is worked out as an argument, so its log line precedes the query. A missing
    // answer is logged as an empty text but returned as missing, so callers have to test the
    // optional before reading it.
    OptionalText result = Native().GetConfigString(_key, GetConfigDefaultValue(_key));
    NMXDebugger::LogDebug(Line({t::kConfigStr, _key, t::kConfigStrSeparator, result.value_or(std::string())}));
    return result;
}

int NMXSDKNative::GetConfigInt(const std::string& _key) {
    // The default passes through text and back: 4 becomes "4" and then 4 again. A stored text that
    // is no number turns into a default of 0.
    const int result = Native().GetConfigInt(_key, ParseConfigNumber(GetConfigDefaultValue(_key)));
    NMXDebugger::LogDebug(Line({t::kConfigInt, _key, t::kConfigIntSeparator, std::to_string(result)}));
    return result;
}

bool NMXSDKNative::GetConfigBool(const std::string& _key) {
    // Any non-zero number means true. HasBlock is stored as 0, becomes "0" and gives false, while
    // a stored 4 would give true. A word such as "true" is no number, so it parses as 0 and gives
    // false.
    const bool byDefault = ParseConfigNumber(GetConfigDefaultValue(_key)) != 0;
    const bool result = Native().GetConfigBool(_key, byDefault);
    NMXDebugger::LogDebug(Line({t::kConfigBool, _key, t::kConfigBoolSeparator, BoolText(result)}));
    return result;
}

// Nothing is cached: each call queries the native side twice and writes one log line, so a caller
// that needs the channel often is better off keeping the result.
AppChannel NMXSDKNative::GetChannel() { return ChannelOfThisRun(); }

bool NMXSDKNative::IsDebugMode() { return Native().IsDebugMode(); }
std::optional<TextMap> NMXSDKNative::GetIAPProductList() { return Native().GetIAPProductList(); }

// ------------------------------------------------------------------ pages, device, notifications

void NMXSDKNative::Review() {
    NMXDebugger::LogDebug(t::kReview);
    Native().Review();
}
void NMXSDKNative::OpenPrivacyURL() {
    NMXDebugger::LogDebug(t::kOpenPrivacy);
    Native().OpenPrivacyURL();
}
void NMXSDKNative::OpenUserTermURL() {
    NMXDebugger::LogDebug(t::kOpenUserTerms);
    Native().OpenUserTermURL();
}
void NMXSDKNative::OpenMoreGame() {
    NMXDebugger::LogDebug(t::kOpenMoreGame);
    Native().OpenMoreGame();
}
void NMXSDKNative::OpenPolicyPop() {
    NMXDebugger::LogDebug(t::kOpenPolicyPop);
    Native().OpenPolicyPop();
}
void NMXSDKNative::OpenUrlByBrowser(const std::string& _url) {
    NMXDebugger::LogDebug(t::kOpenUrl);
    // Goes through the OpenUrl helper and not through the native interface like the other page
    // requests. The debug line above does not contain the address.
    OpenUrl(_url);
}

// From here on the requests are passed to the native interface without a debug line.
void NMXSDKNative::Toast(const std::string& _text) { Native().toast(_text); }
void NMXSDKNative::Shake(int _shakeType, float _intensity) { Native().shake(_shakeType, _intensity); }
void NMXSDKNative::SetLogEnable(bool _enable) { Native().SetLogEnable(_enable); }
void NMXSDKNative::ShareTxt(const std::string& _shareTxt) { Native().ShareTxt(_shareTxt); }
void NMXSDKNative::RegistAPNS() { Native().RegistAPNS(); }
void NMXSDKNative::RegistNotification(const std::string& notiId, const std::string& body, const std::string& fireDate,
                                      int badge, const std::string& title, const std::string& subTitle) {
    // The date is passed on as text and is not parsed here, so its format is a matter between the
    // caller and the native side. The caller has to remember notiId if it wants to remove this one
    // notification later.
    Native().RegistNotification(notiId, body, fireDate, badge, title, subTitle);
}
void NMXSDKNative::RemoveAllNotifications() { Native().RemoveAllNotifications(); }
void NMXSDKNative::RemoveNotification(const std::string& notiId) { Native().RemoveNotification(notiId); }

} // namespace sdk
