// Enum names crossing as text, the configuration defaults and their parsing, the channel text,
// and the conversions that need no Java.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>

#include "engine/core/log.h"
#include "sdk/common/nmx_enums.h"
#include "sdk/manager/nmx_params.h"
#include "sdk/manager/nmx_sdk_native.h"
#include "sdk/util/analytics.h"
#include "sdk/util/sdk_texts.h"

namespace {

using sdk::AppChannel;

TEST(EnumNames, ValuesAndNamesAreThoseTheSdkExpects) {
    EXPECT_EQ(static_cast<int>(sdk::NMXBannerAlign::BannerCenterBottomAlign), 34);
    EXPECT_EQ(static_cast<int>(sdk::NMXBannerAlign::BannerCenterTopAlign), 10);
    EXPECT_EQ(sdk::nameOrNumber(sdk::IVADType::iv8), "iv8");
    EXPECT_EQ(static_cast<int>(sdk::IVADType::MAX), 8);
    EXPECT_EQ(sdk::nameOrNumber(sdk::NMXRVPositionName::RV_LevelSkin), "RV_LevelSkin");
    EXPECT_EQ(sdk::nameOrNumber(sdk::SegmentType::Other9), "Other9");
    EXPECT_EQ(static_cast<int>(sdk::SegmentType::Other9), 12);
    // A value without an enumerator comes out as its decimal digits.
    EXPECT_EQ(sdk::nameOrNumber(static_cast<sdk::SegmentType>(40)), "40");
    EXPECT_EQ(static_cast<int>(sdk::CommonCallbackCode::FirebaseOnlineParamGet_Failed), 990002);
    EXPECT_EQ(static_cast<int>(sdk::AdShowFailCodeType::AdIsReadyCannotShow), 59);
}

struct ChannelCase {
    // Absent text and empty text are separate inputs, though both cases below name no channel.
    sdk::OptionalText text;
    AppChannel channel;
};

class ChannelTextTest : public ::testing::TestWithParam<ChannelCase> {};

TEST_P(ChannelTextTest, NamesTheChannel) { EXPECT_EQ(sdk::ChannelFromText(GetParam().text), GetParam().channel); }

// A channel can be given by its exact name, by its number or by the alias. Matching is
// case-sensitive, and white space is not trimmed: "3" gives GooglePlay but " 3" gives None. Text
// that matches nothing gives None rather than an error.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChannelTextTest,
    ::testing::Values(ChannelCase{std::string(sdk::texts::kChannelAlias), AppChannel::AndroidRoot},
                      ChannelCase{std::string("GooglePlay"), AppChannel::GooglePlay},
                      ChannelCase{std::string("googleplay"), AppChannel::None},
                      ChannelCase{std::string("3"), AppChannel::GooglePlay},
                      ChannelCase{std::string("AndroidRoot"), AppChannel::AndroidRoot},
                      ChannelCase{std::string(" 3"), AppChannel::None},
                      ChannelCase{std::string(""), AppChannel::None},
                      ChannelCase{std::nullopt, AppChannel::None}));

// The whole text must be a number, so "4x" gives 0 and not 4. 99999999999 is beyond the 32-bit
// maximum of 2147483647 and also gives 0 instead of wrapping. A caller therefore cannot tell a
// real "0" from text that failed to parse.
TEST(ConfigNumber, ParsesDecimalWithWhiteSpaceAndSignElseZero) {
    EXPECT_EQ(sdk::ParseConfigNumber("4"), 4);
    EXPECT_EQ(sdk::ParseConfigNumber("  -12 "), -12);
    EXPECT_EQ(sdk::ParseConfigNumber("+7"), 7);
    EXPECT_EQ(sdk::ParseConfigNumber("True"), 0);
    EXPECT_EQ(sdk::ParseConfigNumber(""), 0);
    EXPECT_EQ(sdk::ParseConfigNumber("4x"), 0);
    EXPECT_EQ(sdk::ParseConfigNumber("99999999999"), 0);
    // One sign is allowed, and it must stand directly before the digits.
    for (const char* twoSigns : {"+-5", "++5", "+ 5", "-+5"}) EXPECT_EQ(sdk::ParseConfigNumber(twoSigns), 0) << twoSigns;
}

TEST(ConfigDefaults, HoldTheThreeKeysInOrder) {
    const auto& params = sdk::NMXParams::DefaultParams();
    // Asserted because the lines below index the entries; with a shorter list they would read past
    // its end.
    ASSERT_EQ(params.size(), 3u);
    EXPECT_EQ(params[0].first, "RemoveAdsShowCount");
    EXPECT_EQ(sdk::paramText(params[0].second), "4");
    EXPECT_EQ(params[1].first, "LevelList");
    EXPECT_EQ(sdk::paramText(params[1].second), sdk::texts::kDefaultLevelList);
    EXPECT_EQ(params[2].first, "HasBlock");
    EXPECT_EQ(sdk::paramText(params[2].second), "0");
}

// The defaults are unknown to a new object until SetOnlineConfigInit loads them, so the same key
// first gives the shared default text and then "4". Loading twice must leave the lookups working,
// and a key that was not loaded still falls back to the shared text.
TEST(ConfigDefaults, UnknownKeyGivesTheSharedDefaultTextAndAnEngineLine) {
    sdk::NMXSDKNative impl;
    engine::log::Capture log;
    EXPECT_EQ(impl.GetConfigDefaultValue("RemoveAdsShowCount"), sdk::texts::kSharedDefaultText);
    impl.SetOnlineConfigInit();
    EXPECT_EQ(impl.GetConfigDefaultValue("RemoveAdsShowCount"), "4");
    impl.SetOnlineConfigInit(); // again: replaced, not duplicated or failed
    EXPECT_EQ(impl.GetConfigDefaultValue("HasBlock"), "0");
    EXPECT_EQ(impl.GetConfigDefaultValue("Missing"), sdk::texts::kSharedDefaultText);
    // A successful lookup writes a line too: the prefix followed by the key.
    EXPECT_TRUE(log.contains(std::string(sdk::texts::impl::kConfigDefault) + "HasBlock"));
}

// An unsupported kind is not reported as a failure: the result is ok but holds an empty value, and
// the log line is the sole sign that something was left out. Callers must therefore check for
// emptiness as well as for ok.
TEST(Conversions, UnsupportedKindWritesOneLineNamingItsTypeAndGivesNothing) {
    engine::log::Capture log;
    auto shortValue = sdk::Analytics::ToJavaObject(std::any(std::int16_t{3}));
    auto enumValue = sdk::Analytics::ToJavaObject(std::any(sdk::StageResult::StageFail));
    ASSERT_TRUE(shortValue.ok());
    EXPECT_TRUE(shortValue.value().empty());
    ASSERT_TRUE(enumValue.ok());
    EXPECT_TRUE(enumValue.value().empty());
    const auto lines = log.lines();
    // Exactly one line per refused value, in call order, which also makes the two index reads
    // below valid.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].text.find("short"), std::string::npos);
    EXPECT_NE(lines[1].text.find("sdk::StageResult"), std::string::npos);
}

// An empty std::any counts as "no value" and not as an unsupported kind: the result is the same
// empty value, but nothing is logged.
TEST(Conversions, NoValueGivesNothingWithoutALine) {
    engine::log::Capture log;
    auto none = sdk::Analytics::ToJavaObject(std::any());
    ASSERT_TRUE(none.ok());
    EXPECT_TRUE(none.value().empty());
    EXPECT_TRUE(log.lines().empty());
}

// One nested value refuses the whole set. "level" and "flag" would be acceptable by themselves,
// yet they are not kept either, and the refusal gives a single error line rather than one per
// entry.
TEST(Conversions, PrePropertiesRefuseNestedValuesAndKeepNothing) {
    engine::log::Capture log;
    sdk::Analytics::RegisterPreProperties({{"level", 3}, {"nested", {{"a", 1}}}, {"flag", true}});
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, engine::log::Level::Error);
    EXPECT_TRUE(sdk::Analytics::GetPreProperties().empty());
}

} // namespace
