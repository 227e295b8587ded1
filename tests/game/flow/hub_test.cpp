// The hub's requests to the SDK (interstitials, rewarded advertisements, vibration), the
// language and the utilities.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <regex>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/l10n/localization.h"
#include "engine/storage/save_store.h"
#include "game/data/shortcuts.h"
#include "game/flow/game_manager.h"
#include "game/data/game_set.h"
#include "game/ui/toast_ui.h"
#include "game/texts.h"
#include "sdk/callbacks/parked_callbacks.h"
#include "sdk/manager/nmx_sdk_manager.h"
#include "tests/game/flow_support/flow_fixture.h"

namespace {

using flow_test::FlowTest;
using game::AllShake;
using game::GameSet;
using game::Sdk;
namespace texts = game::texts;

// Drives the GameSet singleton the way screens do and compares what reaches a recording SDK
// double, whose `calls` list holds one text line per request. The SDK's answers are played by
// hand: a test runs the callback in NMXSDKCallback that a real advertisement or focus change would
// run. The fixture provides the double and the start-up helpers, so a test needs StartUp or
// WriteContent only when it depends on a loaded configuration. The utilities at the end are static
// functions and use plain tests without the fixture.
struct ShakeCase {
    AllShake kind;
    bool shakeOn;
    const char* expected; // null: no request
};

class ShakeRules : public FlowTest, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(ShakeRules, SendsTheKindsTableOnlyWithVibrationOn) {
    const ShakeCase& c = GetParam();
    GameSet::instance().userData.setData.isShakeOn = c.shakeOn;
    GameSet::instance().Shake(c.kind);
    // The whole list is compared, so a second request or an extra call of another kind fails the
    // test too.
    if (c.expected) EXPECT_EQ(sdk->calls, std::vector<std::string>{c.expected});
    else EXPECT_TRUE(sdk->calls.empty());
}

// The cast value 7 expects no request even with vibration on: a kind without an entry is ignored,
// not sent with default values.
INSTANTIATE_TEST_SUITE_P(Kinds, ShakeRules,
                         ::testing::Values(ShakeCase{AllShake::btn, true, "shake 1 1.00"},
                                           ShakeCase{AllShake::lit, true, "shake 0 1.00"},
                                           ShakeCase{AllShake::tips, true, "shake 1 0.50"},
                                           ShakeCase{AllShake(7), true, nullptr},
                                           ShakeCase{AllShake::btn, false, nullptr},
                                           ShakeCase{AllShake::tips, false, nullptr}));

using AdvertisementTest = FlowTest;

TEST_F(AdvertisementTest, EveryInterstitialRequestIsCountedAndSavedAlsoWhenSkipped) {
    StartUp();
    GameSet& hub = GameSet::instance();
    hub.PlayInsertAD(sdk::NMXIVAdPositionName::IV_Retry, sdk::IVADType::IV2);
    // The double's count accepts part of a recorded line: the shorter "interstitial" below still
    // matches this longer entry.
    EXPECT_EQ(sdk->count("interstitial IV_Retry 1"), 1);
    Sdk().IsNoAllAD(true);
    hub.PlayInsertAD(sdk::NMXIVAdPositionName::IV_Start, sdk::IVADType::IV3);
    // The total stays 1 from the first request, while the counter in the record goes on from 1 to
    // 2.
    EXPECT_EQ(sdk->count("interstitial"), 1) << "with advertisements off nothing reaches the SDK";
    EXPECT_EQ(hub.userData.interstitialCount, 2);
    // The test never saves by itself, so finding 2 in the store shows that the request also wrote
    // the record to disk.
    auto stored = engine::storage::SaveStore::load<game::UserData>(texts::kSaveKey);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->interstitialCount, 2);
}

TEST_F(AdvertisementTest, WithAllAdvertisementsOffTheRewardRunsAtOnce) {
    StartUp();
    Sdk().IsNoAllAD(true);
    int rewarded = 0;
    GameSet::instance().PlayVideoAD(sdk::NMXRVPositionName::RV_ShopSkin, [&] { ++rewarded; });
    // No SDK callback has been run here, so the action must have run inside PlayVideoAD itself.
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(sdk->count("reward"), 0);
}

TEST_F(AdvertisementTest, TheRewardRunsThePendingActionOnlyWhenGranted) {
    StartUp();
    GameSet& hub = GameSet::instance();
    std::vector<std::string> ran;
    hub.PlayVideoAD(sdk::NMXRVPositionName::RV_GetDoubleCoin, [&] { ran.push_back("first"); });
    EXPECT_EQ(sdk->count("reward RV_GetDoubleCoin"), 1);
    auto reward = [] { sdk::NMXSDKCallback::rewardCallback.Run(true); };
    // One pending action is held at a time: this request replaces the first one. The refusal runs
    // nothing, then two grants each run the replacement, so "first" never appears in `ran`.
    hub.PlayVideoAD(sdk::NMXRVPositionName::RV_ShopSkin, [&] { ran.push_back("second"); });
    sdk::NMXSDKCallback::rewardCallback.Run(false);
    EXPECT_TRUE(ran.empty()) << "a reward that was not granted changes nothing";
    reward();
    reward();
    EXPECT_EQ(ran, (std::vector<std::string>{"second", "second"})) << "the pending action stays set";
}

TEST_F(AdvertisementTest, AnAdvertisementThatCannotShowToastsTheTranslatedText) {
    StartUp();
    engine::l10n::Localization::instance().load(
        nlohmann::json::parse(R"({"languages": ["English"], "terms": {"RewardAdFailed": {"English": "No video now"}}})"),
        "terms");
    engine::SceneObject& top = engine::world().createObject("Top");
    auto& manager = engine::world().createObject("Manager").addComponent<game::GameManager>();
    // The toast is created under this node, so the manager needs it before the failure callback
    // runs.
    manager.TopUINode = &top.transform();
    GameSet::instance().PlayVideoAD(sdk::NMXRVPositionName::RV_ShopSkin, [] {});
    sdk::NMXSDKCallback::showFailedCallback.Run();
    // Fatal checks are used up to the message, because each following line dereferences what the
    // one before it found.
    ASSERT_EQ(top.transform().childCount(), 1u);
    auto* toast = top.transform().child(0)->sceneObject().getComponent<game::ToastUI>();
    ASSERT_NE(toast, nullptr);
    ASSERT_TRUE(toast->msg);
    EXPECT_EQ(toast->msg->text, "No video now");
    EXPECT_TRUE(toast->sceneObject().activeSelf());
}

TEST_F(AdvertisementTest, TheFocusListenerSetsTheMusicVolume) {
    // The content must be on disk before the manager is added, since adding the component already
    // reads it.
    WriteContent();
    auto& manager = engine::world().createObject("Manager").addComponent<game::GameManager>(); // starts the game up
    ASSERT_TRUE(GameSet::instance().configReady);
    auto& music = engine::world().createObject("Music").addComponent<engine::AudioSource>();
    manager.BGM = &music;
    sdk::NMXSDKCallback::gameFocusAction.Run(false);
    // Losing focus mutes the source by its volume, and regaining focus restores full volume.
    EXPECT_EQ(music.volume, 0.f);
    sdk::NMXSDKCallback::gameFocusAction.Run(true);
    EXPECT_EQ(music.volume, 1.f);
}

struct LanguageCase {
    const char* table; // null: no terms at all
    game::Lan expected;
};

// Each case loads its own term table, or none at all, before the language is asked for.
class LanguageRules : public FlowTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageRules, GetLanReadsTheLanguageTerm) {
    if (GetParam().table)
        engine::l10n::Localization::instance().load(nlohmann::json::parse(GetParam().table), "terms");
    EXPECT_EQ(GameSet::instance().GetLan(), GetParam().expected);
}

// Only the term value "EN" selects English. An unknown value such as "DE", a table without
// LanguageName and no table at all fall back to CN, so a caller gets a usable language in each of
// these cases.
INSTANTIATE_TEST_SUITE_P(
    Terms, LanguageRules,
    ::testing::Values(LanguageCase{nullptr, game::Lan::CN},
                      LanguageCase{R"({"languages": ["English"], "terms": {"LanguageName": {"English": "EN"}}})", game::Lan::EN},
                      LanguageCase{R"({"languages": ["Chinese"], "terms": {"LanguageName": {"Chinese": "CN"}}})", game::Lan::CN},
                      LanguageCase{R"({"languages": ["German"], "terms": {"LanguageName": {"German": "DE"}}})", game::Lan::CN},
                      LanguageCase{R"({"languages": ["English"], "terms": {"Other": {"English": "EN"}}})", game::Lan::CN}));

// Above 180 a full turn is taken off: 181 - 360 = -179 and 360 - 360 = 0. The limit itself stays
// 180, and a negative angle such as -10 passes unchanged.
TEST(HubUtilities, CheckAngleFoldsAnglesAbove180) {
    EXPECT_EQ(GameSet::CheckAngle(180.f), 180.f);
    EXPECT_EQ(GameSet::CheckAngle(181.f), -179.f);
    EXPECT_EQ(GameSet::CheckAngle(-10.f), -10.f);
    EXPECT_EQ(GameSet::CheckAngle(360.f), 0.f);
}

TEST(HubUtilities, MD5GivesTheDigestInLowerCaseHex) {
    EXPECT_EQ(GameSet::GetMD5String(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(GameSet::GetMD5String("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(GameSet::GetMD5String("\xC3\xA9"), GameSet::GetMD5String("?")) << "a character outside ASCII counts as '?'";
}

TEST(HubUtilities, GetIDMakesDistinctStandardGuids) {
    // The fixed 4 is the version digit of a random GUID, and 8, 9, a or b is its variant digit.
    // The match covers the whole text, so braces or upper-case letters would fail.
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    const std::string a = GameSet::GetID(), b = GameSet::GetID();
    EXPECT_TRUE(std::regex_match(a, guid)) << a;
    EXPECT_TRUE(std::regex_match(b, guid)) << b;
    EXPECT_NE(a, b);
}

TEST(HubUtilities, RandomSortListKeepsTheElementsAndTheInput) {
    const std::vector<int> input{1, 2, 3, 4, 5, 6, 7, 8};
    // The order is random, so one run could pass by luck; twenty runs make a lost or doubled
    // element likely to show.
    for (int run = 0; run < 20; ++run) {
        std::vector<int> sorted = GameSet::RandomSortList(input);
        // Sorting works on a copy, because the last place of the shuffled order is still needed
        // below.
        std::vector<int> check = sorted;
        std::sort(check.begin(), check.end());
        EXPECT_EQ(check, input);
        // Every insertion lands before the last place, so the first element always ends last.
        EXPECT_EQ(sorted.back(), 1);
    }
    EXPECT_EQ(input, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // An empty list has no last place to insert before, so it needs its own check.
    EXPECT_TRUE(GameSet::RandomSortList(std::vector<int>{}).empty());
}

} // namespace
