/*
 * Checks that save requests made during a frame are gathered per key and written when that frame
 * ends, each key once with its latest value. The tests act inside a running frame through
 * duringNextFrame, so checks in the callback see the state before the end of the frame and checks
 * after it see the result. SaveStore::load waits for queued writes and so also serves as a
 * barrier, while onDisk reads the file directly and proves that a write had already finished. The
 * world and the data directory are shared by the whole process, so the fixture resets both around
 * each test.
 */
#include "engine/storage/frame_saves.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/data_directory.h"
#include "engine/storage/file_writer.h"
#include "engine/storage/save_store.h"
#include "file_helpers.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::storage::FrameSaves;
using engine::storage::SaveStore;
namespace fs = std::filesystem;

// Runs `during` in its frame hook, once.
struct DuringFrame : engine::Behaviour {
    std::function<void()> during;
    void onFrame() override {
        // The member is emptied before the call runs, so later frames find null and do nothing,
        // and the callable lives on in the local until it returns.
        if (auto call = std::exchange(during, nullptr)) call();
    }
};

class FrameSavesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::world().reset();
        engine::storage::setDataDirectory(dir_.path() / "data");
    }
    void TearDown() override {
        // The world goes first, while the directory is still set: a FrameSaves writes what it
        // holds when it is destroyed, and that has to land in the temporary directory.
        engine::world().reset();
        engine::storage::setDataDirectory({});
    }
    // What the file of a key holds now, without waiting for queued writes as a load does.
    nlohmann::json onDisk(const char* key) const { return nlohmann::json::parse(hf::test::readText(fileOf(key))); }
    fs::path fileOf(const char* key) const { return dir_.path() / "data" / (std::string(key) + ".json"); }
    // Returns only after the frame has ended, so the call may capture the test's locals by
    // reference. A hook object from an earlier call stays in the world but is idle, since its
    // callable is spent.
    void duringNextFrame(std::function<void()> call) {
        engine::world().createObject("hook").addComponent<DuringFrame>().during = std::move(call);
        engine::world().frame(1.f / 60.f);
    }

    hf::test::TempDir dir_;
};

TEST_F(FrameSavesTest, SavesOfOneFrameLandOnceWithTheLatestValueByItsEnd) {
    // Starts empty, so the comparison with two false entries also fails if the hook never ran.
    std::vector<bool> onDiskDuringFrame;
    duringNextFrame([&] {
        auto& saves = engine::world().system<FrameSaves>();
        saves.request("user", 1);
        saves.request("other", "b");
        // Takes the place of the value 1 requested for the same key, so the load below must give
        // 2.
        saves.request("user", 2);
        onDiskDuringFrame = {fs::exists(fileOf("user")), fs::exists(fileOf("other"))};
        EXPECT_TRUE(saves.pending());
    });
    EXPECT_EQ(onDiskDuringFrame, (std::vector<bool>{false, false})) << "nothing written before the frame ends";
    EXPECT_EQ(SaveStore::load("user"), nlohmann::json(2));
    EXPECT_EQ(SaveStore::load("other"), nlohmann::json("b"));
    EXPECT_FALSE(engine::world().system<FrameSaves>().pending());
}

TEST_F(FrameSavesTest, NothingIsLeftPendingOutsideAFrameOrWhenTheSystemGoes) {
    auto& saves = engine::world().system<FrameSaves>();
    // With no frame running there is no frame end to wait for, so the request goes straight to the
    // store.
    saves.request("now", 5);
    EXPECT_EQ(SaveStore::load("now"), nlohmann::json(5)) << "outside a frame: written at once";

    // The optional lets the test end this object's life in the middle of a frame. It is not a
    // system of the world, so the write of "late" has to come from its destructor.
    std::optional<FrameSaves> standalone;
    duringNextFrame([&] {
        standalone.emplace();
        standalone->request("late", 6);
        standalone.reset(); // goes away mid-frame, as at quit
        EXPECT_EQ(SaveStore::load("late"), nlohmann::json(6));
    });
}

TEST_F(FrameSavesTest, AFailedSaveIsReportedAndDoesNotStopTheOthers) {
    // Starts true so that a hook that never ran fails the check below.
    bool flushed = true;
    duringNextFrame([&] {
        FrameSaves saves;
        // The refused key comes first, so a flush that stopped at the first failure would lose
        // "kept".
        saves.request("../escape", 1, "the record could not be saved");
        saves.request("kept", 2);
        flushed = saves.flush();
    });
    EXPECT_FALSE(flushed);
    EXPECT_EQ(SaveStore::load("kept"), nlohmann::json(2));
    EXPECT_EQ(hf::test::entriesOf(dir_.path() / "data"), std::set<std::string>{"kept.json"});
}

// The encoders of one test: which of them ran, how often and on which thread.
struct EncoderLog {
    // Atomic because the encoders run on the writer's thread while the test reads the counts on
    // its own.
    std::atomic<int> runs[3] = {0, 0, 0};
    // Can only change from true to false, so a single run on the main thread shows. It also stays
    // true when no encoder ran, which is why the counts are checked beside it.
    std::atomic<bool> offTheMainThread{true};
    // Taken at construction, so the log has to be created on the test's own thread.
    const std::thread::id mainThread = std::this_thread::get_id();

    // The encoder keeps a pointer to this log, so the log must outlive every request that may
    // still be queued; the loads in the tests wait for that.
    FrameSaves::Encoder encoderOf(int which, nlohmann::json value) {
        return [this, which, value] {
            runs[which] += 1;
            if (std::this_thread::get_id() == mainThread) offTheMainThread = false;
            return value;
        };
    }
};

TEST_F(FrameSavesTest, AnEncoderRunsOnceOnTheWritersThreadForTheLatestRequestOfItsKey) {
    EncoderLog encoders;
    std::atomic<bool> firstKeyWrittenBeforeSecondEncoded{false};
    const fs::path firstFile = fileOf("user");
    duringNextFrame([&] {
        auto& saves = engine::world().system<FrameSaves>();
        saves.request("user", encoders.encoderOf(0, {{"coin", 1}}));
        saves.request("other", [&, firstFile] {
            // "user" was requested first and keeps its place when its encoder is replaced later,
            // so user.json must exist by the time "other" is encoded.
            firstKeyWrittenBeforeSecondEncoded = fs::exists(firstFile);
            return nlohmann::json("b");
        });
        saves.request("user", encoders.encoderOf(1, {{"coin", 2}}));
        saves.request("user", encoders.encoderOf(2, {{"coin", 3}}));
        EXPECT_EQ(encoders.runs[2], 0) << "nothing is encoded before the frame ends";
    });
    EXPECT_EQ(SaveStore::load("user"), (nlohmann::json{{"coin", 3}})) << "a load after the frame reads the latest";
    EXPECT_EQ(SaveStore::load("other"), nlohmann::json("b"));
    EXPECT_EQ(encoders.runs[0] + encoders.runs[1], 0) << "replaced requests are never encoded";
    EXPECT_EQ(encoders.runs[2], 1);
    // Read before the requests below, which must be finished when request returns; the test makes
    // no claim about the thread that encodes those.
    EXPECT_TRUE(encoders.offTheMainThread);
    EXPECT_TRUE(firstKeyWrittenBeforeSecondEncoded) << "keys are written in the order of their first request";

    // Outside a frame, and when the system goes away, an encoded request is written at once.
    engine::world().system<FrameSaves>().request("now", encoders.encoderOf(0, 5));
    // A load would wait for the queue and hide a write that had not finished yet.
    EXPECT_EQ(onDisk("now"), nlohmann::json(5));
    duringNextFrame([&] {
        std::optional<FrameSaves> standalone(std::in_place);
        standalone->request("late", encoders.encoderOf(1, 6));
        standalone.reset();
        EXPECT_EQ(onDisk("late"), nlohmann::json(6));
    });
}

TEST_F(FrameSavesTest, AValueReplacesAnEncoderOfTheSameKeyAndTheOtherWayRound) {
    EncoderLog encoders;
    duringNextFrame([&] {
        auto& saves = engine::world().system<FrameSaves>();
        saves.request("a", encoders.encoderOf(0, "encoded"));
        saves.request("a", "value");
        saves.request("b", "value");
        saves.request("b", encoders.encoderOf(1, "encoded"));
    });
    EXPECT_EQ(SaveStore::load("a"), nlohmann::json("value"));
    EXPECT_EQ(SaveStore::load("b"), nlohmann::json("encoded"));
    EXPECT_EQ(encoders.runs[0], 0);
    EXPECT_EQ(encoders.runs[1], 1);
}

// The lines of a failed save, and whether the stored value was kept.
std::vector<std::string> texts(const std::vector<engine::log::Line>& lines) {
    std::vector<std::string> out;
    for (const auto& line : lines) {
        // Not a fatal check, so the text of a line with the wrong level is still collected for the
        // comparison.
        EXPECT_EQ(line.level, engine::log::Level::Error) << line.text;
        out.push_back(line.text);
    }
    return out;
}

TEST_F(FrameSavesTest, AnEncoderThatFailsGivesTheLinesOfAValueThatDoesNotEncode) {
    // The byte FF never occurs in valid UTF-8, so the JSON library throws when it writes this text
    // out.
    const std::string badText = "bad \xFF";
    const char* failureLine = "the record could not be saved";
    // Today's line for a value that does not encode, from the value path.
    std::vector<std::string> valueLines;
    {
        // Limited to this block so that these lines do not mix with those of the cases below.
        engine::log::Capture capture;
        engine::world().system<FrameSaves>().request("user", badText, failureLine);
        valueLines = texts(capture.lines());
    }
    ASSERT_EQ(valueLines.size(), 2u);
    EXPECT_NE(valueLines[0].find("\"user\""), std::string::npos) << valueLines[0];
    EXPECT_EQ(valueLines[1], failureLine);

    struct Case {
        const char* name;
        FrameSaves::Encoder encoder;
        // Empty means that the lines must equal those of the value path exactly.
        std::string what; // in the store's line
    };
    const std::vector<Case> cases = {
        {"a value that does not encode", [badText] { return nlohmann::json(badText); }, ""},
        {"a json exception", [] { return nlohmann::json::parse("{"); }, "parse error"},
        {"another exception", []() -> nlohmann::json { throw std::runtime_error("no record to encode"); },
         "no record to encode"},
        {"something not an exception", []() -> nlohmann::json { throw 42; }, "unknown type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case a known stored value, so that a failed encoder can be shown to leave it
        // alone.
        ASSERT_TRUE(SaveStore::save("user", "kept"));
        engine::log::Capture capture;
        bool flushed = false;
        duringNextFrame([&] {
            auto& saves = engine::world().system<FrameSaves>();
            saves.request("user", c.encoder, failureLine);
            saves.request("other", 1);
            flushed = saves.flush();
        });
        // The encoder's failure is logged from the writer's thread, so the captured lines are
        // complete only once the queue is empty.
        engine::storage::FileWriter::instance().waitUntilIdle();
        EXPECT_TRUE(flushed) << "an encoder's failure is not known at the flush";
        const std::vector<std::string> lines = texts(capture.lines());
        if (c.what.empty()) {
            EXPECT_EQ(lines, valueLines);
        } else {
            ASSERT_EQ(lines.size(), 2u);
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test.
            EXPECT_EQ(lines[0].rfind("storage: cannot encode the value for \"user\": ", 0), 0u) << lines[0];
            EXPECT_NE(lines[0].find(c.what), std::string::npos) << lines[0];
            EXPECT_EQ(lines[1], failureLine);
        }
        EXPECT_EQ(SaveStore::load("user"), nlohmann::json("kept"));
        EXPECT_EQ(SaveStore::load("other"), nlohmann::json(1)) << "the other saves go on";
        EXPECT_EQ(hf::test::entriesOf(dir_.path() / "data"), (std::set<std::string>{"other.json", "user.json"}));
    }

    engine::log::Capture capture;
    bool flushed = true;
    duringNextFrame([&] {
        FrameSaves saves;
        // The key can be judged without running the encoder, so unlike the cases above this
        // failure is already known to flush.
        saves.request("../escape", [] { return nlohmann::json(1); }, failureLine);
        flushed = saves.flush();
    });
    EXPECT_FALSE(flushed) << "a bad key is refused at the flush";
    const std::vector<std::string> lines = texts(capture.lines());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("invalid save key"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1], failureLine);
}

} // namespace
