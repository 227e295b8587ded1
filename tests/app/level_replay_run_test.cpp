// The executable started on a level with a recording replayed into it, headless, through the
// real game: what it logs shows how the level ended (the hero's walk into the door and the win
// reported to the SDK, or his killer and the loss), and bad input ends the run with one line.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

const std::string kMaps = HF_LEVEL_MAPS_DIR;

struct ProcessRun {
    int status = -1;
    std::string output; // stdout and stderr
};

// Runs hangfree with `args` (no quoting needed) and the player's data in `dataDirectory`.
ProcessRun runHangfree(const std::string& args, const std::filesystem::path& dataDirectory) {
    const std::string command =
        "env HANGFREE_DATA_DIR=" + dataDirectory.string() + " " + HF_HANGFREE_EXE + " " + args + " 2>&1";
    ProcessRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << "cannot run " << command;
        return run;
    }
    std::array<char, 4096> buffer;
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

bool has(const ProcessRun& run, const std::string& text) { return run.output.find(text) != std::string::npos; }

class LevelReplayRun : public testing::Test {
protected:
    hf::test::TempDir playerData; // the player's own record, which a level run leaves alone
    hf::test::TempDir files;

    // The player's record is not touched, and the run's own record is gone after it.
    void expectPlayerDataUntouched(const ProcessRun& run) {
        EXPECT_TRUE(std::filesystem::is_empty(playerData.path())) << "a level run keeps to a record of its own";
        const std::string lead = "this run's record is kept in ";
        const auto at = run.output.find(lead);
        ASSERT_NE(at, std::string::npos) << run.output;
        const auto from = at + lead.size();
        const std::filesystem::path scratch = run.output.substr(from, run.output.find(" (removed at exit)", from) - from);
        EXPECT_TRUE(scratch.string().find("hangfree-run-") != std::string::npos) << scratch;
        EXPECT_FALSE(std::filesystem::exists(scratch)) << scratch << " is left behind";
    }
};

TEST_F(LevelReplayRun, TheSolutionOfALevelWinsIt) {
    const ProcessRun run = runHangfree("--headless --level 9 --replay " + kMaps + "/map_9.solution.json --seconds 12",
                                playerData.path());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(has(run, "hangfree: level 9 started")) << run.output;
    EXPECT_TRUE(has(run, "rope: first cut")) << run.output;
    EXPECT_TRUE(has(run, "hero: inside the door")) << run.output;
    // The win screen reports the shown level (one more than its number) and the win.
    EXPECT_TRUE(has(run, "level end 10 result StageSucc")) << run.output;
    EXPECT_TRUE(has(run, "value level_win")) << run.output;
    EXPECT_FALSE(has(run, "hero: dead")) << run.output;
    EXPECT_FALSE(has(run, "level_fail")) << run.output;
    expectPlayerDataUntouched(run);
}

TEST_F(LevelReplayRun, TheWrongCutOfALevelLosesIt) {
    const ProcessRun run = runHangfree(
        "--headless --level 9 --replay " + kMaps + "/map_9.solution.json --recording wrongCut --seconds 8", playerData.path());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(has(run, "replaying 16 touches of 'wrongCut'")) << run.output;
    EXPECT_TRUE(has(run, "Monster killed Hero")) << run.output;
    EXPECT_TRUE(has(run, "hero: dead")) << run.output;
    EXPECT_TRUE(has(run, "level end 10 result StageFail")) << run.output;
    EXPECT_TRUE(has(run, "value level_fail")) << run.output;
    EXPECT_FALSE(has(run, "hero: inside the door")) << run.output;
    EXPECT_FALSE(has(run, "level_win")) << run.output;
    expectPlayerDataUntouched(run);
}

TEST_F(LevelReplayRun, BadInputEndsTheRunWithOneLineSayingWhy) {
    const auto broken = files.path() / "broken.json";
    std::ofstream(broken) << R"({"solution": [{"at": 1, "down": [1, 2]}, {"at": 1.5, "up": [5000, 2]}]})";
    const auto notJson = files.path() / "notjson.json";
    std::ofstream(notJson) << "{\"solution\": [";
    const std::string solution = kMaps + "/map_3.solution.json";
    const std::pair<std::string, std::string> cases[] = {
        {"--level 16", "hangfree: --level 16: no such level; the levels are 0 to 15"},
        {"--level 2 --replay " + (files.path() / "none.json").string(), "none.json: no such file"},
        {"--level 2 --replay " + files.path().string(), ": not a file"},
        {"--level 2 --replay " + notJson.string(), "notjson.json: not readable JSON"},
        {"--level 2 --replay " + broken.string(), "broken.json: recording 'solution', touch 2: \"up\" must be [x, y]"},
        {"--level 2 --replay " + solution + " --recording nope", "no recording 'nope' (it has solution, wrongCut)"},
        {"--replay " + solution, "--replay needs --level N"},
    };
    for (const auto& [args, mentions] : cases) {
        const ProcessRun run = runHangfree("--headless --frames 5 " + args, playerData.path());
        EXPECT_EQ(run.status, 2) << args << "\n" << run.output;
        const auto at = run.output.find(mentions);
        ASSERT_NE(at, std::string::npos) << args << "\n" << run.output;
        const auto lineStart = run.output.rfind('\n', at) + 1; // npos + 1 is 0
        EXPECT_EQ(run.output.compare(lineStart, 10, "hangfree: "), 0) << "one line of the executable's: " << run.output;
        EXPECT_FALSE(has(run, "ran 5 frames")) << args << ": the run does not go on";
    }
    EXPECT_TRUE(std::filesystem::is_empty(playerData.path()));
}

} // namespace
