#include "sdk/callbacks/android_proxy_callback.h"

#include "sdk/callbacks/main_thread_post.h"
#include "sdk/callbacks/parked_callbacks.h"
#include "sdk/util/nmx_debugger.h"
#include "sdk/util/sdk_texts.h"

namespace sdk {
namespace {

void PostInitResult() {
    PostToMainThread([] { NMXSDKCallback::initCallback.RunAndClear(); });
}

void PostFocus(bool focused) {
    PostToMainThread([focused] { NMXSDKCallback::gameFocusAction.Run(focused); });
}

} // namespace

std::string_view AndroidProxyCallback::JavaInterface() const { return texts::java::kInitListener; }

void AndroidProxyCallback::onInitSuccess() {
    NMXDebugger::LogDebug(texts::proxy::kInitSuccess);
    PostInitResult();
}

void AndroidProxyCallback::onInitFail() {
    NMXDebugger::LogDebug(texts::proxy::kInitFail);
    PostInitResult();
}

void AndroidProxyCallback::onPause() {
    NMXDebugger::LogDebug(texts::proxy::kOnPause);
    PostFocus(false);
}

void AndroidProxyCallback::pauseGame() {
    NMXDebugger::LogDebug(texts::proxy::kPauseGame);
    PostFocus(false);
}

void AndroidProxyCallback::onResume() {
    NMXDebugger::LogDebug(texts::proxy::kOnResume);
    PostFocus(true);
}

void AndroidProxyCallback::resumeGame() {
    NMXDebugger::LogDebug(texts::proxy::kResumeGame);
    PostFocus(true);
}

bool AndroidProxyCallback::Dispatch(std::string_view method, const Args&) {
    if (method == "onInitSuccess") onInitSuccess();
    else if (method == "onInitFail") onInitFail();
    else if (method == "onPause") onPause();
    else if (method == "pauseGame") pauseGame();
    else if (method == "onResume") onResume();
    else if (method == "resumeGame") resumeGame();
    else return false;
    return true;
}

} // namespace sdk
