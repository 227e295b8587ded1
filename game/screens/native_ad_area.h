#pragma once
// The native advertisement shown over a canvas rectangle. Under the screen canvas world units
// are screen pixels, so the rectangle's world corners are its screen placement and no camera
// is needed.
#include "engine/ui/rect_transform.h"
#include "sdk/common/native_ad_rect.h"

namespace game {

class NativeAdArea final : public sdk::NativeAdRect {
public:
    explicit NativeAdArea(const engine::RectTransform& area) : area_(area) {}
    std::array<glm::vec3, 4> worldCorners() const override { return area_.worldCorners(); }
    float screenPixelHeight() const override;

private:
    const engine::RectTransform& area_;
};

// Asks the SDK for a native advertisement in `area` (no camera, the shared default position
// text). Without an area the SDK's native layer refuses the request with its error line.
void ShowNativeIn(const engine::RectTransform* area);

} // namespace game
