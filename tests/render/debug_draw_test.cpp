// Immediate-mode requests wait for the renderer; headless they never pile up.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render_scene/debug_draw.h"

namespace {

// Checks how long debug lines and labels stay queued. Both tests queue requests between calls to
// world().frame(), then either take them or let further frames pass. SetUp drains the queue, so
// the counts start from zero.
class DebugDraw : public testing::Test {
protected:
    void SetUp() override {
        engine::world().reset();
        engine::render::takeRequests();
    }
    void TearDown() override { engine::world().reset(); }
};

TEST_F(DebugDraw, RequestsWaitUntilTakenAndAreTakenOnce) {
    engine::world().frame(1.f / 60);
    engine::render::debugLine({0, 0, 0}, {1, 1, 1}, {1, 0, 0, 1});
    engine::render::screenLine({0, 0}, {10, 10}, {0, 1, 0, 1});
    engine::render::screenLabel({480, 0}, {200, 200}, "60", {0, 0, 0, 1}, 40);
    engine::world().frame(1.f / 60); // asked between frames: still there for this frame's picture
    const auto taken = engine::render::takeRequests();
    ASSERT_EQ(taken.lines.size(), 2u);
    EXPECT_FALSE(taken.lines[0].screen);
    EXPECT_TRUE(taken.lines[1].screen);
    ASSERT_EQ(taken.labels.size(), 1u);
    EXPECT_EQ(taken.labels[0].text, "60");
    EXPECT_TRUE(engine::render::pendingRequests().lines.empty());
    EXPECT_TRUE(engine::render::pendingRequests().labels.empty());
}

TEST_F(DebugDraw, HeadlessOnlyTheLastTwoFramesAreKept) {
    for (int i = 0; i < 1000; ++i) {
        engine::world().frame(1.f / 60);
        engine::render::screenLine({0, 0}, {1, 1}, {0, 1, 0, 1});
        engine::render::screenLabel({0, 0}, {10, 10}, "x", {1, 1, 1, 1}, 12);
    }
    // A request survives one further frame but not two. Those from i = 998 and 999 have seen one
    // frame and none, while the one from i = 997 has seen two and is gone.
    EXPECT_EQ(engine::render::pendingRequests().lines.size(), 2u);
    // Two frames without new requests age out the remaining pair, labels as well as lines.
    engine::world().frame(1.f / 60);
    engine::world().frame(1.f / 60);
    EXPECT_TRUE(engine::render::pendingRequests().lines.empty());
    EXPECT_TRUE(engine::render::pendingRequests().labels.empty());
}

} // namespace
