#pragma once
// Proxies whose answers run on the calling (SDK) thread, with nothing posted: the common
// callback, both attribution results and the function-switch result.
#include <string>

#include "sdk/callbacks/java_callback_proxy.h"

namespace sdk {

class AndroidNMXCommonCalllback final : public JavaCallbackProxy {
public:
    std::string_view JavaInterface() const override;
    void onCall(int _code, const std::string& _msg);

protected:
    bool Dispatch(std::string_view method, const Args& args) override;
};

class AndroidNMXUserSourceCalllback final : public JavaCallbackProxy {
public:
    std::string_view JavaInterface() const override;
    void onResult(bool _isOrganic, const std::string& _userSource);

protected:
    bool Dispatch(std::string_view method, const Args& args) override;
};

class AndroidNMXUserSourceCalllbackWithCampaignName final : public JavaCallbackProxy {
public:
    std::string_view JavaInterface() const override;
    void onResult(bool _isOrganic, const std::string& _userSource, const std::string& campaignName);

protected:
    bool Dispatch(std::string_view method, const Args& args) override;
};

class AndroidFunctionSwitchCalllback final : public JavaCallbackProxy {
public:
    std::string_view JavaInterface() const override;
    // A key that names no function is ignored.
    void onFunctionSwitchResult(const std::string& _functionKey, bool _functionSwitch);

protected:
    bool Dispatch(std::string_view method, const Args& args) override;
};

} // namespace sdk
