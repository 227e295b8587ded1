#pragma once
// Answers of the SDK's advertisement listeners. The banner proxy only logs; the interstitial
// proxy runs the parked interstitial callback on the main thread when the advertisement closes
// or fails to show; the rewarded proxy runs the parked reward, show-failure and click callbacks
// on the main thread.
#include <string>

#include "sdk/callbacks/java_callback_proxy.h"

namespace sdk {

// The seven methods every advertisement listener has, routed by name. Their default answers
// are the banner and interstitial listeners' plain log lines.
class AndroidAdCallbackProxy : public JavaCallbackProxy {
public:
    // The banner and interstitial listeners answer the same Java interface.
    std::string_view JavaInterface() const override;

    virtual void onLoaded();
    virtual void onLoadFail(int code, const std::string& msg) = 0;
    virtual void onShow();
    virtual void onShowFail(int code, const std::string& msg) = 0;
    virtual void onClicked();
    virtual void onClosed();
    virtual void onSkip();

protected:
    bool Dispatch(std::string_view method, const Args& args) override;
};

class AndroidBannerADNMXAdCallback final : public AndroidAdCallbackProxy {
public:
    void onLoadFail(int code, const std::string& msg) override;
    void onShowFail(int code, const std::string& msg) override;
};

class AndroidInterADNMXAdCallback final : public AndroidAdCallbackProxy {
public:
    void onLoadFail(int code, const std::string& msg) override;
    void onShowFail(int code, const std::string& msg) override;
    void onClosed() override;
};

class AndroidRewardADNMXAdCallback final : public AndroidAdCallbackProxy {
public:
    std::string_view JavaInterface() const override;

    void onLoaded() override;
    void onLoadFail(int code, const std::string& msg) override;
    void onShow() override;
    void onShowFail(int code, const std::string& msg) override;
    void onClicked() override;
    void onClosed() override;
    void onSkip() override;
    void onReward(const std::string& msg, int code, bool isReward);

protected:
    bool Dispatch(std::string_view method, const Args& args) override;
};

} // namespace sdk
