// The thread that writes stored files: writes land in order and whole, the latest contents of a
// file win, a failure reaches its handler, and nothing queued is lost when the writer goes away
// or in a forked process.
#include "engine/storage/file_writer.h"

#include "file_helpers.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

using engine::storage::FileWriter;
namespace fs = std::filesystem;

class FileWriterTest : public ::testing::Test {
protected:
    fs::path fileOf(const std::string& name) const { return dir_.path() / "data" / name; }
    hf::test::TempDir dir_;
};

TEST_F(FileWriterTest, WritesOfOneFileLandInOrderAndTheLatestWins) {
    FileWriter& writer = FileWriter::instance();
    int failures = 0;
    for (int i = 0; i <= 50; ++i) {
        writer.write(fileOf("a.json"), "a" + std::to_string(i), [&](const std::string&) { ++failures; });
        writer.write(fileOf("b.json"), "b" + std::to_string(i), [&](const std::string&) { ++failures; });
    }
    writer.waitUntilIdle();
    EXPECT_EQ(hf::test::readText(fileOf("a.json")), "a50");
    EXPECT_EQ(hf::test::readText(fileOf("b.json")), "b50");
    EXPECT_EQ(failures, 0);

    writer.write(fileOf("a.json"), "queued");
    std::string error;
    EXPECT_TRUE(writer.writeNow(fileOf("a.json"), "now", error)) << error;
    EXPECT_EQ(hf::test::readText(fileOf("a.json")), "now") << "a write that waits is not overtaken by an earlier one";
    EXPECT_EQ(hf::test::entriesOf(dir_.path() / "data"), (std::set<std::string>{"a.json", "b.json"}))
        << "no temporary is left behind";
}

TEST_F(FileWriterTest, AFailedWriteReachesItsHandlersAndTheWaitingCaller) {
    hf::test::writeText(dir_.path() / "data", "a file where the folder should be");
    FileWriter& writer = FileWriter::instance();
    std::vector<std::string> errors;
    writer.write(fileOf("a.json"), "1", [&](const std::string& e) { errors.push_back("first: " + e); });
    writer.write(fileOf("a.json"), "2", [&](const std::string& e) { errors.push_back("second: " + e); });
    writer.waitUntilIdle();
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back().rfind("second: ", 0), 0u) << "the last write's handler hears of its failure";
    EXPECT_NE(errors.back().find("create"), std::string::npos) << errors.back();

    std::string error;
    EXPECT_FALSE(writer.writeNow(fileOf("a.json"), "3", error));
    EXPECT_NE(error.find("create"), std::string::npos) << error;
    EXPECT_EQ(hf::test::readText(dir_.path() / "data"), "a file where the folder should be");
}

TEST_F(FileWriterTest, AWriterThatGoesAwayFinishesItsQueueFirst) {
    {
        FileWriter writer;
        for (int i = 0; i < 20; ++i) writer.write(fileOf(std::to_string(i) + ".json"), std::to_string(i));
    }
    for (int i = 0; i < 20; ++i) EXPECT_EQ(hf::test::readText(fileOf(std::to_string(i) + ".json")), std::to_string(i));
}

TEST_F(FileWriterTest, AForkedProcessWritesAtOnce) {
    FileWriter& writer = FileWriter::instance();
    writer.waitUntilIdle(); // the parent's writer thread exists before the fork
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string error;
        const bool written = writer.writeNow(fileOf("child.json"), "from the child", error);
        writer.write(fileOf("later.json"), "also");
        writer.waitUntilIdle();
        ::_exit(written ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(hf::test::readText(fileOf("child.json")), "from the child");
    EXPECT_EQ(hf::test::readText(fileOf("later.json")), "also");
}

} // namespace
