/*
 * Passes a canvas rectangle to the SDK as the place for its native advertisement, wrapped in an
 * adapter that is a local of the call.
 */
#include "game/screens/native_ad_area.h"

#include <string>

#include "engine/camera/screen.h"
#include "sdk/manager/nmx_sdk_manager.h"
#include "sdk/util/sdk_texts.h"

namespace game {

float NativeAdArea::screenPixelHeight() const { return float(engine::Screen::height()); }

void ShowNativeIn(const engine::RectTransform* area) {
    const std::string position(sdk::texts::kSharedDefaultText);
    auto& manager = sdk::NMXSingleton<sdk::NMXSDKManager>::Instance();
    if (!area) {
        manager.ShowNative(nullptr, nullptr, position);
        return;
    }
    // The adapter refers to the area and copies nothing from it.
    const NativeAdArea rect(*area);
    manager.ShowNative(&rect, nullptr, position);
}

} // namespace game
