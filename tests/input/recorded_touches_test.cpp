// Recorded touches: the file format with every way a file can break it, and their replay into
// the input, one touch a frame once it is due.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/recorded_touches.h"
#include "engine/input/touch_replay.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::RecordedTouch;
using engine::RecordingError;
using engine::TouchRecordings;

// Turns JSON texts and files into lists of timed touches, or into error texts, then feeds such
// lists into the engine's input and watches the result. The parsing tests need no world: parse or
// load builds the recordings, touches() expands one of them at a given frame length, and a
// RecordingError carries what went wrong. The replay tests use the process-wide world, input and
// clock, so their fixture resets the world around each test. Within a frame the order matters: the
// replay is fed first, then the world runs the frame, and only then is the input read. Drags are
// cut into moves by the same frame length that the replay steps with.
constexpr double kFrame = 1.0 / 60.0;

// The file name given here is the one the error texts must begin with. A RecordingError passes
// through to the caller, so a test that expects good text fails if one is thrown.
std::vector<RecordedTouch> solutionOf(const std::string& text) {
    return TouchRecordings::parse(text, "level.json").touches("solution", kFrame);
}

// The error that reading the "solution" of `text` gives, or "" when there is none.
std::string errorOf(const std::string& text) {
    // Reading and expanding both happen inside the try, so an error from either step is returned.
    // An exception of another type is not caught and fails the test.
    try {
        solutionOf(text);
    } catch (const RecordingError& e) {
        return e.what();
    }
    return "";
}

TEST(RecordedTouches, ADragBecomesOneMovePerFrameFromWhereTheTouchIs) {
    // The drag lasts 0.05 s, which is 3 frames of 1/60 s. It starts where the down left the touch,
    // at (10, 20), and covers (60, 30) on its way to (70, 50), so each move adds (20, 10): (30,
    // 30), (50, 40), (70, 50).
    const std::vector<RecordedTouch> touches = solutionOf(R"({"solution": [
        {"at": 1.0, "down": [10, 20]},
        {"at": 1.0, "drag": [70, 50], "seconds": 0.05},
        {"at": 1.2, "up": [70, 50.5]}]})");
    // One down, three moves and one up. The check is fatal because the lines below index the list.
    ASSERT_EQ(touches.size(), 5u);
    EXPECT_EQ(touches[0].kind, RecordedTouch::Kind::Down);
    EXPECT_DOUBLE_EQ(touches[0].at, 1.0);
    EXPECT_EQ(touches[0].position, glm::vec2(10.f, 20.f));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(touches[i].kind, RecordedTouch::Kind::Move);
        // The first move comes one frame after the drag's own time and the last at its end, 1.0 +
        // 3/60 = 1.05.
        EXPECT_DOUBLE_EQ(touches[i].at, 1.0 + i * kFrame);
        EXPECT_FLOAT_EQ(touches[i].position.x, 10.f + 20.f * float(i));
        EXPECT_FLOAT_EQ(touches[i].position.y, 20.f + 10.f * float(i));
    }
    EXPECT_EQ(touches[4].kind, RecordedTouch::Kind::Up);
    EXPECT_EQ(touches[4].position, glm::vec2(70.f, 50.5f));
}

TEST(RecordedTouches, AFileHoldsNamedRecordingsAndNamesThemWhenOneIsMissing) {
    const TouchRecordings file = TouchRecordings::parse(
        R"({"wrongCut": [{"at": 0, "down": [0, 0]}], "solution": [], "cutAll": [{"at": 2, "up": [1080, 1920]}]})", "m.json");
    EXPECT_TRUE(file.has("wrongCut"));
    EXPECT_FALSE(file.has("cutEverything"));
    // The names come back sorted, not in the order the file has them.
    EXPECT_EQ(file.names(), (std::vector<std::string>{"cutAll", "solution", "wrongCut"}));
    // An empty recording exists and gives no touches; only a missing name is an error.
    EXPECT_TRUE(file.touches("solution", kFrame).empty());
    EXPECT_EQ(file.touches("cutAll", kFrame).at(0).position, glm::vec2(1080.f, 1920.f)) << "the screen's far corner";
    try {
        file.touches("cutEverything", kFrame);
        // Reached only when touches() did not throw, so a silent success cannot pass.
        ADD_FAILURE() << "no such recording";
    } catch (const RecordingError& e) {
        EXPECT_STREQ(e.what(), "m.json: no recording 'cutEverything' (it has cutAll, solution, wrongCut)");
    }
}

TEST(RecordedTouches, EveryBreakOfTheFormatIsOneLineNamingTheFileAndTheTouch) {
    struct Case {
        // An owned string, because two of the texts are built at run time.
        std::string text;
        const char* mentions;
    };
    // Every bracket is closed, so this is well-formed JSON and is refused for its nesting alone.
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    std::string manyMoves = R"({"solution": [{"at": 0, "down": [0, 0]})";
    // At 60 frames a second a drag of 60 s makes 3600 moves. 27 drags give 97200 and the 28th
    // brings 100800, past the limit of 100000; with the down before them, that drag is touch 29.
    // All of them may share the time 0, since only a time that goes back is refused.
    for (int i = 0; i < 28; ++i) manyMoves += R"(, {"at": 0, "drag": [1, 1], "seconds": 60})";
    manyMoves += "]}";
    // Each text breaks one rule, and the fragment beside it must appear in the error. Some rows
    // fail before any rule on touches applies: the byte \xff is not valid UTF-8, and 1e999 does
    // not fit a double. 18446744073709551616 is 2^64, one more than an unsigned 64-bit integer
    // holds, yet it must still be reported as a bad "at". Touches are counted from 1 in the texts.
    const Case cases[] = {
        {"", "level.json: not readable JSON"},
        {R"({"solution": [)", "level.json: not readable JSON"},
        {"{\"solution\": [], \"x\": \"\xff\"}", "not readable JSON"},
        {R"({"solution": [{"at": 1e999, "down": [0, 0]}]})", "not readable JSON"},
        {R"({"solution": )" + deep + "}", "not readable JSON"},
        {"[]", "level.json: must be an object of named recordings, not []"},
        {"3", "must be an object of named recordings"},
        {R"({"solution": {"at": 1}})", "level.json: recording 'solution': must be a list of touches"},
        {R"({"solution": null})", "must be a list of touches, not null"},
        {R"({"solution": [3]})", "recording 'solution', touch 1: must be an object"},
        {R"({"solution": [{"down": [1, 2]}]})", "touch 1: needs \"at\""},
        {R"({"solution": [{"at": "1", "down": [1, 2]}]})", "\"at\" must be a number from 0 to 3600, not \"1\""},
        {R"({"solution": [{"at": true, "down": [1, 2]}]})", "\"at\" must be a number"},
        {R"({"solution": [{"at": -0.5, "down": [1, 2]}]})", "not -0.5"},
        {R"({"solution": [{"at": 3600.5, "down": [1, 2]}]})", "not 3600.5"},
        {R"({"solution": [{"at": 18446744073709551616, "down": [1, 2]}]})", "\"at\" must be a number"},
        {R"({"solution": [{"at": 1}]})", "needs exactly one of \"down\", \"drag\" or \"up\""},
        {R"({"solution": [{"at": 1, "down": [1, 2], "up": [1, 2]}]})", "needs exactly one of"},
        {R"({"solution": [{"at": 1, "down": [1, 2], "sec": 1}]})", "unknown key \"sec\""},
        {R"({"solution": [{"at": 1, "down": [1]}]})", "\"down\" must be [x, y] on the 1080x1920 screen, not [1]"},
        {R"({"solution": [{"at": 1, "down": [1, 2, 3]}]})", "not [1,2,3]"},
        {R"({"solution": [{"at": 1, "up": ["1", 2]}]})", "\"up\" must be [x, y]"},
        {R"({"solution": [{"at": 1, "down": {"x": 1, "y": 2}}]})", "\"down\" must be [x, y]"},
        {R"({"solution": [{"at": 1, "down": null}]})", "not null"},
        {R"({"solution": [{"at": 1, "down": [-1, 2]}]})", "not [-1,2]"},
        {R"({"solution": [{"at": 1, "down": [1081, 2]}]})", "not [1081,2]"},
        {R"({"solution": [{"at": 1, "down": [1, 1e30]}]})", "\"down\" must be [x, y]"},
        {R"({"solution": [{"at": 1, "down": [1, 2]}, {"at": 1, "drag": [3, 4]}]})", "touch 2: needs \"seconds\""},
        {R"({"solution": [{"at": 1, "drag": [3, 4], "seconds": -1}]})", "\"seconds\" must be a number from 0 to 60"},
        {R"({"solution": [{"at": 1, "drag": [3, 4], "seconds": 61}]})", "not 61"},
        {R"({"solution": [{"at": 1, "drag": [3, 4], "seconds": "0.2"}]})", "\"seconds\" must be a number"},
        {R"({"solution": [{"at": 1, "down": [3, 4], "seconds": 0.2}]})", "\"seconds\" belongs to a drag"},
        {R"({"solution": [{"at": 2, "down": [3, 4]}, {"at": 1.5, "up": [3, 4]}]})", "touch 2: \"at\" goes back in time"},
        {manyMoves, "touch 29: more than 100000 touches"},
    };
    for (const Case& c : cases) {
        const std::string error = errorOf(c.text);
        // The text is cut to 80 characters because some cases are long; an empty text is fine
        // here, as substr accepts a start equal to the size.
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.text.substr(0, 80) << "\n gave: " << error;
        // Also fails when no error was raised, since errorOf then gives an empty string.
        EXPECT_TRUE(error.starts_with("level.json: ")) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
        // Messages quote the offending value, so their length must not grow with the input.
        EXPECT_LT(error.size(), 400u) << "a value is shown cut short: " << error;
    }
}

TEST(RecordedTouches, AFileThatCannotBeReadIsNamed) {
    hf::test::TempDir dir;
    const auto missing = dir.path() / "missing.json";
    const auto large = dir.path() / "large.json";
    const auto good = dir.path() / "good.json";
    // One byte over the limit. Each stream is a temporary that closes at the end of its statement,
    // so the files are complete on disk before load reads them.
    std::ofstream(large) << std::string(engine::kLargestRecordingFile + 1, ' ');
    std::ofstream(good) << R"({"solution": [{"at": 0.5, "down": [5, 6]}]})";

    const std::pair<std::filesystem::path, std::string> bad[] = {
        {missing, missing.string() + ": no such file"},
        {dir.path(), dir.path().string() + ": not a file"},
        {large, large.string() + ": " + std::to_string(engine::kLargestRecordingFile + 1) + " bytes, more than a recording's"},
    };
    for (const auto& [file, mentions] : bad) {
        try {
            TouchRecordings::load(file);
            ADD_FAILURE() << file << " was read";
        } catch (const RecordingError& e) {
            EXPECT_NE(std::string(e.what()).find(mentions), std::string::npos) << e.what();
        }
    }
    const auto touches = TouchRecordings::load(good).touches("solution", kFrame);
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].position, glm::vec2(5.f, 6.f));
}

// The replay, frame by frame: the primary button's state and the pointer after each frame.
class TouchReplayTest : public testing::Test {
protected:
    // The world is shared by the whole process, so it is reset before and after each test to keep
    // time and input from carrying over.
    TouchReplayTest() { engine::world().reset(1); }
    ~TouchReplayTest() override { engine::world().reset(); }

    engine::Input& input() { return engine::input(); }
    double now() const { return engine::Time::time(); }
    void frame() { engine::world().frame(float(kFrame)); }
};

TEST_F(TouchReplayTest, InjectsEachTouchOnceDueAndAtMostOneAFrame) {
    // Down and a move due together, then an up due long after.
    std::vector<RecordedTouch> touches = {{0.1, RecordedTouch::Kind::Down, {100.f, 200.f}},
                                          {0.1, RecordedTouch::Kind::Move, {300.f, 400.f}},
                                          {0.5, RecordedTouch::Kind::Up, {300.f, 400.f}}};
    engine::TouchReplay replay(touches, now());
    int downFrame = -1, moveFrame = -1, upFrame = -1;
    // Runs until the replay is finished and the up has been seen. The limit of 60 frames, one
    // second, ends the loop if either never happens.
    for (int f = 0; f < 60 && !(replay.finished() && upFrame >= 0); ++f) {
        // Taken before frame() moves the clock on: this is the time feed() decides by. Comparing
        // it with the recorded times directly relies on the clock starting at 0 after the reset.
        const double before = now();
        replay.feed(input(), now());
        frame();
        if (input().getMouseButtonDown(0)) {
            downFrame = f;
            // The small margin absorbs rounding in the summed frame times.
            EXPECT_GE(before + 1e-9, 0.1) << "not before its time";
            EXPECT_EQ(glm::vec2(input().mousePosition()), glm::vec2(100.f, 200.f));
        }
        // The pointer stays at this place afterwards, so only the first frame that shows it is
        // kept.
        if (glm::vec2(input().mousePosition()) == glm::vec2(300.f, 400.f) && moveFrame < 0) moveFrame = f;
        if (input().getMouseButtonUp(0)) {
            upFrame = f;
            EXPECT_GE(before + 1e-9, 0.5);
        }
    }
    EXPECT_EQ(downFrame, 6) << "0.1 s in, at 60 frames a second";
    // Both touches are due at 0.1, but the move is held back one frame, so the press is seen at
    // (100, 200) before the pointer leaves it.
    EXPECT_EQ(moveFrame, downFrame + 1) << "the move waits for the next frame";
    // 0.5 s at 60 frames a second is frame 30.
    EXPECT_EQ(upFrame, 30);
    EXPECT_TRUE(replay.finished());
}

TEST_F(TouchReplayTest, ScalesRecordedPositionsToTheScreenPlayedOn) {
    // Half of the 1080x1920 screen that recordings are made for, so the scale is 0.5 and (1080,
    // 480) must land at (540, 240).
    input().setScreenSize(540, 960);
    const glm::vec2 scale = engine::TouchReplay::scaleTo(input());
    EXPECT_EQ(scale, glm::vec2(0.5f));
    engine::TouchReplay replay({{0.0, RecordedTouch::Kind::Down, {1080.f, 480.f}}}, now(), scale);
    replay.feed(input(), now());
    frame();
    EXPECT_TRUE(input().getMouseButton(0));
    EXPECT_EQ(glm::vec2(input().mousePosition()), glm::vec2(540.f, 240.f));
}

} // namespace
