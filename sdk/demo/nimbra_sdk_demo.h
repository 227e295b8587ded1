#pragma once
// The SDK's sample screen: a component whose button operations (OnButton_...) call the facade
// with fixed sample values and write what comes back to the engine's log, whatever the SDK's
// log switch. On its first frame it initialises the SDK, listens for the function switches and
// lists the in-app products.
//
// Scene shape: a screen canvas with one button per operation, wired by name to this component,
// and the image `nativeImage` whose rectangle is the native advertisement's area.
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "sdk/common/sdk_delegates.h"
#include "sdk/common/nmx_enums.h"

namespace sdk {

class NimbraSDKDemo final : public engine::Behaviour {
public:
    engine::Ref<engine::Image> nativeImage;

    void onStart() override;

    void OnButton_Init();
    void OnButton_SetLogEnable();
    void OnButton_UserSource();
    void OnButton_CommonCallback();
    void OnButton_SetGameFocusListener();
    void OnButton_ShowBanner();
    void OnButton_HideBanner();
    void OnButton_ShowInterstitialAd();
    void OnButton_IsReadyIV();
    void OnButton_ShowRewardAd();
    void OnButton_IsReadyRV();
    void OnShowNativeAd();
    void removeNativeAd();
    void OnButton_LogEventClick();
    void OnButton_LevelStart();
    void OnButton_LevelSucc();
    void OnButton_LevelFailed();
    void OnButton_LevelRetry();
    void OnButton_LevelBack();
    void OnButton_GetConfigInt();
    void OnButton_GetConfigBool();
    void OnButton_GetConfigStr();
    void OnButton_GetChannel();
    void OnButton_ReviewBtn();
    void OnButton_OpenPrivacyUrl();
    void OnButton_OpenUserTermBtn();
    void OnButton_OpenMoreGame();
    void OnButton_OpenLocalPush();
    void OnButton_showMoreGameIcon();
    void OnButton_removeMoreGameIcon();
    void OnButton_showPictureCross();
    void OnButton_removePictureCross();

    // The callbacks handed to the facade. They only write lines, so they hold no reference to
    // the screen and may run after it is gone.
    static void initCallback();
    static void ClickRewardCallback();
    static void IVCallback();
    static void IV2Callback();
    static void RvShowFailed();
    static void RewardResult(bool pSucceed);
    static void OnFunsSwitchCallback(FunctionType _type, bool result);
    static void PauseGame();
    static void ResumeGame();

private:
    void InitSDK();
    static void ListProducts();

    // Made on first use and reused.
    std::optional<Callback<bool, std::string>> userSourceCallback;
    std::optional<Callback<CommonCallbackCode, std::string>> commonCallback;
};

} // namespace sdk
