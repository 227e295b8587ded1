/*
 * Exercises the SDK through its one manager object and writes the answers to the log. Start-up
 * comes first: InitSDK registers the user-source listener and initialises, then the
 * function-switch listener is set and the products are listed. After that the buttons drive the
 * operations, and all but the two native-ad ones write a line of their own before they do anything
 * else. Answers arrive as return values, logged on the spot, or through static callbacks and
 * capture-free lambdas that touch no member. The macros at the end list the field and the
 * operations by name.
 */
#include "sdk/demo/nimbra_sdk_demo.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/data/component_fields.h"
#include "engine/camera/screen.h"
#include "engine/ui/rect_transform.h"
#include "sdk/common/native_ad_rect.h"
#include "sdk/manager/nmx_sdk_manager.h"
#include "sdk/util/sdk_texts.h"

namespace sdk {
namespace {

namespace t = texts::demo;

// Asks for the instance at every use, so no pointer to the manager is held between calls.
NMXSDKManager& Manager() { return NMXSDKManager::Instance(); }

// The sample screen writes to the engine's log directly: the SDK's log switch does not silence it.
void Line(std::string_view text) { engine::log::info(text); }

// Gives back an owning string rather than a view, so that callers can join it to other text with
// +.
std::string BoolText(bool value) { return std::string(value ? texts::kTrue : texts::kFalse); }

// The native area: under the screen canvas world units are screen pixels.
class ImageArea final : public NativeAdRect {
public:
    // Keeps a reference, not a copy: the transform must outlive the area, and corners are read
    // from it at the moment of the call.
    explicit ImageArea(const engine::RectTransform& rect) : rect_(rect) {}
    std::array<glm::vec3, 4> worldCorners() const override { return rect_.worldCorners(); }
    float screenPixelHeight() const override { return float(engine::Screen::height()); }

private:
    const engine::RectTransform& rect_;
};

} // namespace

void NimbraSDKDemo::onStart() {
    InitSDK();
    // One callback serves both function types; it tells them apart by its first argument.
    Manager().SetFunctionSwitchListener({FunctionType::Function_wangz, FunctionType::Function_bing}, OnFunsSwitchCallback);
    ListProducts();
}

// The user-source listener goes in before the manager's InitSDK runs, so it is already registered
// when initialisation begins. The reward-click listener and the debug-mode query follow the call.
void NimbraSDKDemo::InitSDK() {
    OnButton_UserSource();
    // Only writes its line; the log switch itself is set by SetLogEnable(true) below.
    OnButton_SetLogEnable();
    Manager().InitSDK(initCallback);
    Manager().SetLogEnable(true);
    Manager().SetRewardClickListener(ClickRewardCallback);
    Line(std::string(t::kDebugMode) + BoolText(Manager().IsDebugMode()));
}

// Writes one line per key and value, so three products give three lines. A missing list and an
// empty one both write nothing. Runs at start-up and again after each press of the interstitial
// button.
void NimbraSDKDemo::ListProducts() {
    const auto products = Manager().GetIAPProductList();
    if (!products) return;
    for (const auto& [key, value] : *products)
        Line(std::string(t::kProduct) + key + std::string(t::kProductSeparator) + value);
}

// ------------------------------------------------------------------ buttons

void NimbraSDKDemo::OnButton_Init() { Line(t::kInit); }

void NimbraSDKDemo::OnButton_SetLogEnable() { Line(t::kSetLogEnable); }

void NimbraSDKDemo::OnButton_UserSource() {
    Line(t::kUserSource);
    // The first call, made from InitSDK, builds the callback; later presses register the same one
    // again. It captures nothing, so it does not depend on this component staying alive.
    if (!userSourceCallback) {
        // One answer gives two lines: the flag with its source, then the kind of user the flag
        // stands for.
        userSourceCallback = [](bool organic, std::string source) {
            Line(std::string(t::kUserSourceAnswer) + BoolText(organic) + std::string(t::kUserSourceSeparator) + source);
            Line(organic ? t::kOrganicUser : t::kNonOrganicUser);
        };
    }
    Manager().SetUserSourceListener(*userSourceCallback);
}

void NimbraSDKDemo::OnButton_CommonCallback() {
    Line(t::kCommonCallback);
    // Same pattern as the user-source callback, but nothing registers it at start-up: until this
    // button is pressed the manager gets no common callback from this screen.
    if (!commonCallback) {
        commonCallback = [](CommonCallbackCode code, std::string message) {
            Line(std::string(t::kCommonAnswer) + nameOrNumber(code) + std::string(t::kCommonMessage) + message);
        };
    }
    Manager().SetNMXCommonCallback(*commonCallback);
}

void NimbraSDKDemo::OnButton_SetGameFocusListener() {
    Line(t::kSetGameFocusListener);
    // Built anew at each press instead of being cached. PauseGame and ResumeGame are static, so
    // the lambda needs no `this`.
    Manager().SetGameFocusListener([](bool focus) {
        if (focus) {
            Line(t::kFocusTrue);
            PauseGame();
        } else {
            Line(t::kFocusFalse);
            ResumeGame();
        }
    });
}

void NimbraSDKDemo::OnButton_ShowBanner() {
    Line(t::kShowBanner);
    Manager().ShowBanner(NMXBannerAlign::BannerCenterBottomAlign);
}

void NimbraSDKDemo::OnButton_HideBanner() {
    Line(t::kHideBanner);
    Manager().HideBanner();
}

void NimbraSDKDemo::OnButton_ShowInterstitialAd() {
    Line(t::kShowInterstitialAd);
    Manager().ShowInterstitialAd(NMXIVAdPositionName::IV_Spin, IVCallback, IVADType::IV1);
    // Runs as soon as the show call returns, without checking whether IVCallback has come.
    ListProducts();
}

void NimbraSDKDemo::OnButton_IsReadyIV() {
    Line(t::kIsReadyIV);
    Line(std::string(t::kIsReadyIVAnswer) + BoolText(Manager().IsReadyInterstitialAd()));
}

void NimbraSDKDemo::OnButton_ShowRewardAd() {
    Line(t::kShowRewardAd);
    // Two outcomes have separate callbacks: RewardResult receives a success flag, RvShowFailed
    // takes no argument.
    Manager().ShowRewardAd(NMXRVPositionName::RV_GetDoubleCoin, RewardResult, RvShowFailed, true);
}

void NimbraSDKDemo::OnButton_IsReadyRV() {
    Line(t::kIsReadyRV);
    Line(std::string(t::kIsReadyRVAnswer) + BoolText(Manager().IsReadyRewardAd()));
}

// Passes the image's rectangle to the manager as the native area. With no image, or an image whose
// object has no RectTransform, `rect` ends up null and the request still goes out, with a null
// area and the same position text.
void NimbraSDKDemo::OnShowNativeAd() {
    const std::string position(texts::kSharedDefaultText);
    const engine::Image* image = nativeImage.get();
    const auto* rect = image ? image->sceneObject().getComponent<engine::RectTransform>() : nullptr;
    if (!rect) {
        Manager().ShowNative(nullptr, nullptr, position);
        return;
    }
    // The area lives on this function's stack, so the pointer given to ShowNative is good only
    // until the call returns; the rectangle has to be read within it.
    const ImageArea area(*rect);
    Manager().ShowNative(&area, nullptr, position);
}

void NimbraSDKDemo::removeNativeAd() { Manager().RemoveNative(); }

void NimbraSDKDemo::OnButton_LogEventClick() {
    Line(t::kLogEventClick);
    // Turns the text constants into the owning strings handed to LogEvent.
    const auto s = [](std::string_view text) { return std::string(text); };
    // Shows the four ways to log an event: name alone, one key and value, two of them, and a map.
    // The map's single entry uses the same text as key and value.
    Manager().LogEvent(s(t::kEventPlain));
    Manager().LogEvent(s(t::kEventOnePair), s(t::kEventKey), s(t::kEventValue));
    Manager().LogEvent(s(t::kEventTwoPairs), s(t::kEventKey1), s(t::kEventValue1), s(t::kEventKey2), s(t::kEventValue2));
    Manager().LogEvent(s(t::kEventMap), TextMap{{s(t::kEventMapEntry), s(t::kEventMapEntry)}});
}

void NimbraSDKDemo::OnButton_LevelStart() {
    Line(t::kLevelStart);
    // Level numbers are fixed samples: start and success use 1, failure 2, retry 3. No current
    // level is kept between presses.
    Manager().LevelStart(1);
}

void NimbraSDKDemo::OnButton_LevelSucc() {
    Line(t::kLevelSucc);
    Manager().LevelEnd(1, StageResult::StageSucc);
}

void NimbraSDKDemo::OnButton_LevelFailed() {
    Line(t::kLevelFailed);
    Manager().LevelEnd(2, StageResult::StageFail);
}

void NimbraSDKDemo::OnButton_LevelRetry() {
    Line(t::kLevelRetry);
    Manager().LevelEnd(3, StageResult::StageRetry);
}

void NimbraSDKDemo::OnButton_LevelBack() {
    Line(t::kLevelBack);
    // Here the level is named by a text instead of a number, which exercises the other form of
    // LevelEnd.
    Manager().LevelEnd(std::string(t::kLevelBackText), StageResult::StageBack);
}

void NimbraSDKDemo::OnButton_GetConfigInt() {
    Line(t::kGetConfigInt);
    Line(std::string(t::kConfigIntAnswer) + std::to_string(Manager().GetConfigInt(NMXParamKey::RemoveAdsShowCount)));
}

void NimbraSDKDemo::OnButton_GetConfigBool() {
    Line(t::kGetConfigBool);
    Line(std::string(t::kConfigBoolAnswer) + BoolText(Manager().GetConfigBool(NMXParamKey::HasBlock)));
}

void NimbraSDKDemo::OnButton_GetConfigStr() {
    Line(t::kGetConfigStr);
    const OptionalText answer = Manager().GetConfigStr(NMXParamKey::LevelList);
    // When the manager has no answer the shared default text takes its place, so the line is
    // written either way.
    Line(std::string(t::kConfigStrAnswer) + answer.value_or(std::string(texts::kSharedDefaultText)));
}

void NimbraSDKDemo::OnButton_GetChannel() {
    Line(t::kGetChannel);
    Line(std::string(t::kChannelAnswer) + nameOrNumber(Manager().GetChannel()));
}

void NimbraSDKDemo::OnButton_ReviewBtn() {
    Line(t::kReviewBtn);
    Manager().Review();
}

void NimbraSDKDemo::OnButton_OpenPrivacyUrl() {
    Line(t::kOpenPrivacyUrl);
    Manager().OpenPolicyPop();
}

void NimbraSDKDemo::OnButton_OpenUserTermBtn() { Line(t::kOpenUserTermBtn); }

void NimbraSDKDemo::OnButton_OpenMoreGame() { Line(t::kOpenMoreGame); }

void NimbraSDKDemo::OnButton_OpenLocalPush() { Line(t::kOpenLocalPush); }

void NimbraSDKDemo::OnButton_showMoreGameIcon() {
    Line(t::kShowMoreGameIcon);
    Manager().showMoreGameIcon();
}

void NimbraSDKDemo::OnButton_removeMoreGameIcon() {
    Line(t::kRemoveMoreGameIcon);
    Manager().removeMoreGameIcon();
}

void NimbraSDKDemo::OnButton_showPictureCross() {
    Line(t::kShowPictureCross);
    Manager().showPictureCross();
}

void NimbraSDKDemo::OnButton_removePictureCross() {
    Line(t::kRemovePictureCross);
    Manager().removePictureCross();
}

// ------------------------------------------------------------------ callbacks

void NimbraSDKDemo::initCallback() { Line(t::kInitCallback); }
void NimbraSDKDemo::ClickRewardCallback() { Line(t::kClickReward); }
void NimbraSDKDemo::IVCallback() { Line(t::kIVCallback); }
void NimbraSDKDemo::IV2Callback() { Line(t::kIV2Callback); }
void NimbraSDKDemo::RvShowFailed() { Line(t::kRvShowFailed); }
void NimbraSDKDemo::RewardResult(bool pSucceed) { Line(std::string(t::kRewardResult) + BoolText(pSucceed)); }

// Logs which function the answer is for along with its state, since both registered types arrive
// here.
void NimbraSDKDemo::OnFunsSwitchCallback(FunctionType _type, bool result) {
    Line(std::string(t::kFunctionSwitch) + nameOrNumber(_type) + std::string(t::kFunctionSwitchSeparator) +
         BoolText(result));
}

void NimbraSDKDemo::PauseGame() { Line(t::kPauseGame); }
void NimbraSDKDemo::ResumeGame() { Line(t::kResumeGame); }

// Scene buttons are wired by operation name, so renaming an operation means changing this list and
// the scene together, and a new button needs its operation added here. The static callbacks are
// left out because they are handed over as function pointers, not wired to buttons.
HF_COMPONENT(NimbraSDKDemo, nativeImage)
HF_OPERATIONS(NimbraSDKDemo, OnButton_Init, OnButton_SetLogEnable, OnButton_UserSource, OnButton_CommonCallback,
              OnButton_SetGameFocusListener, OnButton_ShowBanner, OnButton_HideBanner, OnButton_ShowInterstitialAd,
              OnButton_IsReadyIV, OnButton_ShowRewardAd, OnButton_IsReadyRV, OnShowNativeAd, removeNativeAd,
              OnButton_LogEventClick, OnButton_LevelStart, OnButton_LevelSucc, OnButton_LevelFailed,
              OnButton_LevelRetry, OnButton_LevelBack, OnButton_GetConfigInt, OnButton_GetConfigBool,
              OnButton_GetConfigStr, OnButton_GetChannel, OnButton_ReviewBtn, OnButton_OpenPrivacyUrl,
              OnButton_OpenUserTermBtn, OnButton_OpenMoreGame, OnButton_OpenLocalPush, OnButton_showMoreGameIcon,
              OnButton_removeMoreGameIcon, OnButton_showPictureCross, OnButton_removePictureCross)

} // namespace sdk
