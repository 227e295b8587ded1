// The thread that writes stored files: writes land in order and whole, the latest contents of a
// file win, a failure reaches its handler, and nothing queued is lost when the writer goes away
// or in a forked process.
#include "engine/storage/file_writer.h"

#include "file_helpers.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::storage::FileWriter;
namespace fs = std::filesystem;

class FileWriterTest : public ::testing::Test {
protected:
    // The data folder is not created by the fixture; the writer has to make it on the first write.
    fs::path fileOf(const std::string& name) const { return dir_.path() / "data" / name; }
    hf::test::TempDir dir_;
};

TEST_F(FileWriterTest, WritesOfOneFileLandInOrderAndTheLatestWins) {
    FileWriter& writer = FileWriter::instance();
    // A plain int is enough, as it is read only after waitUntilIdle, when no handler is still to
    // run.
    int failures = 0;
    for (int i = 0; i <= 50; ++i) {
        writer.write(fileOf("a.json"), "a" + std::to_string(i), [&](const std::string&) { ++failures; });
        writer.write(fileOf("b.json"), "b" + std::to_string(i), [&](const std::string&) { ++failures; });
    }
    writer.waitUntilIdle();
    EXPECT_EQ(hf::test::readText(fileOf("a.json")), "a50");
    EXPECT_EQ(hf::test::readText(fileOf("b.json")), "b50");
    EXPECT_EQ(failures, 0);

    // Whether this write is still queued or already done when writeNow starts, the file must end
    // as "now"; an older write landing later would bring back "queued".
    writer.write(fileOf("a.json"), "queued");
    std::string error;
    EXPECT_TRUE(writer.writeNow(fileOf("a.json"), "now", error)) << error;
    EXPECT_EQ(hf::test::readText(fileOf("a.json")), "now") << "a write that waits is not overtaken by an earlier one";
    EXPECT_EQ(hf::test::entriesOf(dir_.path() / "data"), (std::set<std::string>{"a.json", "b.json"}))
        << "no temporary is left behind";
}

TEST_F(FileWriterTest, ContentsAreMadeOnTheWritersThreadForTheLatestWriteOnly) {
    FileWriter& writer = FileWriter::instance();
    std::atomic<int> madeOnTheMainThread{0};
    std::vector<std::atomic<int>> made(3);
    const std::thread::id mainThread = std::this_thread::get_id();
    // Each maker copies this pointer, so the count falls back to 1 only when the replaced makers
    // and the one that ran have all been destroyed.
    auto held = std::make_shared<int>(0); // what a maker holds is let go once it has run
    auto maker = [&](int which) {
        return FileWriter::ContentsMaker([&, held, which]() -> std::optional<std::string> {
            ++made[which];
            if (std::this_thread::get_id() == mainThread) ++madeOnTheMainThread;
            return "made " + std::to_string(which);
        });
    };
    int failures = 0;
    auto countFailure = [&](const std::string&) { ++failures; };
    {
        // Holds the writer back until all three are queued, so the later ones take the first's place.
        std::atomic<bool> release{false};
        // The gate write keeps the writer's thread busy in its maker until release is set. Without
        // it the first a.json write could run before the others are queued, and the counts below
        // would depend on timing.
        writer.write(fileOf("gate.json"), FileWriter::ContentsMaker([&]() -> std::optional<std::string> {
            while (!release) std::this_thread::yield();
            return "open";
        }));
        for (int which = 0; which < 3; ++which) writer.write(fileOf("a.json"), maker(which), countFailure);
        release = true;
        // Must stay inside this block: the gate's maker refers to release, which has to live until
        // that maker has returned.
        writer.waitUntilIdle();
    }
    EXPECT_EQ(hf::test::readText(fileOf("a.json")), "made 2");
    // Makers 0 and 1 were replaced by maker 2 while they waited, so the counts are 0, 0 and 1.
    EXPECT_EQ(made[0] + made[1], 0) << "replaced writes are never made";
    EXPECT_EQ(made[2], 1);
    EXPECT_EQ(madeOnTheMainThread, 0);
    EXPECT_EQ(held.use_count(), 1);

    // A plain write takes a maker's place and the other way round.
    writer.write(fileOf("a.json"), maker(0));
    // Nothing holds the writer back here, so maker 0 may or may not run first; the file ends as
    // "plain" either way.
    writer.write(fileOf("a.json"), "plain");
    writer.waitUntilIdle();
    EXPECT_EQ(hf::test::readText(fileOf("a.json")), "plain");

    // A maker that makes nothing leaves the file as it was and is not a failed write.
    writer.write(fileOf("a.json"), FileWriter::ContentsMaker([] { return std::optional<std::string>(); }), countFailure);
    writer.waitUntilIdle();
    EXPECT_EQ(hf::test::readText(fileOf("a.json")), "plain");
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(hf::test::entriesOf(dir_.path() / "data"), (std::set<std::string>{"a.json", "gate.json"}));
}

TEST_F(FileWriterTest, AFailedWriteReachesItsHandlersAndTheWaitingCaller) {
    // An ordinary file takes the folder's name, so creating the folder fails and every write below
    // it fails too.
    hf::test::writeText(dir_.path() / "data", "a file where the folder should be");
    FileWriter& writer = FileWriter::instance();
    std::vector<std::string> errors;
    writer.write(fileOf("a.json"), "1", [&](const std::string& e) { errors.push_back("first: " + e); });
    writer.write(fileOf("a.json"), "2", [&](const std::string& e) { errors.push_back("second: " + e); });
    writer.waitUntilIdle();
    ASSERT_FALSE(errors.empty());
    // The first write may fail by itself or be replaced while it waits, so the number of errors is
    // not fixed and only the last is checked. rfind with position 0 tests for a prefix.
    EXPECT_EQ(errors.back().rfind("second: ", 0), 0u) << "the last write's handler hears of its failure";
    EXPECT_NE(errors.back().find("create"), std::string::npos) << errors.back();

    std::string error;
    EXPECT_FALSE(writer.writeNow(fileOf("a.json"), "3", error));
    EXPECT_NE(error.find("create"), std::string::npos) << error;
    EXPECT_EQ(hf::test::readText(dir_.path() / "data"), "a file where the folder should be");
}

TEST_F(FileWriterTest, AWriterThatGoesAwayFinishesItsQueueFirst) {
    {
        // A writer of its own rather than the shared one, so that its destructor runs here. There
        // is no wait before the block ends, and the 20 different names keep any write from
        // replacing another, so all of them must be on disk afterwards.
        FileWriter writer;
        for (int i = 0; i < 20; ++i) writer.write(fileOf(std::to_string(i) + ".json"), std::to_string(i));
    }
    for (int i = 0; i < 20; ++i) EXPECT_EQ(hf::test::readText(fileOf(std::to_string(i) + ".json")), std::to_string(i));
}

// fork copies only the calling thread, so the child has a writer object but no thread behind it.
// Its writes must be done by the caller, or the wait in the child would never end.
TEST_F(FileWriterTest, AForkedProcessWritesAtOnce) {
    FileWriter& writer = FileWriter::instance();
    writer.waitUntilIdle(); // the parent's writer thread exists before the fork
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit, so it neither continues with the remaining tests nor
    // destroys dir_, which belongs to the parent. Its exit code carries the result of writeNow;
    // the other two writes are judged by their files.
    if (child == 0) {
        std::string error;
        const bool written = writer.writeNow(fileOf("child.json"), "from the child", error);
        writer.write(fileOf("later.json"), "also");
        writer.write(fileOf("made.json"), FileWriter::ContentsMaker([] { return std::optional<std::string>("made"); }));
        writer.waitUntilIdle();
        ::_exit(written ? 0 : 1);
    }
    int status = 0;
    // The parent waits for the child to end before it reads the files, since they are written in
    // another process.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(hf::test::readText(fileOf("child.json")), "from the child");
    EXPECT_EQ(hf::test::readText(fileOf("later.json")), "also");
    EXPECT_EQ(hf::test::readText(fileOf("made.json")), "made");
}

} // namespace
