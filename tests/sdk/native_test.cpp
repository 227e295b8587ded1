// What the native interface computes before it calls the SDK, and the default native interface.
#include <gtest/gtest.h>

#include <limits>

#include <array>
#include <cstdint>

#include "sdk/callbacks/parked_callbacks.h"
#include "sdk/native/native_arguments.h"
#include "sdk/native/nmx_native_interface_default.h"
#include "sdk/util/sdk_texts.h"
#include "tests/sdk/sdk_test_support.h"

namespace {

using sdk::FunctionType;
using sdk::NMXBannerAlign;

struct ShakeCase {
    int type;
    float intensity;
    // Wider than the int type above, because the extreme cases expect the 64-bit maximum.
    std::int64_t sent;
};

class VibrationValueTest : public ::testing::TestWithParam<ShakeCase> {};

TEST_P(VibrationValueTest, SendsTheValueOfItsKindAndIntensity) {
    EXPECT_EQ(sdk::VibrationValue(GetParam().type, GetParam().intensity), GetParam().sent);
}

// The type 1 cases fit 20 * intensity + 20: 1.0 gives 40, 0.5 gives 30 and 0.35 gives 27. The type
// 0 cases fit 10 * intensity, so zero intensity gives 0. In the last case the huge negative
// product is held at -2147483520, the closest float above the 32-bit minimum, before the 20 is
// added.
INSTANTIATE_TEST_SUITE_P(Cases, VibrationValueTest,
                         ::testing::Values(ShakeCase{1, 1.0f, 40},  // btn
                                           ShakeCase{0, 1.0f, 10},  // lit
                                           ShakeCase{1, 0.5f, 30},  // tips
                                           ShakeCase{0, 0.7f, 7},   // the single-precision product is exactly 7
                                           ShakeCase{1, 0.35f, 27},
                                           ShakeCase{0, 0.0f, 0},
                                           ShakeCase{2, 0.0f, 80},
                                           ShakeCase{3, 0.0f, 180},
                                           // no caller sends these: clamped, never overflowing
                                           ShakeCase{1000000000, 1.0f, std::numeric_limits<std::int64_t>::max()},
                                           ShakeCase{std::numeric_limits<int>::max(), 1.0f,
                                                     std::numeric_limits<std::int64_t>::max()},
                                           ShakeCase{std::numeric_limits<int>::min(), 1.0f,
                                                     std::numeric_limits<std::int64_t>::max()},
                                           ShakeCase{1, -1e30f, -2147483520 + 20}));

TEST(BannerPosition, TopSendsOneAndEveryOtherValueTwo) {
    EXPECT_EQ(sdk::BannerPosition(NMXBannerAlign::BannerCenterTopAlign), 1);
    EXPECT_EQ(sdk::BannerPosition(NMXBannerAlign::BannerCenterBottomAlign), 2);
    // Two is the fallback, so a number cast to the enum is accepted and treated like the bottom
    // position.
    EXPECT_EQ(sdk::BannerPosition(static_cast<NMXBannerAlign>(0)), 2);
}

// The base text is present even for an empty list, and the separator stands between names, not
// after the base or at the end. A value without a name is written as its number, so 9 adds "9".
TEST(FunctionKeyText, StartsWithTheSharedDefaultTextAndSeparatesTheNames) {
    const std::string base(sdk::texts::kSharedDefaultText);
    const std::string separator(sdk::texts::java::kFunctionKeySeparator);
    EXPECT_EQ(sdk::FunctionKeyText({FunctionType::Function_wangz, FunctionType::Function_bing}),
              base + "Function_wangz" + separator + "Function_bing");
    EXPECT_EQ(sdk::FunctionKeyText({}), base);
    EXPECT_EQ(sdk::FunctionKeyText({static_cast<FunctionType>(9)}), base + "9");
}

// A rectangle given by its four world corners on a screen of a given height.
class FixedRect final : public sdk::NativeAdRect {
public:
    // Builds the corners in the order bottom-left, top-left, top-right, bottom-right, taking the
    // two missing ones from the x of one argument and the y of the other. Passing a topLeft.x
    // greater than bottomRight.x gives a mirrored rectangle.
    FixedRect(glm::vec3 topLeft, glm::vec3 bottomRight, float screenHeight)
        : corners_{glm::vec3(topLeft.x, bottomRight.y, 0), topLeft, glm::vec3(bottomRight.x, topLeft.y, 0), bottomRight},
          screenHeight_(screenHeight) {}
    std::array<glm::vec3, 4> worldCorners() const override { return corners_; }
    float screenPixelHeight() const override { return screenHeight_; }

private:
    std::array<glm::vec3, 4> corners_;
    float screenHeight_;
};

// Projects by scaling x and y and moving them.
class ScalingCamera final : public sdk::NativeAdCamera {
public:
    // Depth is ignored. For example, (-1, 2) becomes (440, 1160).
    glm::vec2 worldToScreenPoint(const glm::vec3& world) const override {
        return {world.x * 100 + 540, world.y * 100 + 960};
    }
};

// Without a camera the corners are taken as screen pixels. World y grows upwards while the
// placement's top is measured downwards, so top = 1920 - 1800 = 120; width = 500 - 100 = 400 and
// height = 1800 - 1500 = 300.
TEST(NativeAdPlacement, MeasuresFromTheTopLeftOfTheScreen) {
    const FixedRect rect({100, 1800, 0}, {500, 1500, 0}, 1920);
    const auto place = sdk::PlaceNativeAd(rect, nullptr);
    EXPECT_FLOAT_EQ(place.left, 100);
    EXPECT_FLOAT_EQ(place.top, 120);
    EXPECT_FLOAT_EQ(place.width, 400);
    EXPECT_FLOAT_EQ(place.height, 300);
}

// The rectangle's own top-left corner now lies on the right of the screen. Left keeps that
// corner's x of 500 instead of the smaller 100, and the width is the size of the difference, |100
// - 500| = 400.
TEST(NativeAdPlacement, MirroredCanvasKeepsTheTopLeftXAndAPositiveWidth) {
    const FixedRect rect({500, 1800, 0}, {100, 1500, 0}, 1920);
    const auto place = sdk::PlaceNativeAd(rect, nullptr);
    EXPECT_FLOAT_EQ(place.left, 500);
    EXPECT_FLOAT_EQ(place.width, 400);
}

// The corners are projected before anything is measured: (-1, 2) becomes (440, 1160) and (1, -1)
// becomes (640, 860). The width is then 640 - 440 = 200 and the height 1160 - 860 = 300.
TEST(NativeAdPlacement, ProjectsTheCornersWithTheCamera) {
    const FixedRect rect({-1, 2, 0}, {1, -1, 0}, 1920);
    const ScalingCamera camera;
    const auto place = sdk::PlaceNativeAd(rect, &camera);
    EXPECT_FLOAT_EQ(place.left, 440);          // -1 * 100 + 540
    EXPECT_FLOAT_EQ(place.top, 1920 - 1160);   // 2 * 100 + 960
    EXPECT_FLOAT_EQ(place.width, 200);
    EXPECT_FLOAT_EQ(place.height, 300);
}

// ------------------------------------------------------------------ the default interface

class DefaultNativeTest : public ::testing::Test {
protected:
    // The hub's callbacks are static and can hold references to a test's locals, so the state is
    // reset both before and after each test.
    void SetUp() override { sdk_test::ResetSdkState(); }
    void TearDown() override { sdk_test::ResetSdkState(); }
    sdk::NMXNativeInterfaceDefault native;
};

TEST_F(DefaultNativeTest, InitRunsItsCallbackOnceBeforeReturningAndParksNothing) {
    int parkedRuns = 0, runs = 0;
    // Parked beforehand so that an Init which replaced or ran the hub's callback would be noticed:
    // the count must stay at zero until the test runs it itself.
    sdk::NMXSDKCallback::initCallback.Set([&] { ++parkedRuns; });
    native.Init([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    native.Init({}); // without a callback: nothing
    ASSERT_TRUE(sdk::NMXSDKCallback::initCallback.IsSet());
    sdk::NMXSDKCallback::initCallback.Run();
    EXPECT_EQ(parkedRuns, 1); // the earlier callback is still the parked one
}

// The number and text queries hand back the caller's default, while the bool query answers false
// even when given true. A missing product list is an absent value, not an empty text.
TEST_F(DefaultNativeTest, QueriesAnswerTheirDefaults) {
    EXPECT_FALSE(native.GetConfigBool("key", true));
    EXPECT_EQ(native.GetConfigInt("key", 7), 7);
    EXPECT_EQ(native.GetConfigString("key", "d"), "d");
    EXPECT_EQ(native.GetChannel(), std::string(sdk::texts::kSharedDefaultText));
    EXPECT_FALSE(native.GetIAPProductList().has_value());
    EXPECT_FALSE(native.isRewardAdReady());
    EXPECT_FALSE(native.isInterstitialAdReady());
    EXPECT_FALSE(native.showMoreGameIcon());
}

// The setters accept listeners without storing them in the hub, so both slots stay as unset as the
// reset in SetUp left them.
TEST_F(DefaultNativeTest, ListenersAreDroppedAndTheHubIsLeftAlone) {
    native.SetGameFocusListener([](bool) {});
    native.SetRewardClickListener([] {});
    EXPECT_FALSE(sdk::NMXSDKCallback::gameFocusAction.IsSet());
    EXPECT_FALSE(sdk::NMXSDKCallback::rewardClickAction.IsSet());
}

} // namespace
