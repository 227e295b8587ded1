/*
 * Holds the shared part of the native layer: it creates the Android implementation on first use
 * and parks the game's callbacks in the hub.
 */
#include "sdk/native/nmx_native_interface.h"

#include "sdk/callbacks/parked_callbacks.h"
#include "sdk/native/nmx_native_interface_android.h"
#include "sdk/util/sdk_texts.h"

namespace sdk {

NMXNativeInterface::NMXNativeInterface() : sdkVersion(texts::kBridgeVersion) {}

NMXNativeInterface& NMXNativeInterface::Instance() {
    if (!sharedInstance) sharedInstance = std::make_unique<NMXNativeInterfaceAndroid>();
    return *sharedInstance;
}

void NMXNativeInterface::Init(Callback<> _initCallback) {
    NMXSDKCallback::initCallback.Set(std::move(_initCallback));
    // Virtual, so this reaches the Android override. The callback is parked first and is in place
    // before the SDK receives anything from Init.
    SetBridgeSDKVersion(sdkVersion);
}

void NMXNativeInterface::SetRewardClickListener(Callback<> _rewardClickAction) {
    NMXSDKCallback::rewardClickAction.Set(std::move(_rewardClickAction));
}

void NMXNativeInterface::SetGameFocusListener(Callback<bool> _gameFocusAction) {
    NMXSDKCallback::gameFocusAction.Set(std::move(_gameFocusAction));
}

} // namespace sdk
