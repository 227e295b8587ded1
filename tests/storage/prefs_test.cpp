/*
 * Checks a store of typed integer, float and text values that lives in a single JSON file. Many
 * tests write through one Prefs and read through another built on the same path, so the result
 * rests on the file and not on the first object's memory. The plain setters write at once, while
 * the unsaved ones wait for save, saveLater or the end of the object. Other tests put a file in
 * place by hand to check how damaged or unusual content is read.
 */
#include "engine/storage/prefs.h"

#include "engine/core/log.h"
#include "engine/storage/data_directory.h"
#include "file_helpers.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <thread>
#include <vector>

namespace {

using engine::storage::Prefs;

class PrefsTest : public ::testing::Test {
protected:
    // The prefs folder does not exist at first, so the first write has to create it.
    std::filesystem::path file() const { return dir_.path() / "prefs" / "preferences.json"; }
    hf::test::TempDir dir_;
};

TEST_F(PrefsTest, ValuesSurviveAFreshReloadOfTheFile) {
    {
        Prefs prefs(file());
        EXPECT_TRUE(prefs.setInt("login", 3));
        EXPECT_TRUE(prefs.setInt("min", std::numeric_limits<std::int32_t>::min()));
        EXPECT_TRUE(prefs.setInt("max", std::numeric_limits<std::int32_t>::max()));
        // 0.1 has no exact binary form, so the exact comparison after the reload shows that no
        // digits were lost in the text.
        EXPECT_TRUE(prefs.setFloat("volume", 0.1f));
        // A float without a fraction must keep its kind in the file; read back as an integer it
        // would give the fallback of -1.
        EXPECT_TRUE(prefs.setFloat("whole", 2.0f));
        EXPECT_TRUE(prefs.setString("name", "Pl\xC3\xA4yer \"1\""));
        EXPECT_TRUE(prefs.setString("empty", ""));
    }
    Prefs reloaded(file());
    EXPECT_EQ(reloaded.getInt("login"), 3);
    EXPECT_EQ(reloaded.getInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(reloaded.getInt("max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(reloaded.getFloat("volume"), 0.1f);
    EXPECT_EQ(reloaded.getFloat("whole", -1.0f), 2.0f);
    EXPECT_EQ(reloaded.getString("name"), "Pl\xC3\xA4yer \"1\"");
    // An empty text is a stored value, not a missing one, so the fallback must not replace it.
    EXPECT_TRUE(reloaded.hasKey("empty"));
    EXPECT_EQ(reloaded.getString("empty", "fallback"), "");
}

TEST_F(PrefsTest, MissingKeysAndOtherKindsGiveTheFallback) {
    Prefs prefs(file());
    prefs.setInt("int", 5);
    prefs.setFloat("float", 1.5f);
    prefs.setString("text", "7");

    EXPECT_FALSE(prefs.hasKey("absent"));
    EXPECT_EQ(prefs.getInt("absent", -1), -1);
    EXPECT_EQ(prefs.getFloat("absent", 0.5f), 0.5f);
    EXPECT_EQ(prefs.getString("absent", "dflt"), "dflt");

    // Nothing is converted between kinds: 1.5 is not cut to 1, and the text "7" is not read as a
    // number.
    EXPECT_EQ(prefs.getInt("float", -1), -1);
    EXPECT_EQ(prefs.getInt("text", -1), -1);
    EXPECT_EQ(prefs.getFloat("int", 0.5f), 0.5f);
    EXPECT_EQ(prefs.getString("int", "dflt"), "dflt");

    // Setting with another kind replaces the value and its kind.
    prefs.setString("int", "now text");
    EXPECT_EQ(prefs.getInt("int", -1), -1);
    EXPECT_EQ(prefs.getString("int"), "now text");
}

TEST_F(PrefsTest, IntegersOutsideThirtyTwoBitsInTheFileGiveTheFallback) {
    std::filesystem::create_directories(file().parent_path());
    // "big" is 2^32, which cut to 32 bits would give 0. "neg" is one below the smallest 32-bit
    // value and would wrap to 2147483647. "huge" is 2^64 - 1 and does not even fit a signed 64-bit
    // integer.
    hf::test::writeText(file(), R"({"big": 4294967296, "neg": -2147483649, "huge": 18446744073709551615, "ok": 7})");
    Prefs prefs(file());
    EXPECT_EQ(prefs.getInt("big", -1), -1);
    EXPECT_EQ(prefs.getInt("neg", -1), -1);
    EXPECT_EQ(prefs.getInt("huge", -1), -1);
    EXPECT_EQ(prefs.getInt("ok", -1), 7);
}

TEST_F(PrefsTest, UnsavedChangesWaitForTheNextSaveOrTheEndOfTheStore) {
    {
        Prefs prefs(file());
        prefs.setIntUnsaved("count", 5);
        EXPECT_EQ(prefs.getInt("count"), 5);
        EXPECT_FALSE(std::filesystem::exists(file()));
        EXPECT_TRUE(prefs.save());
        EXPECT_EQ(Prefs(file()).getInt("count"), 5);
        prefs.setIntUnsaved("count", 6);
        // The 6 exists only in the memory of the first store, so a store read from the file still
        // sees 5.
        EXPECT_EQ(Prefs(file()).getInt("count"), 5);
    }
    // The first store went out of scope with an unsaved change, and its destructor wrote it.
    EXPECT_EQ(Prefs(file()).getInt("count"), 6);
}

TEST_F(PrefsTest, ALaterSaveThatFailsLeavesTheChangesForTheNextSave) {
    // A plain file takes the folder's name, so the folder cannot be created and every write fails
    // until the file is removed.
    const std::filesystem::path blocker = dir_.path() / "prefs";
    hf::test::writeText(blocker, "a file where the folder should be");
    Prefs prefs(file());
    prefs.setIntUnsaved("count", 5);
    engine::log::Capture capture;
    prefs.saveLater();
    EXPECT_FALSE(prefs.save()) << "the failed write is tried again, and fails again";
    EXPECT_TRUE(capture.contains("cannot write", engine::log::Level::Error));

    std::filesystem::remove(blocker);
    // No value was set since the failure, so this save succeeds in writing 5 only if the failed
    // ones left the change marked as unsaved.
    EXPECT_TRUE(prefs.save());
    EXPECT_EQ(Prefs(file()).getInt("count"), 5);
    prefs.setIntUnsaved("count", 6);
    prefs.saveLater();
    EXPECT_EQ(Prefs(file()).getInt("count"), 6) << "a store read from the file sees the later save";
}

TEST_F(PrefsTest, DeleteKeyIsKeptOnDisk) {
    {
        Prefs prefs(file());
        prefs.setInt("a", 1);
        prefs.setInt("b", 2);
        EXPECT_TRUE(prefs.deleteKey("a"));
        // Deleting a key that is absent counts as success.
        EXPECT_TRUE(prefs.deleteKey("never there"));
        EXPECT_FALSE(prefs.hasKey("a"));
    }
    Prefs reloaded(file());
    EXPECT_FALSE(reloaded.hasKey("a"));
    EXPECT_EQ(reloaded.getInt("b"), 2);
}

TEST_F(PrefsTest, NothingIsWrittenUntilAValueIsSet) {
    Prefs prefs(file());
    EXPECT_EQ(prefs.getInt("x", 9), 9);
    // Building the store and reading from it creates neither the file nor its folder.
    EXPECT_FALSE(std::filesystem::exists(file().parent_path()));
    prefs.setInt("x", 1);
    EXPECT_TRUE(std::filesystem::exists(file()));
}

TEST_F(PrefsTest, UnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The four contents are broken syntax, valid JSON that is not an object, a number too large
    // for a double, and nesting 100000 levels deep.
    for (const std::string& bad : {std::string("{broken"), std::string("[1, 2]"), std::string(R"({"n": 1e999})"),
                                   R"({"n": )" + deep + "}"}) {
        // A new directory for each content, so the file set aside is always number 1.
        hf::test::TempDir dir;
        const auto path = dir.path() / "preferences.json";
        hf::test::writeText(path, bad);
        engine::log::Capture capture;
        Prefs prefs(path);
        EXPECT_TRUE(capture.contains(path.string(), engine::log::Level::Error)) << bad.substr(0, 20);
        // Would be true if the positions in the array [1, 2] were taken as keys.
        EXPECT_FALSE(prefs.hasKey("0"));
        EXPECT_EQ(hf::test::readText(dir.path() / "preferences.json.corrupt-1"), bad);
        prefs.setInt("fresh", 1);
        EXPECT_EQ(hf::test::readText(dir.path() / "preferences.json.corrupt-1"), bad);
        EXPECT_EQ(Prefs(path).getInt("fresh"), 1);
    }
}

TEST_F(PrefsTest, ATemporaryLeftByAKilledWriteIsRemovedWhenTheFileIsRead) {
    hf::test::TempDir dir;
    const auto path = dir.path() / "preferences.json";
    hf::test::writeText(path, R"({"kept": 2})");
    // Cut off before the closing brace, as a write stopped halfway leaves it. The value must come
    // from the finished file, so 2 and not 3.
    hf::test::writeText(dir.path() / "preferences.json.tmp", R"({"kept": 3)");
    Prefs prefs(path);
    EXPECT_EQ(prefs.getInt("kept"), 2);
    EXPECT_EQ(hf::test::entriesOf(dir.path()), std::set<std::string>{"preferences.json"});
}

TEST_F(PrefsTest, TextThatIsNotUtf8IsRefusedWithoutBlockingLaterWrites) {
    Prefs prefs(file());
    engine::log::Capture capture;
    // All values share one file, so a refused text that stayed in memory would make every later
    // save fail as well.
    EXPECT_FALSE(prefs.setString("name", "bad \xFF"));
    EXPECT_FALSE(prefs.setInt("bad key \xFF", 1));
    EXPECT_TRUE(capture.contains("cannot encode", engine::log::Level::Error));
    EXPECT_FALSE(prefs.hasKey("name"));
    EXPECT_TRUE(prefs.setInt("after", 2));
    EXPECT_EQ(Prefs(file()).getInt("after"), 2);
}

TEST_F(PrefsTest, ConcurrentSettersAllLand) {
    Prefs prefs(file());
    constexpr int kThreads = 4;
    constexpr int kPerThread = 8;
    std::vector<std::thread> threads;
    // Each thread gets its own copy of t, because the loop changes the original while the threads
    // run.
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&prefs, t] {
            for (int i = 0; i < kPerThread; ++i) {
                const std::string key = "t" + std::to_string(t) + "_" + std::to_string(i);
                // Key and value both follow from the thread and the step: thread 2 at step 5
                // stores 205 under "t2_5". A write that lost another thread's change would leave
                // one of the 32 keys at -1.
                prefs.setInt(key, t * 100 + i);
                (void)prefs.getInt(key);
            }
        });
    for (auto& thread : threads) thread.join();

    Prefs reloaded(file());
    for (int t = 0; t < kThreads; ++t)
        for (int i = 0; i < kPerThread; ++i)
            EXPECT_EQ(reloaded.getInt("t" + std::to_string(t) + "_" + std::to_string(i), -1), t * 100 + i);
}

TEST(PrefsShared, LivesInTheDataDirectory) {
    hf::test::TempDir dir;
    engine::storage::setDataDirectory(dir.path());
    // The default path follows the data directory set just above, so the directory has to be set
    // before the shared store is used.
    EXPECT_EQ(Prefs::defaultFile(), dir.path() / "prefs" / "preferences.json");
    Prefs::shared().setInt("runs", 1);
    EXPECT_EQ(Prefs(Prefs::defaultFile()).getInt("runs"), 1);
    engine::storage::setDataDirectory({});
}

} // namespace
