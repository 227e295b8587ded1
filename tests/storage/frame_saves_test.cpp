#include "engine/storage/frame_saves.h"

#include "engine/core/world.h"
#include "engine/storage/data_directory.h"
#include "engine/storage/save_store.h"
#include "file_helpers.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

using engine::storage::FrameSaves;
using engine::storage::SaveStore;
namespace fs = std::filesystem;

// Runs `during` in its frame hook, once.
struct DuringFrame : engine::Behaviour {
    std::function<void()> during;
    void onFrame() override {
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
        engine::world().reset();
        engine::storage::setDataDirectory({});
    }
    fs::path fileOf(const char* key) const { return dir_.path() / "data" / (std::string(key) + ".json"); }
    void duringNextFrame(std::function<void()> call) {
        engine::world().createObject("hook").addComponent<DuringFrame>().during = std::move(call);
        engine::world().frame(1.f / 60.f);
    }

    hf::test::TempDir dir_;
};

TEST_F(FrameSavesTest, SavesOfOneFrameLandOnceWithTheLatestValueByItsEnd) {
    std::vector<bool> onDiskDuringFrame;
    duringNextFrame([&] {
        auto& saves = engine::world().system<FrameSaves>();
        saves.request("user", 1);
        saves.request("other", "b");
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
    saves.request("now", 5);
    EXPECT_EQ(SaveStore::load("now"), nlohmann::json(5)) << "outside a frame: written at once";

    std::optional<FrameSaves> standalone;
    duringNextFrame([&] {
        standalone.emplace();
        standalone->request("late", 6);
        standalone.reset(); // goes away mid-frame, as at quit
        EXPECT_EQ(SaveStore::load("late"), nlohmann::json(6));
    });
}

TEST_F(FrameSavesTest, AFailedSaveIsReportedAndDoesNotStopTheOthers) {
    bool flushed = true;
    duringNextFrame([&] {
        FrameSaves saves;
        saves.request("../escape", 1, "the record could not be saved");
        saves.request("kept", 2);
        flushed = saves.flush();
    });
    EXPECT_FALSE(flushed);
    EXPECT_EQ(SaveStore::load("kept"), nlohmann::json(2));
    EXPECT_EQ(hf::test::entriesOf(dir_.path() / "data"), std::set<std::string>{"kept.json"});
}

} // namespace
