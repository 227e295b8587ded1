// The frame counter in the game scene, driven by the frame loop's real time as a fake clock:
// each frame is handed its real duration.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/render_scene/debug_draw.h"
#include "engine/camera/screen.h"
#include "game/texts.h"
#include "tests/game/harness/game_harness.h"

using hf::test::GameHarness;

namespace {

// The counter's label drawn in the last frame.
const engine::render::ScreenLabel* Label() {
    const engine::render::ScreenLabel* found = nullptr;
    for (const auto& label : engine::render::pendingRequests().labels)
        if (label.frame == engine::Time::frameCount() && label.fontSize == 40) found = &label;
    return found;
}

int Shown() {
    const engine::render::ScreenLabel* label = Label();
    return label ? std::stoi(label->text) : -1;
}

// Runs `count` frames of `seconds` real time each and gives the number shown after each.
std::vector<int> RunFrames(int count, float seconds) {
    std::vector<int> shown;
    for (int i = 0; i < count; ++i) {
        engine::world().frame(seconds);
        shown.push_back(Shown());
    }
    return shown;
}

class GameFpsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game_.find(std::string(game::texts::kFrameCounterName)));
        // Line the frames up on the counter's half-second windows.
        while (engine::Time::realtimeSinceStartup() + 1e-6 < 0.25) engine::world().frame(1.f / 60.f);
    }
    GameHarness game_{1, true};
};

TEST_F(GameFpsTest, DrawsItsNumberBlackAtSizeFortyInTheTopRightCorner) {
    RunFrames(60, 1.f / 60.f);
    const engine::render::ScreenLabel* label = Label();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->topLeft, glm::vec2(float(engine::Screen::width()) - 60.f, 0.f));
    EXPECT_EQ(label->size, glm::vec2(200.f, 200.f));
    EXPECT_EQ(label->colour, glm::vec4(0, 0, 0, 1));
    EXPECT_EQ(label->text, "60");
}

TEST_F(GameFpsTest, ShowsSixtyAtASteadySixtyFramesPerSecondAndThirtyAtThirty) {
    std::vector<int> shown = RunFrames(120, 1.f / 60.f);
    EXPECT_EQ(shown.back(), 60);
    for (std::size_t i = 60; i < shown.size(); ++i) EXPECT_EQ(shown[i], 60) << "frame " << i;
    shown = RunFrames(60, 1.f / 30.f);
    EXPECT_EQ(shown.back(), 30);
}

// After a stall longer than a window the windows that ended during it close one per frame, each
// with the few frames counted since the last, until they have caught up with real time.
TEST_F(GameFpsTest, AfterAStallEachFrameClosesALateWindowWithALowNumberUntilCaughtUp) {
    RunFrames(60, 1.f / 60.f); // real time 1.25 s: the window that ends at 1.5 s has 15 frames
    ASSERT_EQ(Shown(), 60);
    engine::world().frame(2.0f); // a two-second stall, to 3.25 s
    EXPECT_EQ(Shown(), 32) << "the stalled frame closes the window that ended at 1.5 s: 16 frames";
    EXPECT_EQ(RunFrames(3, 1.f / 60.f), (std::vector<int>{2, 2, 2})) << "one late window per frame, of one frame each";
    const std::vector<int> after = RunFrames(60, 1.f / 60.f);
    for (int shown : after) EXPECT_LE(shown, 60);
    EXPECT_EQ(after.back(), 60) << "caught up";
}

} // namespace
