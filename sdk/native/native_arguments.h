#pragma once
// The arguments that the Android interface computes before it calls the SDK.
#include <cstdint>
#include <string>
#include <vector>

#include "sdk/common/native_ad_rect.h"
#include "sdk/common/nmx_enums.h"

namespace sdk {

// The SDK's banner position: 1 for the top, 2 for anything else.
std::int32_t BannerPosition(NMXBannerAlign align);

// The SDK's vibration value for a kind and an intensity (see the definition for the steps).
std::int64_t VibrationValue(int shakeType, float intensity);

// The shared default text followed by the functions' names, joined by the key separator.
std::string FunctionKeyText(const std::vector<FunctionType>& keys);

// Where the native advertisement goes, in screen pixels measured from the top-left.
struct NativeAdPlacement {
    float left = 0, top = 0, width = 0, height = 0;
};
NativeAdPlacement PlaceNativeAd(const NativeAdRect& rect, const NativeAdCamera* camera);

} // namespace sdk
