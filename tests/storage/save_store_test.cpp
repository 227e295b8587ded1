/*
 * Checks a store that keeps one JSON file per key in the data directory. Besides the returned
 * values, the tests look at the captured log lines and at the exact list of files, so a leftover
 * temporary shows up as well as a wrong value. A file that cannot be read is renamed with a
 * numbered suffix and the load gives nothing, which leaves the key free for a new record. Later
 * saves pass through the shared FileWriter, and a load waits for them. The fixture points the
 * process-wide data directory at a temporary one for each test.
 */
#include "engine/storage/save_store.h"

#include "engine/core/log.h"
#include "engine/storage/data_directory.h"
#include "engine/storage/file_writer.h"
#include "file_helpers.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using engine::storage::SaveStore;
namespace fs = std::filesystem;

// The macro below converts this type to and from JSON by its member names. Reading throws when a
// member is missing or has another type, and the typed load depends on that to notice a wrong
// shape.
struct Record {
    int coins = 0;
    std::string skin;
    std::vector<int> levels;
    bool operator==(const Record&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, coins, skin, levels)

class SaveStoreTest : public ::testing::Test {
protected:
    // Only names the directory. It does not exist until a save creates it or a test makes it by
    // hand.
    void SetUp() override { engine::storage::setDataDirectory(dir_.path() / "data"); }
    void TearDown() override { engine::storage::setDataDirectory({}); }
    fs::path dataDir() const { return dir_.path() / "data"; }

    hf::test::TempDir dir_;
};

TEST_F(SaveStoreTest, RoundTripsJsonInOneFilePerKey) {
    // Covers text outside ASCII and a list that mixes an integer, a fraction, null and text.
    const nlohmann::json value = {{"coins", 12}, {"name", "Ünïcode"}, {"list", {1, 2.5, nullptr, "x"}}};
    EXPECT_FALSE(SaveStore::exists("user"));
    EXPECT_FALSE(SaveStore::load("user"));

    ASSERT_TRUE(SaveStore::save("user", value));
    EXPECT_TRUE(SaveStore::exists("user"));
    EXPECT_EQ(SaveStore::load("user"), value);
    EXPECT_EQ(hf::test::entriesOf(dataDir()), std::set<std::string>{"user.json"});
    // Parsed without the store, which shows that the file holds the bare value with nothing
    // wrapped around it.
    EXPECT_EQ(nlohmann::json::parse(hf::test::readText(dataDir() / "user.json")), value);
}

TEST_F(SaveStoreTest, SaveReplacesTheOldValueAndKeysStaySeparate) {
    ASSERT_TRUE(SaveStore::save("a", 1));
    ASSERT_TRUE(SaveStore::save("b", 2));
    ASSERT_TRUE(SaveStore::save("a", 3));
    EXPECT_EQ(SaveStore::load("a"), nlohmann::json(3));
    EXPECT_EQ(SaveStore::load("b"), nlohmann::json(2));
    EXPECT_EQ(hf::test::entriesOf(dataDir()), (std::set<std::string>{"a.json", "b.json"}));
}

TEST_F(SaveStoreTest, TypedRoundTrip) {
    const Record record{42, "skin_2", {1, 2, 3}};
    ASSERT_TRUE(SaveStore::save("record", record));
    EXPECT_EQ(SaveStore::load<Record>("record"), record);
}

class BadKey : public SaveStoreTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BadKey, IsRejectedWithAnErrorAndNothingIsWritten) {
    const std::string key = GetParam();
    engine::log::Capture capture;
    EXPECT_FALSE(SaveStore::isValidKey(key));
    EXPECT_FALSE(SaveStore::save(key, 1));
    EXPECT_FALSE(SaveStore::exists(key));
    EXPECT_FALSE(SaveStore::load(key));
    EXPECT_TRUE(capture.contains("invalid save key", engine::log::Level::Error));
    // Looks at the parent of the data directory, so it would also catch a file that "../escape"
    // placed outside, and it shows that not even the data directory was created.
    EXPECT_TRUE(hf::test::entriesOf(dir_.path()).empty()) << "something was written for " << key;
}

// Covers the empty key, a leading dot, both kinds of path separator, white space, control
// characters and letters outside ASCII.
INSTANTIATE_TEST_SUITE_P(Cases, BadKey,
                         ::testing::Values("", ".hidden", "..", "../escape", "a/b", "/abs", "a\\b", "with space",
                                           "n\xC3\xBCl", "tab\t", "new\nline"));

TEST(SaveStoreKeys, AcceptsLettersDigitsAndPunctuationInside) {
    // Dots are refused only at the start of a key, so "a..b" and "x." pass.
    for (const char* key : {"user", "User_Data-1.v2", "a..b", "9", "x."}) EXPECT_TRUE(SaveStore::isValidKey(key)) << key;
}

TEST_F(SaveStoreTest, CorruptFileIsMovedAsideReportedAndNeverOverwritten) {
    fs::create_directories(dataDir());
    const std::string garbage = "{\"coins\": 12, trunc";
    hf::test::writeText(dataDir() / "user.json", garbage);

    engine::log::Capture capture;
    // Only the presence of the file counts here; its content is not judged until the load.
    EXPECT_TRUE(SaveStore::exists("user"));
    EXPECT_FALSE(SaveStore::load("user"));
    // Fatal on a wrong count, because the checks below index the first line.
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].level, engine::log::Level::Error);
    EXPECT_NE(capture.lines()[0].text.find((dataDir() / "user.json").string()), std::string::npos);
    EXPECT_NE(capture.lines()[0].text.find("parse"), std::string::npos) << capture.lines()[0].text;

    // The load itself moved the file away, so the key counts as unused again.
    EXPECT_FALSE(SaveStore::exists("user"));
    EXPECT_EQ(hf::test::readText(dataDir() / "user.json.corrupt-1"), garbage);

    // The fresh record goes to the key's file; the unreadable one stays where it was moved.
    ASSERT_TRUE(SaveStore::save("user", {{"coins", 0}}));
    EXPECT_EQ(hf::test::readText(dataDir() / "user.json.corrupt-1"), garbage);

    // A second bad file gets its own name.
    hf::test::writeText(dataDir() / "user.json", "second");
    EXPECT_FALSE(SaveStore::load("user"));
    EXPECT_EQ(hf::test::readText(dataDir() / "user.json.corrupt-1"), garbage);
    // Number 1 is taken, so the second bad file gets the next number and the first keeps its
    // content.
    EXPECT_EQ(hf::test::readText(dataDir() / "user.json.corrupt-2"), "second");
}

// Every kind of JSON fault, not only bad syntax, sets the file aside, so no start trips on it again.
TEST_F(SaveStoreTest, OverflowingNumbersAndDeepNestingAreSetAsideLikeBadSyntax) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // 1e999 is far beyond the largest double, about 1.8e308. The nested case is valid JSON and
    // fails only on its depth.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"coins": 1e999})", "number overflow"},
        {R"({"coins": -1e999})", "number overflow"},
        {R"({"coins": )" + deep + "}", "nested deeper than 256"},
    };
    fs::create_directories(dataDir());
    for (const auto& [text, why] : cases) {
        // The same name can be used in each round because the load before it moved the bad file
        // away. The three files therefore get the numbers 1 to 3 in the order of the cases.
        hf::test::writeText(dataDir() / "user.json", text);
        engine::log::Capture capture;
        EXPECT_FALSE(SaveStore::load("user"));
        ASSERT_EQ(capture.lines().size(), 1u) << why;
        EXPECT_NE(capture.lines()[0].text.find((dataDir() / "user.json").string()), std::string::npos);
        EXPECT_NE(capture.lines()[0].text.find(why), std::string::npos) << capture.lines()[0].text;
        EXPECT_FALSE(SaveStore::exists("user"));
    }
    EXPECT_EQ(hf::test::readText(dataDir() / "user.json.corrupt-1"), cases[0].first);
    EXPECT_EQ(hf::test::readText(dataDir() / "user.json.corrupt-3"), cases[2].first);
}

TEST_F(SaveStoreTest, TemporariesLeftByAKilledSaveAreRemovedAndRecordsKept) {
    ASSERT_TRUE(SaveStore::save("user", {{"coins", 3}}));
    // Both kinds of leftover: a half-written one beside a finished record, and an empty one whose
    // key has no record at all.
    hf::test::writeText(dataDir() / "user.json.tmp", "{\"coins\": 4");
    hf::test::writeText(dataDir() / "other.json.tmp", "");
    SaveStore::removeStaleTemporaries();
    EXPECT_EQ(hf::test::entriesOf(dataDir()), std::set<std::string>{"user.json"});
    EXPECT_EQ(SaveStore::load("user"), (nlohmann::json{{"coins", 3}}));
}

TEST_F(SaveStoreTest, ValueOfTheWrongShapeIsSetAsideByTheTypedLoad) {
    // Valid JSON that an untyped load would accept; only the conversion to Record fails, since
    // "many" is not an integer.
    ASSERT_TRUE(SaveStore::save("record", {{"coins", "many"}}));
    engine::log::Capture capture;
    EXPECT_FALSE(SaveStore::load<Record>("record"));
    EXPECT_TRUE(capture.contains((dataDir() / "record.json").string(), engine::log::Level::Error));
    EXPECT_FALSE(SaveStore::exists("record"));
    EXPECT_EQ(nlohmann::json::parse(hf::test::readText(dataDir() / "record.json.corrupt-1")),
              (nlohmann::json{{"coins", "many"}}));
}

TEST_F(SaveStoreTest, TextThatIsNotUtf8IsRefusedAndKeepsTheOldValue) {
    ASSERT_TRUE(SaveStore::save("user", "good"));
    engine::log::Capture capture;
    // The text cannot be encoded, and the refusal must leave the earlier file as it was.
    EXPECT_FALSE(SaveStore::save("user", std::string("bad \xFF")));
    EXPECT_TRUE(capture.contains("user", engine::log::Level::Error));
    EXPECT_EQ(SaveStore::load("user"), nlohmann::json("good"));
}

TEST_F(SaveStoreTest, UnwritableDirectoryFailsWithAnErrorLine) {
    hf::test::writeText(dir_.path() / "blocker", "a file where the directory should be");
    // The data directory is itself a plain file here, so no file can be created inside it.
    engine::storage::setDataDirectory(dir_.path() / "blocker");
    engine::log::Capture capture;
    EXPECT_FALSE(SaveStore::save("user", 1));
    EXPECT_TRUE(capture.contains("cannot write", engine::log::Level::Error));
}

TEST_F(SaveStoreTest, ALaterSaveIsWhatTheNextLoadReads) {
    EXPECT_TRUE(SaveStore::saveLater("user", 1));
    EXPECT_TRUE(SaveStore::saveLater("user", 2));
    EXPECT_TRUE(SaveStore::exists("user"));
    // Both saves may still be queued at this point. The load waits for them and reads the later
    // one.
    EXPECT_EQ(SaveStore::load("user"), nlohmann::json(2));

    engine::log::Capture capture;
    // A bad key and a value that does not encode are both found during the call, so the caller
    // hears of them at once, and neither disturbs the stored 2.
    EXPECT_FALSE(SaveStore::saveLater("../escape", 1, "the record could not be saved"));
    EXPECT_FALSE(SaveStore::saveLater("user", std::string("bad \xFF")));
    EXPECT_EQ(SaveStore::load("user"), nlohmann::json(2));
    EXPECT_EQ(hf::test::entriesOf(dataDir()), std::set<std::string>{"user.json"});
}

TEST_F(SaveStoreTest, ALaterSaveThatFailsLogsTheStoresLineAndTheCallers) {
    hf::test::writeText(dir_.path() / "blocker", "a file where the directory should be");
    engine::storage::setDataDirectory(dir_.path() / "blocker");
    engine::log::Capture capture;
    // True means only that the key and the value were accepted. The write fails afterwards, and
    // the log is the only place that tells.
    EXPECT_TRUE(SaveStore::saveLater("user", 1, "the record could not be saved")) << "handed over";
    // Nothing is loaded in this test, so it has to wait for the writer itself before it reads the
    // lines.
    engine::storage::FileWriter::instance().waitUntilIdle();
    const std::vector<engine::log::Line> lines = capture.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].text.find("cannot write"), std::string::npos) << lines[0].text;
    EXPECT_EQ(lines[1].text, "the record could not be saved");
}

} // namespace
