#pragma once
// The hub of parked SDK callbacks: the requesting side parks a callback here before the request
// goes out, and the Java callback proxies run it when the SDK answers. One slot per kind, so a
// new request of a kind replaces the callback of the previous one.
#include <string>

#include "sdk/callbacks/callback_slot.h"
#include "sdk/common/nmx_enums.h"

namespace sdk {

class NMXSDKCallback {
public:
    NMXSDKCallback() = delete;

    static inline CallbackSlot<> initCallback;                                        // one-shot
    static inline CallbackSlot<bool> gameFocusAction;                                 // kept
    static inline CallbackSlot<bool, std::string> userSourceCallbackAction;           // one-shot
    static inline CallbackSlot<bool, std::string, std::string>
        userSourceCallbackWithCampaignNameAction;                                     // one-shot
    static inline CallbackSlot<FunctionType, bool> functionSwitchCalllback;           // kept
    static inline CallbackSlot<CommonCallbackCode, std::string> commonCallbackAction; // one-shot
    static inline CallbackSlot<> rewardClickAction;                                   // kept
    static inline CallbackSlot<> interstitialCallback;                                // one-shot
    static inline CallbackSlot<bool> rewardCallback;                                  // one-shot
    static inline CallbackSlot<> showFailedCallback;                                  // one-shot

    // Empties every slot: the hub's and any other CallbackSlot alive.
    static void ClearAll() { CallbackSlotBase::ClearAll(); }

    static void SetInitCallback(CallbackSlot<>::Fn fn) { initCallback.Set(std::move(fn)); }
    static void SetGameFocusCallback(CallbackSlot<bool>::Fn fn) { gameFocusAction.Set(std::move(fn)); }
    static void SetRewardClickCallback(CallbackSlot<>::Fn fn) { rewardClickAction.Set(std::move(fn)); }
    static void SetFunctionSwitchCalllback(CallbackSlot<FunctionType, bool>::Fn fn) {
        functionSwitchCalllback.Set(std::move(fn));
    }
    static void SetNMXCommonCallback(CallbackSlot<CommonCallbackCode, std::string>::Fn fn) {
        commonCallbackAction.Set(std::move(fn));
    }
    static void SetNMXUserSourceCallback(CallbackSlot<bool, std::string>::Fn fn) {
        userSourceCallbackAction.Set(std::move(fn));
    }
    static void SetNMXUserSourceCallback(CallbackSlot<bool, std::string, std::string>::Fn fn) {
        userSourceCallbackWithCampaignNameAction.Set(std::move(fn));
    }
};

// Per-platform hubs that the bridge keeps for symmetry; empty and never created.
class NMXSDKCallbackAndroid {};
class NMXSDKCallbackIOS {};

} // namespace sdk
