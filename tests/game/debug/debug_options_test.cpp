// The game's options in the debug console, used through the running console in the real game
// scene: each acts on the SDK facade, the hub, the record and the game manager as its row says.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/console/console.h"
#include "engine/storage/save_store.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/flow/game_manager.h"
#include "game/data/game_set.h"
#include "game/texts.h"
#include "sdk/manager/nmx_sdk_manager.h"
#include "tests/game/flow_support/recording_sdk.h"
#include "tests/game/harness/game_harness.h"

using hf::test::GameHarness;
namespace texts = game::texts;

namespace {

constexpr const char* kStartButton = "Canvas/MainPageUI/Content/StartButton";

game::UserData& Record() { return game::GameSet::instance().userData; }
// Dereferences the loaded optional unchecked, so a record must already be in the store. The tests
// here call it only after running an option that saves.
game::UserData Stored() { return *engine::storage::SaveStore::load<game::UserData>(texts::kSaveKey); }

class DebugOptionsTest : public ::testing::Test {
protected:
    // Waits for the loading screen to go, then half a second more, so that the tests begin on a
    // settled main page. The recorder is installed last, which keeps requests made during start-up
    // out of its counts. If an assertion fails here, GoogleTest skips the test body, so no test
    // runs with a null console_.
    void SetUp() override {
        ASSERT_TRUE(game_.runUntil([&] { return !game_.isShown("Canvas/LoadingUI"); }, 3.0));
        game_.wait(0.5);
        console_ = engine::console::Console::running();
        ASSERT_TRUE(console_) << "the debug switch starts the console";
        // The facade's requests from here on reach a recorder.
        sdk_ = &flow_test::RecordingNative::Install();
    }
    // GoogleTest also runs this after a failed assertion in the body, so a test that stops before
    // switching advertisements back on does not leave them off for the next one.
    void TearDown() override {
        sdk::NMXSingleton<sdk::NMXSDKManager>::Instance().IsNoAllAD(false); // the facade outlives the test
        flow_test::RecordingNative::Install();
    }

    // Throws instead of returning null, so a missing option fails the test with its name in the
    // message. The reference points into the console's own option and is not a copy.
    const engine::console::Option& option(std::string_view name) {
        const engine::console::Option* found = console_->find(std::string(name));
        if (!found) throw std::runtime_error("no option " + std::string(name));
        return *found;
    }
    game::GameManager& manager() { return *game::GameSet::instance().gameManager; }

    // These arguments turn the debug switch on. The default harness used by the last test of this
    // file runs without a console.
    GameHarness game_{1, true};
    engine::console::Console* console_ = nullptr;
    flow_test::RecordingNative* sdk_ = nullptr;
};

TEST_F(DebugOptionsTest, TheConsoleListsThreeSwitchesAndThreeActionsWithNextLevelUnderItsCategory) {
    using engine::console::OptionKind;
    for (auto name : {texts::kDebugNoAds, texts::kDebugMusic, texts::kDebugHideScreens})
        EXPECT_EQ(option(name).kind, OptionKind::Switch) << name;
    for (auto name : {texts::kDebugAddCoins, texts::kDebugNextLevel, texts::kDebugAllSkins})
        EXPECT_EQ(option(name).kind, OptionKind::Action) << name;
    const auto groups = console_->groups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].category, "");
    // Six options in all: the three switches and two of the actions have no category, and the
    // remaining action stands alone in the second group.
    EXPECT_EQ(groups[0].options.size(), 5u);
    EXPECT_EQ(groups[1].category, texts::kDebugValuesCategory);
    ASSERT_EQ(groups[1].options.size(), 1u);
    EXPECT_EQ(groups[1].options[0]->name, texts::kDebugNextLevel);
}

TEST_F(DebugOptionsTest, NoAdsSwitchesEveryAdvertisementOffAndHidesTheBanner) {
    const auto& noAds = option(texts::kDebugNoAds);
    EXPECT_FALSE(noAds.get());
    noAds.set(true);
    EXPECT_TRUE(noAds.get());
    EXPECT_TRUE(sdk::NMXSingleton<sdk::NMXSDKManager>::Instance().IsNoAllAD());
    EXPECT_EQ(sdk_->count("hideBanner"), 1);

    game_.tap(kStartButton); // entering play asks for a banner and an interstitial
    game_.wait(0.5);
    // Asserted before the counts, because zero requests would prove nothing if play had not been
    // entered.
    ASSERT_TRUE(game_.isShown("Canvas/GameUI"));
    EXPECT_EQ(sdk_->count("banner"), 0) << "no banner is shown with advertisements off";
    EXPECT_EQ(sdk_->count("interstitial"), 0);

    noAds.set(false);
    EXPECT_FALSE(noAds.get());
}

TEST_F(DebugOptionsTest, MusicSwitchPlaysAndStopsTheManagersMusic) {
    const auto& music = option(texts::kDebugMusic);
    engine::AudioSource& bgm = *manager().BGM;
    // The hub and the manager must refer to the same source. Otherwise the switch could act on one
    // while the checks below watch the other.
    ASSERT_EQ(game::GameSet::instance().bgmSource.get(), &bgm);
    ASSERT_TRUE(bgm.isPlaying()) << "sound is on: the music plays from the first frame";
    EXPECT_TRUE(music.get());
    music.set(false);
    EXPECT_FALSE(bgm.isPlaying());
    EXPECT_FALSE(music.get());
    music.set(true);
    EXPECT_TRUE(bgm.isPlaying());
    EXPECT_TRUE(music.get());
}

TEST_F(DebugOptionsTest, HidingTheScreensMakesTheirGroupTransparentAndStillReadsFalse) {
    const auto& hide = option(texts::kDebugHideScreens);
    engine::SceneObject& start = game_.get(kStartButton);
    ASSERT_EQ(engine::groupAlpha(start), 1.f);
    hide.set(true);
    EXPECT_EQ(engine::groupAlpha(start), 0.f) << "the group over every screen is transparent";
    EXPECT_EQ(engine::groupAlpha(game_.get("Canvas/GameUI")), 0.f);
    EXPECT_FALSE(hide.get()) << "the switch reads the hub's uiHidden, which nothing sets";
    // Lets a second of frames run, to show that no per-frame update brings the alpha back.
    game_.wait(1.0);
    EXPECT_EQ(engine::groupAlpha(start), 0.f) << "it stays hidden until switched back";
    hide.set(false);
    EXPECT_EQ(engine::groupAlpha(start), 1.f);
}

TEST_F(DebugOptionsTest, AddCoinsAddsNinetyNineThousandNineHundredNinetyNineAndSaves) {
    // The expected amounts are relative to this value, so the test does not depend on how many
    // coins the game starts with.
    const int before = Record().coin;
    option(texts::kDebugAddCoins).run();
    EXPECT_EQ(Record().coin, before + 99999);
    EXPECT_EQ(Stored().coin, before + 99999);
    game_.frames(2);
    EXPECT_EQ(game_.get("Canvas/Cash/Amount").getComponent<engine::Text>()->text, std::to_string(before + 99999))
        << "the coin label follows";
}

// Each use raises the level by one, saves, and replaces the map by the rule of restart: past the
// last map a multiple of the map count replays the eighth one.
TEST_F(DebugOptionsTest, NextLevelRaisesTheLevelSavesAndReplacesTheMapAlsoPastTheLastMap) {
    const auto& next = option(texts::kDebugNextLevel);
    struct Step {
        int level;
        const char* map;
    };
    for (const Step step : {Step{1, "Map_1"}, Step{2, "Map_2"}}) {
        // Kept for its address only. The old map lives on for 0.1 s after the change, so the new
        // one cannot have been given the same address when the two are compared.
        engine::SceneObject* before = manager().NowMap.get();
        next.run();
        EXPECT_EQ(Record().level, step.level);
        EXPECT_EQ(Stored().level, step.level);
        ASSERT_TRUE(manager().NowMap);
        EXPECT_NE(manager().NowMap.get(), before);
        EXPECT_EQ(manager().NowMap->name, step.map);
        // Outlasts the 0.1 s delay, so just the new map is left under MapNode when the children
        // are counted and when the next step begins.
        game_.wait(0.2);
        EXPECT_EQ(manager().MapNode->childCount(), 1u) << "the old map is gone 0.1 s later";
    }
    const int maps = int(game::GameSet::instance().matter->allMap_Url.size());
    // Set in memory to one below the map count, so the first run reaches the count itself. With 10
    // maps, level 10 leaves remainder 0 and replays the eighth map, Map_7 as names count from 0,
    // while level 11 leaves remainder 1 and gives Map_1.
    Record().level = maps - 1;
    for (const Step step : {Step{maps, "Map_7"}, Step{maps + 1, "Map_1"}}) {
        next.run();
        EXPECT_EQ(Stored().level, step.level);
        EXPECT_EQ(manager().NowMap->name, step.map);
        game_.wait(0.2);
    }
}

TEST_F(DebugOptionsTest, UnlockAllSkinsOwnsEverySkinAndSavesEvenWhenAllAreOwned) {
    const auto& unlock = option(texts::kDebugAllSkins);
    // A list with a single skin might be fully owned from the start, and the loop below would then
    // pass without anything having been unlocked.
    ASSERT_GT(Record().skinList.size(), 1u);
    unlock.run();
    for (const game::UserSkinData& skin : Stored().skinList) EXPECT_TRUE(skin.isHave) << skin.ID;
    Record().coin = 4321; // a change in memory only
    unlock.run();
    EXPECT_EQ(Stored().coin, 4321) << "the record is saved again with every skin already owned";
}

TEST(DebugOptionsOff, WithoutTheDebugSwitchTheConsoleIsNotStarted) {
    GameHarness game;
    game.frames(2);
    EXPECT_FALSE(engine::console::Console::running());
    // The frame counter depends on the same debug switch as the console. The temporary string
    // lives until the end of the full expression, so the pointer passed to find stays valid during
    // the call.
    EXPECT_FALSE(game.find(std::string(texts::kFrameCounterName).c_str()));
}

} // namespace
