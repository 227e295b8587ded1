#include "sdk/callbacks/android_direct_callbacks.h"

#include "sdk/callbacks/parked_callbacks.h"
#include "sdk/common/nmx_enums.h"
#include "sdk/util/nmx_debugger.h"
#include "sdk/util/sdk_texts.h"

namespace sdk {
namespace t = texts::proxy;

// ------------------------------------------------------------------ common callback

std::string_view AndroidNMXCommonCalllback::JavaInterface() const { return texts::java::kCommonCallback; }

void AndroidNMXCommonCalllback::onCall(int _code, const std::string& _msg) {
    NMXDebugger::LogDebug(std::string(t::kCommonCall) + std::to_string(_code) + std::string(t::kCodeSeparator) + _msg);
    NMXSDKCallback::commonCallbackAction.RunAndClear(static_cast<CommonCallbackCode>(_code), _msg);
}

bool AndroidNMXCommonCalllback::Dispatch(std::string_view method, const Args& args) {
    if (method != "onCall") return false;
    onCall(IntArg(args, 0), TextArg(args, 1));
    return true;
}

// ------------------------------------------------------------------ attribution

namespace {
std::string AttributionLine(bool isOrganic, const std::string& source) {
    return std::string(t::kUserSource) + std::string(BoolText(isOrganic)) + std::string(t::kUserSourceSeparator) + source;
}
} // namespace

std::string_view AndroidNMXUserSourceCalllback::JavaInterface() const { return texts::java::kUserSourceListener; }

void AndroidNMXUserSourceCalllback::onResult(bool _isOrganic, const std::string& _userSource) {
    NMXDebugger::LogDebug(AttributionLine(_isOrganic, _userSource));
    NMXSDKCallback::userSourceCallbackAction.RunAndClear(_isOrganic, _userSource);
}

bool AndroidNMXUserSourceCalllback::Dispatch(std::string_view method, const Args& args) {
    if (method != "onResult") return false;
    onResult(BoolArg(args, 0), TextArg(args, 1));
    return true;
}

std::string_view AndroidNMXUserSourceCalllbackWithCampaignName::JavaInterface() const {
    return texts::java::kUserSourceCampaignListener;
}

void AndroidNMXUserSourceCalllbackWithCampaignName::onResult(bool _isOrganic, const std::string& _userSource,
                                                             const std::string& campaignName) {
    NMXDebugger::LogDebug(AttributionLine(_isOrganic, _userSource) + std::string(t::kCampaignSeparator) + campaignName);
    NMXSDKCallback::userSourceCallbackWithCampaignNameAction.RunAndClear(_isOrganic, _userSource, campaignName);
}

bool AndroidNMXUserSourceCalllbackWithCampaignName::Dispatch(std::string_view method, const Args& args) {
    if (method != "onResult") return false;
    onResult(BoolArg(args, 0), TextArg(args, 1), TextArg(args, 2));
    return true;
}

// ------------------------------------------------------------------ function switch

std::string_view AndroidFunctionSwitchCalllback::JavaInterface() const {
    return texts::java::kFunctionSwitchListener;
}

void AndroidFunctionSwitchCalllback::onFunctionSwitchResult(const std::string& _functionKey, bool _functionSwitch) {
    auto function = parseMember<FunctionType>(_functionKey);
    if (!function) return;
    NMXSDKCallback::functionSwitchCalllback.Run(*function, _functionSwitch);
}

bool AndroidFunctionSwitchCalllback::Dispatch(std::string_view method, const Args& args) {
    if (method != "onFunctionSwitchResult") return false;
    onFunctionSwitchResult(TextArg(args, 0), BoolArg(args, 1));
    return true;
}

} // namespace sdk
