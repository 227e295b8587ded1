#include "sdk/native/native_arguments.h"

#include <cmath>
#include <limits>

#include "sdk/util/sdk_texts.h"

namespace sdk {

std::int32_t BannerPosition(NMXBannerAlign align) {
    return align == NMXBannerAlign::BannerCenterTopAlign ? texts::kSdkBannerTop : texts::kSdkBannerBottom;
}

std::int64_t VibrationValue(int shakeType, float intensity) {
    // Each product is rounded to single precision, as the SDK expects it.
    float p = static_cast<float>(static_cast<std::int64_t>(shakeType) + 1) * intensity;
    p = p * 10.0f;
    // Values outside the 32-bit range come from no caller; clamp them rather than overflow.
    constexpr float kLimit = 2147483520.0f; // largest float below 2^31
    const float clamped = std::isnan(p) ? 0.0f : std::fmax(-kLimit, std::fmin(kLimit, p));
    const auto truncated = static_cast<std::int64_t>(static_cast<std::int32_t>(clamped));
    // 20 * type^2 passes 64 bits for types past about 6.8e8: work wider, then clamp.
    const __int128 sum = truncated + 20 * static_cast<__int128>(shakeType) * shakeType;
    constexpr __int128 kMax = std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(sum > kMax ? kMax : sum);
}

std::string FunctionKeyText(const std::vector<FunctionType>& keys) {
    std::string text(texts::kSharedDefaultText);
    for (FunctionType key : keys) {
        if (text != texts::kSharedDefaultText) text += texts::java::kFunctionKeySeparator;
        text += nameOrNumber(key);
    }
    return text;
}

NativeAdPlacement PlaceNativeAd(const NativeAdRect& rect, const NativeAdCamera* camera) {
    const auto corners = rect.worldCorners();
    auto toScreen = [camera](const glm::vec3& corner) {
        return camera ? camera->worldToScreenPoint(corner) : glm::vec2(corner.x, corner.y);
    };
    const glm::vec2 topLeft = toScreen(corners[1]);
    const glm::vec2 bottomRight = toScreen(corners[3]);
    return {topLeft.x, rect.screenPixelHeight() - topLeft.y, std::fabs(bottomRight.x - topLeft.x),
            std::fabs(bottomRight.y - topLeft.y)};
}

} // namespace sdk
