/*
 * Checks how an Animator turns a blend parameter into movement: first the pure blendRootMotion
 * function, then the whole path from setFloat through the world's frames to the object's
 * transform. In each frame the animator blends its clips by the parameter's value, works out the
 * root, and either moves its own object or, if an enabled RootMotionReceiver sits on it, calls
 * that instead. The last test reads the clip list from JSON through the type registry.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/anim/animator.h"
#include "engine/anim/root_motion.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "tests/anim/no_references.h"

using namespace engine;
using hf::test::NoReferences;

namespace {

// A stand clip at 0 and a walk clip at 1 that walks 1.5 units a second and turns 90 degrees a
// second.
std::vector<RootMotionClip> standAndWalk() {
    // The walk clip stands first, out of threshold order, so the tests using this list also show
    // that the blend does not depend on the order of the clips.
    return {{1.f, {0.f, 0.f, 1.5f}, 90.f}, {0.f, {0.f, 0.f, 0.f}, 0.f}};
}

// Reads the root from inside the hook, so a test can tell whether the animator had computed it
// before calling.
struct Receiver final : Behaviour, RootMotionReceiver {
    int calls = 0;
    glm::vec3 seenRoot{0.f};
    void onAnimatorMove() override {
        ++calls;
        seenRoot = sceneObject().getComponent<Animator>()->rootPosition();
    }
};

class RootMotionTest : public ::testing::Test {
protected:
    void SetUp() override { world().reset(); }
    void TearDown() override { world().reset(); }

    Animator& walker(glm::vec3 yawDegrees = {0.f, 0.f, 0.f}) {
        SceneObject& o = world().createObject("walker");
        o.transform().setEulerAngles(yawDegrees);
        Animator& a = o.addComponent<Animator>();
        a.rootMotionParameter = "Locomotion";
        a.rootMotionClips = standAndWalk();
        return a;
    }
};

} // namespace

TEST(RootMotionBlend, InterpolatesBetweenClipsAndHoldsTheEnds) {
    const auto clips = standAndWalk();
    struct Case {
        float value, speed, turn;
    };
    // Values outside the thresholds are held at the nearest clip, not extrapolated: 3 still gives
    // 1.5 and 90. Halfway, 0.5 gives 0.5 * 1.5 = 0.75 and 0.5 * 90 = 45.
    for (const Case c : {Case{-1.f, 0.f, 0.f}, Case{0.f, 0.f, 0.f}, Case{0.5f, 0.75f, 45.f}, Case{1.f, 1.5f, 90.f},
                         Case{3.f, 1.5f, 90.f}}) {
        const RootMotionClip m = blendRootMotion(clips, c.value);
        EXPECT_FLOAT_EQ(m.velocity.z, c.speed) << "value " << c.value;
        EXPECT_FLOAT_EQ(m.turnRate, c.turn) << "value " << c.value;
    }
    EXPECT_EQ(blendRootMotion({}, 1.f).velocity, glm::vec3(0.f)) << "no clips, no motion";
}

TEST_F(RootMotionTest, MovesItsObjectAlongItsForwardWhenNoComponentTakesOver) {
    Animator& a = walker({0.f, 90.f, 0.f}); // facing +x
    a.setFloat("Locomotion", 0.5f);
    // Same walk without its turn; at 45 degrees a second the path would curve away from the x
    // axis. Clip velocity is in the object's own space, so its z shows up as world x here. One
    // frame covers 0.75 / 60 = 0.0125, within the 0.02 allowed below.
    a.rootMotionClips = {{0.f, {}, 0.f}, {1.f, {0.f, 0.f, 1.5f}, 0.f}};
    world().runFrames(60);
    const glm::vec3 p = a.transform().position();
    EXPECT_NEAR(p.x, 0.75f, 0.02f) << "half the walk for a second";
    EXPECT_NEAR(p.z, 0.f, 1e-3f);
    EXPECT_NEAR(a.velocity().x, 0.75f, 1e-4f);

    a.applyRootMotion = false;
    world().runFrames(10);
    EXPECT_NEAR(a.transform().position().x, p.x, 1e-5f) << "root motion off: the object stays";
}

TEST_F(RootMotionTest, TurnsByTheClipsTurnRate) {
    Animator& a = walker();
    a.setFloat("Locomotion", 1.f);
    world().runFrames(60);
    // One frame turns 1.5 degrees, more than the tolerance, so a single missed or extra frame
    // fails.
    EXPECT_NEAR(a.transform().eulerAngles().y, 90.f, 1.f);
}

TEST_F(RootMotionTest, AReceiverGetsTheRootMotionInsteadOfTheObject) {
    Animator& a = walker();
    Receiver& r = a.sceneObject().addComponent<Receiver>();
    a.setFloat("Locomotion", 1.f);
    world().runFrames(3);
    EXPECT_EQ(r.calls, 3);
    EXPECT_EQ(a.transform().position(), glm::vec3(0.f)) << "the receiver decides what moves";
    EXPECT_GT(r.seenRoot.z, 0.f) << "the root was computed before the hook ran";

    r.setEnabled(false);
    world().runFrames(1);
    EXPECT_EQ(r.calls, 3) << "a switched-off receiver is not called";
    EXPECT_GT(a.transform().position().z, 0.f) << "and the animator moves the object again";
}

TEST_F(RootMotionTest, SceneDataReadsClipsAndRefusesBadOnes) {
    const ComponentType* type = TypeRegistry::find("Animator");
    ASSERT_NE(type, nullptr);
    Animator& a = walker();
    NoReferences context;
    const auto* clips = type->field("rootMotionClips");
    // The first clip gives only a threshold, so velocity and turnRate may be left out.
    clips->read(a, nlohmann::json::parse(R"([{"threshold": 0}, {"threshold": 1, "velocity": [0, 0, 2], "turnRate": 30}])"),
                context);
    ASSERT_EQ(a.rootMotionClips.size(), 2u);
    EXPECT_EQ(a.rootMotionClips[1].velocity, glm::vec3(0.f, 0.f, 2.f));
    EXPECT_EQ(a.rootMotionClips[1].turnRate, 30.f);

    // In turn: no threshold, a velocity of two numbers, a threshold that is text, one too large
    // for a float, and an entry that is not an object. Each has to throw before the field is
    // assigned, or the size check after the loop would fail.
    for (const char* bad : {R"([{"velocity": [0, 0, 1]}])", R"([{"threshold": 0, "velocity": [0, 1]}])",
                            R"([{"threshold": "fast"}])", R"([{"threshold": 1e300}])", R"([3])"})
        EXPECT_ANY_THROW(clips->read(a, nlohmann::json::parse(bad), context)) << bad;
    EXPECT_EQ(a.rootMotionClips.size(), 2u) << "a refused list leaves the field as it was";
}
