// Start-up: the configuration, the archive, the player record and the SDK, once, in order.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/console/console.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/core/time.h"
#include "engine/storage/save_store.h"
#include "game/debug/game_fps.h"
#include "game/data/game_set.h"
#include "game/texts.h"
#include "tests/game/flow_support/flow_fixture.h"

namespace {

using flow_test::FlowTest;
using flow_test::SmallArchive;
using flow_test::SmallMatter;
using game::GameSet;
using game::UserData;
namespace texts = game::texts;

// Runs GameSet::SetGameConfig on small content written to disk and checks its order: configuration
// and archive, then the player record, saved, then the SDK. Tests prepare the files and any stored
// record first, because start-up does its work only once per instance. They then look at three
// places: the hub's members, the record read back from the store and the calls the SDK double
// recorded. Content that cannot be used must stop the sequence before a record is written or the
// SDK is initialised, while an unreadable record must not stop it.
std::optional<UserData> StoredRecord() { return engine::storage::SaveStore::load<UserData>(texts::kSaveKey); }

using StartUpTest = FlowTest;

TEST_F(StartUpTest, RunsOnceWhoeverCallsFirst) {
    WriteContent();
    GameSet& hub = GameSet::instance();
    hub.SetGameConfig();
    ASSERT_TRUE(hub.configReady);
    EXPECT_EQ(sdk->count("init"), 1);
    auto* archive = hub.assetBundle.get();
    auto matter = hub.matter;
    hub.userData.coin = 77; // a change that a second start-up would throw away
    hub.SetGameConfig();
    // The same address shows that the archive was not opened again by the second call.
    EXPECT_EQ(hub.assetBundle.get(), archive);
    EXPECT_EQ(hub.matter, matter);
    EXPECT_EQ(hub.userData.coin, 77);
    EXPECT_EQ(sdk->count("init"), 1);
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
}

TEST_F(StartUpTest, FirstStartMakesAndSavesAFreshRecordBeforeTheSdk) {
    WriteContent();
    bool savedAtInit = false;
    int skinsAtInit = -1;
    // The hook runs while the SDK is being initialised, so it sees the store as it is at that
    // moment. A look after SetGameConfig could not tell whether the save came before or after.
    sdk->onInit = [&] {
        auto stored = StoredRecord();
        savedAtInit = bool(stored);
        // The -1 keeps "no record stored" apart from "a record with no skins", which would give 0.
        skinsAtInit = stored ? int(stored->skinList.size()) : -1;
    };
    engine::log::Capture log;
    GameSet::instance().SetGameConfig();
    EXPECT_TRUE(log.contains(texts::kLogRecordCreated));

    const UserData& record = GameSet::instance().userData;
    EXPECT_EQ(record.coin, 0);
    EXPECT_EQ(record.level, 0);
    EXPECT_TRUE(record.setData.isSoundOn);
    EXPECT_TRUE(record.setData.isShakeOn);
    EXPECT_EQ(record.nowSkinId, texts::kDefaultSkinId);
    EXPECT_EQ(record.progressSkinId, texts::kDefaultSkinId);
    ASSERT_EQ(record.skinList.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(record.skinList[i].ID, "skin_" + std::to_string(i));
        EXPECT_EQ(record.skinList[i].isHave, i == 0) << "only the default skin is owned";
        EXPECT_EQ(record.skinList[i].adValue, 0);
    }
    EXPECT_TRUE(savedAtInit) << "the record is saved before the SDK is initialised";
    EXPECT_EQ(skinsAtInit, 3);
    // Being first in the list means that no other request reached the SDK before its
    // initialisation.
    EXPECT_EQ(sdk->calls.front(), "init");
}

TEST_F(StartUpTest, AStoredRecordKeepsItsSkinsAndGetsTheDefaultSkinOnOffer) {
    UserData stored;
    stored.coin = 420;
    stored.level = 9;
    stored.nowSkinId = "skin_2";
    stored.progressSkinId = "skin_1";
    stored.progressSkinIndex = 1;
    stored.setData.isSoundOn = false;
    // Compared with the four configured skins, this list lacks skin_1 and skin_3 and has one that
    // is no longer configured. Both differences have to survive the merge in the right way.
    stored.skinList = {{"skin_0", true, 0}, {"skin_2", true, 0}, {"skin_retired", true, 0}};
    ASSERT_TRUE(engine::storage::SaveStore::save(texts::kSaveKey, stored));
    // A fourth skin was configured since the record was saved.
    game::Matter matter = SmallMatter(8, 4);
    WriteContent(matter, SmallArchive(matter));

    engine::log::Capture log;
    GameSet::instance().SetGameConfig();
    EXPECT_TRUE(log.contains(texts::kLogRecordFound));
    const UserData& record = GameSet::instance().userData;
    EXPECT_EQ(record.coin, 420);
    EXPECT_EQ(record.level, 9);
    EXPECT_FALSE(record.setData.isSoundOn);
    EXPECT_EQ(record.nowSkinId, "skin_2");
    EXPECT_EQ(record.progressSkinId, texts::kDefaultSkinId) << "the offer starts from the default skin";
    // Only the offered ID is set back, from skin_1 to the default; the index next to it keeps its
    // stored value.
    EXPECT_EQ(record.progressSkinIndex, 1);
    std::vector<std::pair<std::string, bool>> skins;
    for (auto& entry : record.skinList) skins.emplace_back(entry.ID, entry.isHave);
    // The order is part of the rule: the three stored entries keep their places, and the missing
    // ones follow in configuration order. That makes the 5 entries expected in the saved record
    // below.
    const std::vector<std::pair<std::string, bool>> expected{
        {"skin_0", true}, {"skin_2", true}, {"skin_retired", true}, {"skin_1", false}, {"skin_3", false}};
    EXPECT_EQ(skins, expected) << "stored entries stay; new skins are appended, not owned";

    auto saved = StoredRecord();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->skinList.size(), 5u) << "start-up saves the checked record";
    EXPECT_EQ(saved->progressSkinId, texts::kDefaultSkinId);
}

TEST_F(StartUpTest, ATemporaryLeftByASaveKilledLastTimeIsRemovedAndTheRecordKept) {
    // The directory must exist before the test writes its own file into it.
    std::filesystem::create_directories(dataDir.path());
    UserData stored;
    stored.coin = 42;
    ASSERT_TRUE(engine::storage::SaveStore::save(texts::kSaveKey, stored));
    const auto temporary = dataDir.path() / (std::string(texts::kSaveKey) + ".json.tmp");
    // The text breaks off in the middle of the object. If it were taken for the record, the coins
    // could not come out as 42. The unnamed stream closes at the end of the statement, so the file
    // is complete on disk before start-up.
    std::ofstream(temporary) << R"({"coin": 4)";
    WriteContent();
    GameSet::instance().SetGameConfig();
    EXPECT_FALSE(std::filesystem::exists(temporary));
    EXPECT_EQ(GameSet::instance().userData.coin, 42);
}

// A whole stored record with one member replaced by `value` (raw JSON text).
std::string RecordWith(const std::string& member, const std::string& value) {
    // A compact dump puts no space after the colon, which the search for the key relies on. The
    // member must exist in the record and hold a plain number, because the old value is taken to
    // end at the next comma or brace. For example, {"coin":0,"level":0} with coin and 12.5 becomes
    // {"coin":12.5,"level":0}.
    std::string text = nlohmann::json(game::UserData()).dump();
    const std::string key = "\"" + member + "\":";
    const std::size_t at = text.find(key) + key.size();
    return text.substr(0, at) + value + text.substr(text.find_first_of(",}", at));
}

// Each case is the complete text of a stored record that must be refused. The limits are tight:
// 2147483648 is one above the largest 32-bit signed integer and -2147483649 is one below the
// smallest. 12.5 must be refused, not cut to 12.
class UnreadableRecord : public FlowTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(UnreadableRecord, IsKeptAsideAndAFreshOneStarts) {
    const std::string stored = GetParam();
    {
        std::filesystem::create_directories(dataDir.path());
        std::ofstream(dataDir.path() / (std::string(texts::kSaveKey) + ".json")) << stored;
    }
    WriteContent();
    GameSet::instance().SetGameConfig();
    EXPECT_EQ(GameSet::instance().userData.coin, 0);
    EXPECT_EQ(GameSet::instance().userData.level, 0);
    // The fresh record went through the normal skin check, so it has all three configured skins.
    EXPECT_EQ(GameSet::instance().userData.skinList.size(), 3u);
    bool keptAside = false;
    for (auto& entry : std::filesystem::directory_iterator(dataDir.path()))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
            std::ifstream in(entry.path());
            std::string text((std::istreambuf_iterator<char>(in)), {});
            // The copy must equal the original text exactly, so that nothing of the player's data
            // is lost by setting it aside.
            keptAside = text == stored;
        }
    EXPECT_TRUE(keptAside) << "the unreadable record is never overwritten";
    EXPECT_TRUE(StoredRecord()) << "the fresh record is saved under the key";
}

// A wrong type, a number no double holds, and numbers that would be silently changed to fit.
INSTANTIATE_TEST_SUITE_P(Cases, UnreadableRecord,
                         ::testing::Values(std::string(R"({"coin": "lots"})"), RecordWith("coin", "1e999"),
                                           RecordWith("coin", "1e300"), RecordWith("level", "1e12"),
                                           RecordWith("level", "2147483648"), RecordWith("coin", "12.5"),
                                           RecordWith("interstitialCount", "-2147483649")));

// What a test does to one file of the good content.
enum class Change { Keep, Remove, Replace };

// One way to spoil the content: what happens to each of the two files, and the part of the error
// line that must name the cause.
struct BrokenContent {
    const char* what;
    Change matter;
    Change archive;
    const char* replacement; // the text a replaced file gets
    const char* expectedLine;
};

class BrokenStartUp : public FlowTest, public ::testing::WithParamInterface<BrokenContent> {};

TEST_P(BrokenStartUp, StopsWithAClearLineAndNeverReportsReady) {
    const BrokenContent& c = GetParam();
    WriteContent();
    // Good content is written first and then spoilt, so a file marked Keep is known to be usable
    // and the expected line can only come from the other one.
    for (auto [file, change] : {std::pair{"Matter.json", c.matter}, std::pair{"archive.bytes", c.archive}}) {
        if (change == Change::Remove) std::filesystem::remove(resourcesDir.path() / file);
        if (change == Change::Replace) WriteResource(file, flow_test::TextBytes(c.replacement));
    }

    engine::log::Capture log;
    GameSet& hub = GameSet::instance();
    hub.SetGameConfig();
    // The two flags differ here: configLoaded says that start-up was attempted, configReady that
    // it came to its end. Code that needs the configuration has to ask for the second.
    EXPECT_TRUE(hub.configLoaded);
    EXPECT_FALSE(hub.configReady);
    EXPECT_TRUE(log.contains(c.expectedLine, engine::log::Level::Error)) << c.what;
    EXPECT_EQ(sdk->count("init"), 0);
    EXPECT_FALSE(StoredRecord()) << "no record is written from a start-up that stopped";
}

// Each case spoils one file only. The configuration case is valid JSON with a number where a
// boolean belongs, so it tests the conversion and not the parser.
INSTANTIATE_TEST_SUITE_P(
    Content, BrokenStartUp,
    ::testing::Values(
        BrokenContent{"no configuration", Change::Remove, Change::Keep, "", "cannot load the configuration asset"},
        BrokenContent{"not a configuration", Change::Replace, Change::Keep, R"({"isDebug": 3})", "is not a configuration asset"},
        BrokenContent{"no archive", Change::Keep, Change::Remove, "", "cannot load the asset archive"},
        BrokenContent{"not an archive", Change::Keep, Change::Replace, "garbage bytes", "cannot open the asset archive"}));

// The debug switch, from the configuration or turned on for the run, starts the console with
// the game's options and puts the frame counter into the scene; without it neither exists.
TEST_F(StartUpTest, TheDebugSwitchStartsTheConsoleAndTheFrameCounter) {
    struct Case {
        bool configured, forThisRun, expectConsole;
    };
    for (const Case c : {Case{true, false, true}, Case{false, true, true}, Case{false, false, false}}) {
        SCOPED_TRACE(testing::Message() << "configured " << c.configured << ", for this run " << c.forThisRun);
        // Three start-ups share this test body. Without a new world and a new hub, the run-once
        // rule would make the later SetGameConfig calls do nothing, and objects of the previous
        // pass would still be found.
        engine::world().reset();
        GameSet::ResetInstanceForTests();
        game::Matter matter = SmallMatter();
        matter.isDebug = c.configured;
        WriteContent(matter, SmallArchive(matter));
        GameSet& hub = GameSet::instance();
        // The switch must be set before SetGameConfig, which decides during the run whether to
        // start the console.
        hub.debugForThisRun = c.forThisRun;
        hub.SetGameConfig();
        ASSERT_TRUE(hub.configReady);
        // The loaded configuration shows the combined result: in the second case it says false on
        // disk but true here.
        EXPECT_EQ(hub.matter->isDebug, c.expectConsole);

        engine::console::Console* console = engine::console::Console::running();
        // The last case follows two with a console, so it also shows that none is left running
        // after the resets.
        ASSERT_EQ(console != nullptr, c.expectConsole);
        EXPECT_EQ(engine::world().findObjectOfType<game::GameFps>() != nullptr, c.expectConsole);
        // Without a console there are no options to look for.
        if (!console) continue;
        for (auto name : {texts::kDebugNoAds, texts::kDebugMusic, texts::kDebugHideScreens, texts::kDebugAddCoins,
                          texts::kDebugNextLevel, texts::kDebugAllSkins})
            EXPECT_TRUE(console->find(std::string(name))) << name;
    }
}

// Numbers that are valid JSON text but do not fit the configuration's member; they must stop the
// start instead of being changed to fit.
class UnfitConfigurationNumber : public FlowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnfitConfigurationNumber, StopsTheStartWithTheFileNamed) {
    const char* number = GetParam();
    {
        std::string text = nlohmann::json(SmallMatter()).dump();
        // The old value lies between this key and the next comma or brace, and only that stretch
        // is replaced; the rest of the configuration stays good.
        const std::string key = "\"AddCoinCount\":";
        const std::size_t at = text.find(key) + key.size();
        text = text.substr(0, at) + number + text.substr(text.find_first_of(",}", at));
        WriteContent();
        // This comes after WriteContent, which writes a good Matter.json that would otherwise
        // replace the altered one.
        WriteResource("Matter.json", flow_test::TextBytes(text.c_str()));
        engine::log::Capture log;
        GameSet::instance().SetGameConfig();
        EXPECT_FALSE(GameSet::instance().configReady) << number;
        // The file name must appear in the error line, so that whoever reads the log knows which
        // asset to correct.
        EXPECT_TRUE(log.contains("Matter.json", engine::log::Level::Error)) << number;
        EXPECT_EQ(sdk->count("init"), 0);
    }
}

// 1e999 is beyond any double, and 1e300 fits a double but no integer type. 4294967396 is
// 4294967296 + 100: cut to 32 bits it would become a believable 100, so only a range check catches
// it.
INSTANTIATE_TEST_SUITE_P(Numbers, UnfitConfigurationNumber, ::testing::Values("1e999", "1e300", "4294967396"));

} // namespace
