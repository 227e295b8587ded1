// The mouse-driven knife (it follows the primary button onto knife surfaces and rests at its
// last hit) and the plank holder's rope counter.
#include <gtest/gtest.h>

#include "engine/anim/trail_renderer.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/colliders.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_texts.h"
#include "engine/camera/screen.h"
#include "engine/tween/tween_system.h"
#include "game/level/plank.h"
#include "game/level/knife.h"
#include "game/level/plank_ropes.h"
#include "game/texts.h"
#include "tests/game/harness/fresh_state.h"
#include "tests/support/vector_expect.h"

namespace {

using engine::SceneObject;

// SetUp registers this index under the knife layer's name; the test surfaces are then placed on it
// by number.
constexpr int kKnifeLayer = 8;
// Where the knife sits before it has hit anything. The transform and lastHitPoint are both
// compared with it, so they have to start out equal.
constexpr glm::vec3 kRest{16, 10, 0};
constexpr glm::vec2 kCentre{540, 960}; // straight ahead of the camera
constexpr glm::vec2 kAside{540, 1700}; // well above a small surface at the centre

// The world owns the objects; knife and trail are plain pointers into it, valid from SetUp until
// the reset in TearDown.
class MouseKnifeTest : public testing::Test {
protected:
    void SetUp() override {
        hf::test::resetGlobalState();
        // Fixes a frame at 0.02 s, which the trail test counts on: frames(4) is 0.08 s.
        engine::Time::setTargetFrameRate(50);
        // The pointer positions are pixels, so the screen size must be fixed for them to fall on
        // the same world points in each run.
        engine::Screen::setSize(engine::Screen::kHeadlessWidth, engine::Screen::kHeadlessHeight);
        engine::world().system<engine::PhysicsWorld>();
        engine::world().system<engine::tween::TweenSystem>();
        engine::input();
        engine::Layers::setName(kKnifeLayer, std::string(game::texts::kKnifeLayer));
        SceneObject& camera = engine::world().createObject("Main Camera");
        camera.tag = engine::render_texts::kMainCameraTag;
        camera.transform().setPosition({0, 0, -35});
        camera.addComponent<engine::Camera>();

        SceneObject& knifeObject = engine::world().createObject("MouseKnife");
        knife = &knifeObject.addComponent<game::Cut>();
        SceneObject& trailObject = engine::world().createObject("Trail", &knifeObject.transform());
        trail = &trailObject.addComponent<engine::TrailRenderer>();
        // Links the trail to the knife by hand. The tests judge its visibility by the active flag
        // of the trail's own object.
        knife->dao = trail;
    }
    void TearDown() override { hf::test::resetGlobalState(); }

    // A 4 x 4 box facing the camera at the centre, its front face at z = -0.5.
    static SceneObject& surface(int layer, std::string tag) {
        SceneObject& o = engine::world().createObject("Surface");
        o.layer = layer;
        o.tag = std::move(tag);
        o.addComponent<engine::BoxCollider>().size = {4, 4, 1};
        // No physics step has run since the collider was added, so its pose is pushed into the
        // physics world here, ready for the first frame's pointer ray.
        engine::world().system<engine::PhysicsWorld>().syncTransforms();
        return o;
    }
    // Expected knife position for a pixel: the camera ray is cut with the plane z = -0.5. From an
    // origin at z = -35 with direction.z = 1 the distance along the ray is 34.5. The result is
    // meaningful while the pixel lies over the box; the box's edges are not checked.
    static glm::vec3 frontFaceUnder(glm::vec2 pixel) {
        const engine::Ray ray = engine::Camera::main()->screenPointToRay({pixel, 0});
        return ray.point((-0.5f - ray.origin.z) / ray.direction.z);
    }
    static void frames(int n) { engine::world().runFrames(n); }
    glm::vec3 at() const { return knife->transform().position(); }
    bool trailShown() const { return trail->sceneObject().activeSelf(); }

    game::Cut* knife = nullptr;
    engine::TrailRenderer* trail = nullptr;
};

// There is no surface in this world, so three held frames must leave both the transform and the
// stored hit at the default.
TEST_F(MouseKnifeTest, HeldOverEmptySpaceBeforeAnyHitTheKnifeRestsAtItsDefault) {
    engine::input().injectPointerDown(kCentre);
    frames(3);
    EXPECT_VEC3_NEAR(at(), kRest);
    EXPECT_VEC3_NEAR(knife->lastHitPoint, kRest);
}

TEST_F(MouseKnifeTest, ItFollowsTheHeldButtonOntoTheSurfaceAndKeepsItsLastHitElsewhere) {
    surface(kKnifeLayer, std::string(game::texts::kKnifeSurfaceTag));
    engine::input().injectPointerDown(kCentre);
    frames(1);
    EXPECT_VEC3_NEAR(at(), frontFaceUnder(kCentre));
    // A small shift that stays on the 4 x 4 box yet gives a clearly different point on its face.
    const glm::vec2 nearby = kCentre + glm::vec2(40, 40);
    engine::input().injectPointerMove(nearby);
    frames(1);
    EXPECT_VEC3_NEAR(at(), frontFaceUnder(nearby));

    engine::input().injectPointerMove(kAside); // off the surface: the knife stays
    frames(2);
    EXPECT_VEC3_NEAR(at(), frontFaceUnder(nearby));
    // The stored hit is the last point on the surface, not a point under the current pointer.
    EXPECT_VEC3_NEAR(knife->lastHitPoint, frontFaceUnder(nearby));

    engine::input().injectPointerUp(kAside);
    // The pointer is back over the surface, so a knife that ignored the button state would jump to
    // the centre here.
    engine::input().injectPointerMove(kCentre); // not held: it does not follow
    frames(3);
    EXPECT_VEC3_NEAR(at(), frontFaceUnder(nearby));
}

// Each case meets one of the two conditions and misses the other, so neither the tag nor the layer
// is enough by itself.
struct SurfaceCase {
    const char* name;
    int layer;
    bool tagged;
};

class KnifeSurfaceKindTest : public MouseKnifeTest, public testing::WithParamInterface<SurfaceCase> {};

TEST_P(KnifeSurfaceKindTest, OnlyATaggedSurfaceOnTheKnifeLayerCounts) {
    surface(GetParam().layer, GetParam().tagged ? std::string(game::texts::kKnifeSurfaceTag) : "Untagged");
    engine::input().injectPointerDown(kCentre);
    frames(1);
    // A counted hit would have moved the knife to the box's front face within this one frame, as
    // in the test above.
    EXPECT_VEC3_NEAR(at(), kRest);
}

INSTANTIATE_TEST_SUITE_P(Surfaces, KnifeSurfaceKindTest,
                         testing::Values(SurfaceCase{"UntaggedOnTheKnifeLayer", kKnifeLayer, false},
                                         SurfaceCase{"TaggedOnAnotherLayer", 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MouseKnifeTest, TheTrailHidesWhileTheKnifeJumpsToAPressAndWhenReleased) {
    // An arbitrary value, different from both lengths the knife sets, so the 0.2 below must have
    // been written by the press.
    trail->time = 5.f;
    engine::input().injectPointerDown(kCentre);
    frames(1);
    EXPECT_FLOAT_EQ(trail->time, 0.2f);
    EXPECT_FALSE(trailShown());
    frames(4); // 0.08 s
    EXPECT_FALSE(trailShown());
    // Six frames after the press frame make 0.12 s, past the 0.1 s for which the trail stays
    // hidden.
    frames(2); // past 0.1 s
    EXPECT_TRUE(trailShown());

    engine::input().injectPointerUp(kCentre);
    frames(1);
    // Release cuts the trail's time to almost nothing as well as hiding it, and both happen within
    // one frame.
    EXPECT_FLOAT_EQ(trail->time, 0.001f);
    EXPECT_FALSE(trailShown());
}

// ---------------------------------------------------------------- the plank holder

class PlankHolderTest : public testing::Test {
protected:
    void SetUp() override {
        hf::test::resetGlobalState();
        SceneObject& holderObject = engine::world().createObject("Holder");
        holder = &holderObject.addComponent<game::CutEnd>();
        // The plank is a child of the holder and no field links the two, so the hierarchy is what
        // leads isCut to it.
        SceneObject& plankObject = engine::world().createObject("Plank", &holderObject.transform());
        plank = &plankObject.addComponent<game::ban>();
    }
    void TearDown() override { hf::test::resetGlobalState(); }

    game::CutEnd* holder = nullptr;
    game::ban* plank = nullptr;
};

// The count goes 3, 2, 1 and then stays at 1: a cut made at 1 turns the plank instead of
// subtracting. That is why a stopped plank can be set turning again by a further cut. No frame is
// run, so the effect of isCut is immediate.
TEST_F(PlankHolderTest, TheLastRopesCutTurnsThePlankEachTimeItComes) {
    holder->RopeHoldCount = 3;
    holder->isCut();
    holder->isCut();
    EXPECT_EQ(holder->RopeHoldCount, 1);
    EXPECT_FALSE(plank->isZhuan);
    holder->isCut();
    EXPECT_TRUE(plank->isZhuan);
    EXPECT_EQ(holder->RopeHoldCount, 1);
    plank->isZhuan = false; // stopped by a plank stop
    holder->isCut();
    EXPECT_TRUE(plank->isZhuan);
}

TEST_F(PlankHolderTest, WithNoRopeLeftNothingHappens) {
    // Zero is a separate case from one: the call neither turns the plank nor takes the count below
    // zero.
    holder->RopeHoldCount = 0;
    holder->isCut();
    EXPECT_EQ(holder->RopeHoldCount, 0);
    EXPECT_FALSE(plank->isZhuan);
}

TEST_F(PlankHolderTest, SceneWiringCanCallItByName) {
    holder->RopeHoldCount = 2;
    // The return value says the name was found; the drop from 2 to 1 shows that the operation
    // itself ran.
    EXPECT_TRUE(engine::callOperation(*holder, "isCut"));
    EXPECT_EQ(holder->RopeHoldCount, 1);
}

} // namespace
