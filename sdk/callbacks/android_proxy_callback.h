#pragma once
// Answers the SDK's initialisation and application-focus listener. Every answer goes to the
// main thread: the init result (success and failure alike) runs the parked init callback once,
// pause and resume run the focus listener with false and true.
#include "sdk/callbacks/java_callback_proxy.h"

namespace sdk {

class AndroidProxyCallback final : public JavaCallbackProxy {
public:
    std::string_view JavaInterface() const override;

    void onInitSuccess();
    void onInitFail();
    void onPause();
    void pauseGame();
    void onResume();
    void resumeGame();

protected:
    bool Dispatch(std::string_view method, const Args& args) override;
};

} // namespace sdk
