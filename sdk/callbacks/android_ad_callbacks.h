#pragma once
// Answers of the SDK's advertisement listeners. The banner proxy only logs; the interstitial
// proxy runs the parked interstitial callback on the main thread when the advertisement closes
// or fails to show; the rewarded proxy runs the parked reward, show-failure and click callbacks
// on the main thread.
#include <string>

#include "sdk/callbacks/java_callback_proxy.h"

namespace sdk {

// Banner and interstitial answer the same Java interface.
class AndroidBannerADNMXAdCallback final : public JavaCallbackProxy {
public:
    std::string_view JavaInterface() const override;

    void onLoaded();
    void onLoadFail(int code, const std::string& msg);
    void onShow();
    void onShowFail(int code, const std::string& msg);
    void onClicked();
    void onClosed();
    void onSkip();

protected:
    bool Dispatch(std::string_view method, const Args& args) override;
};

class AndroidInterADNMXAdCallback final : public JavaCallbackProxy {
public:
    std::string_view JavaInterface() const override;

    void onLoaded();
    void onLoadFail(int code, const std::string& msg);
    void onShow();
    void onShowFail(int code, const std::string& msg);
    void onClicked();
    void onClosed();
    void onSkip();

protected:
    bool Dispatch(std::string_view method, const Args& args) override;
};

class AndroidRewardADNMXAdCallback final : public JavaCallbackProxy {
public:
    std::string_view JavaInterface() const override;

    void onLoaded();
    void onLoadFail(int code, const std::string& msg);
    void onShow();
    void onShowFail(int code, const std::string& msg);
    void onClicked();
    void onClosed();
    void onSkip();
    void onReward(const std::string& msg, int code, bool isReward);

protected:
    bool Dispatch(std::string_view method, const Args& args) override;
};

} // namespace sdk
