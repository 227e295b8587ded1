/*
 * Checks which points a TrailRenderer keeps as its object moves: one per frame while emitting,
 * each dropped once older than the trail's time. Mover shifts the object by one unit a frame, so a
 * point's x tells which frame recorded it.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/anim/trail_renderer.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

// Moves its object one unit along x in every frame hook, before the trail records.
struct Mover final : Behaviour {
    void onFrame() override { transform().localPosition.x += 1.f; }
};

class TrailRendererTest : public ::testing::Test {
protected:
    void SetUp() override { world().reset(); }
    // Nothing is left for the world's own teardown at exit.
    void TearDown() override { world().reset(); }

    TrailRenderer& makeTrail(float time) {
        SceneObject& o = world().createObject("knife");
        o.addComponent<Mover>();
        TrailRenderer& t = o.addComponent<TrailRenderer>();
        t.time = time;
        return t;
    }
};

} // namespace

TEST_F(TrailRendererTest, RecordsWhereTheObjectMovedToEachFrame) {
    TrailRenderer& t = makeTrail(5.f);
    world().runFrames(3);
    ASSERT_EQ(t.points().size(), 3u);
    // Points run from oldest to newest. The first is at 1, not 0, because the trail records after
    // the move.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(t.points()[std::size_t(i)].position, glm::vec3(float(i + 1), 0.f, 0.f));
}

TEST_F(TrailRendererTest, DropsPointsOlderThanItsTime) {
    TrailRenderer& t = makeTrail(0.1f);
    world().runFrames(30);
    const double now = Time::time();
    ASSERT_FALSE(t.points().empty());
    for (const auto& point : t.points()) EXPECT_LE(now - point.timeStamp, 0.1 + 1e-9);
    // At 60 frames a second, 0.1 s spans six frames: points aged 0 to 5 frames are surely kept,
    // and the seventh is right on the limit, where rounding decides.
    EXPECT_GE(t.points().size(), 6u);
    EXPECT_LE(t.points().size(), 7u);
    EXPECT_EQ(t.points().back().position.x, 30.f) << "the newest point is where the object is";

    // Shorter than a frame, so points recorded under the longer time go too.
    t.time = 0.001f; // as a touch ends
    world().runFrames(1);
    EXPECT_EQ(t.points().size(), 1u) << "only the point of this frame is left";
}

TEST_F(TrailRendererTest, NotEmittingAddsNoPointsAndLetsOldOnesGo) {
    TrailRenderer& t = makeTrail(0.2f);
    world().runFrames(5);
    t.emitting = false;
    world().runFrames(1);
    // The oldest point is 5/60 = 0.083 s old, still under 0.2.
    EXPECT_EQ(t.points().size(), 5u);
    world().runSeconds(0.3);
    EXPECT_TRUE(t.points().empty());
}

TEST_F(TrailRendererTest, SwitchingTheObjectOffAndClearEmptyTheTrail) {
    TrailRenderer& t = makeTrail(1.f);
    world().runFrames(5);
    t.sceneObject().setActive(false);
    EXPECT_TRUE(t.points().empty());
    // Moved while off; the one frame after switching on adds Mover's step, giving 101.
    t.transform().localPosition = {100.f, 0.f, 0.f};
    t.sceneObject().setActive(true);
    world().runFrames(1);
    ASSERT_EQ(t.points().size(), 1u);
    EXPECT_EQ(t.points().front().position.x, 101.f) << "no streak back to where it was";

    world().runFrames(3);
    t.clear();
    EXPECT_TRUE(t.points().empty());
}
