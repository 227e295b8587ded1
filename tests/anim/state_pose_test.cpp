/*
 * Checks that a StatePose turns and shifts its object while an Animator further up the hierarchy
 * is in the named state, and puts it back when that state is left. The tests change state with
 * Animator::play and then run a frame, since the pose is looked at after the world has updated.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/animator.h"
#include "engine/anim/state_pose.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

class StatePoseTest : public ::testing::Test {
protected:
    void SetUp() override { world().reset(); }
    void TearDown() override { world().reset(); }
};

// A quaternion and its negation are the same rotation, hence the absolute value. The limit lets
// through a difference of about half a degree.
bool sameRotation(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 1.f - 1e-5f; }

TEST_F(StatePoseTest, PosesItsObjectWhileTheAnimatorAboveIsInItsStateAndGoesBackAfter) {
    SceneObject& creature = world().createObject("creature");
    Animator& animator = creature.addComponent<Animator>();
    animator.defaultState = "Idle";
    SceneObject& model = world().createObject("model", &creature.transform());
    model.transform().localPosition = glm::vec3(1.f, 2.f, 3.f);
    StatePose& pose = model.addComponent<StatePose>();
    pose.state = "Death";
    pose.euler = glm::vec3(0.f, 0.f, 90.f);
    pose.shift = glm::vec3(0.f, 0.5f, 0.f);

    world().runFrames(2);
    EXPECT_EQ(model.transform().localPosition, glm::vec3(1.f, 2.f, 3.f)) << "still in the default state";
    animator.play("Death");
    world().runFrames(1);
    EXPECT_TRUE(sameRotation(model.transform().localRotation, quatFromEuler(glm::vec3(0.f, 0.f, 90.f))));
    EXPECT_EQ(model.transform().localPosition, glm::vec3(1.f, 2.5f, 3.f));
    // A shift added anew in each frame would have reached 2.5 + 3 * 0.5 = 4 by now.
    world().runFrames(3);
    EXPECT_EQ(model.transform().localPosition, glm::vec3(1.f, 2.5f, 3.f)) << "the shift is applied once";
    animator.play("Idle");
    world().runFrames(1);
    EXPECT_TRUE(sameRotation(model.transform().localRotation, glm::quat(1.f, 0.f, 0.f, 0.f)));
    EXPECT_EQ(model.transform().localPosition, glm::vec3(1.f, 2.f, 3.f));
}

TEST_F(StatePoseTest, WithoutAnAnimatorAboveItNothingMoves) {
    SceneObject& model = world().createObject("model");
    StatePose& pose = model.addComponent<StatePose>();
    pose.state = "";
    // Nonzero on all axes, so a shift applied by mistake would show in the position.
    pose.shift = glm::vec3(1.f);
    world().runFrames(2);
    EXPECT_EQ(model.transform().localPosition, glm::vec3(0.f));
}

} // namespace
