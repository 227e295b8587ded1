#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "tests/anim/no_references.h"

using namespace engine;
using hf::test::NoReferences;
using When = AnimatorTransition::When;

namespace {

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override { world().reset(); }
    // Nothing is left for the world's own teardown at exit.
    void TearDown() override { world().reset(); }

    Animator& makeAnimator(std::string defaultState = "Idle") {
        Animator& a = world().createObject("model").addComponent<Animator>();
        a.defaultState = std::move(defaultState);
        return a;
    }
};

} // namespace

TEST_F(AnimatorTest, ParametersReadBackAndUnknownOnesReadAsUnset) {
    Animator& a = makeAnimator();
    EXPECT_FALSE(a.getBool("dead"));
    EXPECT_EQ(a.getFloat("speed"), 0.f);

    a.setBool("dead", true);
    a.setFloat("speed", 2.5f);
    a.setBool("walk", false);
    EXPECT_TRUE(a.getBool("dead"));
    EXPECT_FALSE(a.getBool("walk"));
    EXPECT_EQ(a.getFloat("speed"), 2.5f);
    EXPECT_FALSE(a.getBool("speed")) << "a float does not answer for a bool of the same name";

    a.setBool("dead", false);
    EXPECT_FALSE(a.getBool("dead"));
}

TEST_F(AnimatorTest, ParametersAndStatesWorkWhileSwitchedOff) {
    // A killer sets the dead flag on an animator that may already be switched off.
    Animator& a = makeAnimator();
    a.setEnabled(false);
    a.setBool("dead", true);
    a.play("Death");
    world().runFrames(2);
    EXPECT_TRUE(a.getBool("dead"));
    EXPECT_EQ(a.currentState(), "Death");
}

TEST_F(AnimatorTest, CurrentStateIsTheDefaultUntilAStateIsPlayed) {
    Animator& a = makeAnimator("Idle");
    EXPECT_EQ(a.currentState(), "Idle");
    a.defaultState = "Rest"; // scene data may set it after construction
    EXPECT_EQ(a.currentState(), "Rest");
    a.play("Open");
    EXPECT_EQ(a.currentState(), "Open");
    a.play("Open");
    EXPECT_EQ(a.currentState(), "Open");
    world().runFrames(3);
    EXPECT_EQ(a.currentState(), "Open") << "without transitions a state stays";
}

TEST_F(AnimatorTest, TriggerStaysSetUntilConsumedOrReset) {
    Animator& a = makeAnimator();
    a.setTrigger("fire");
    world().runFrames(3);
    EXPECT_TRUE(a.isTriggerSet("fire")) << "no transition waits for it, so it stays";
    EXPECT_TRUE(a.consumeTrigger("fire"));
    EXPECT_FALSE(a.consumeTrigger("fire"));
    EXPECT_FALSE(a.isTriggerSet("fire"));

    a.setTrigger("press");
    a.setTrigger("press");
    a.resetTrigger("press");
    EXPECT_FALSE(a.isTriggerSet("press")) << "setting twice is still one trigger";
    a.resetTrigger("never-set");
}

TEST_F(AnimatorTest, TriggerTransitionFiresOnceAndConsumesTheTrigger) {
    Animator& a = makeAnimator("Idle");
    a.transitions = {{"Idle", "Fire", "fire", When::Trigger}, {"Fire", "Idle", "fire", When::Trigger}};
    a.setTrigger("fire");
    EXPECT_EQ(a.currentState(), "Idle") << "transitions are taken in the frame loop";
    world().runFrames(1);
    EXPECT_EQ(a.currentState(), "Fire");
    EXPECT_FALSE(a.isTriggerSet("fire"));
    world().runFrames(2);
    EXPECT_EQ(a.currentState(), "Fire") << "the consumed trigger does not also lead back";
}

TEST_F(AnimatorTest, TriggerWaitsWhileNoTransitionLeavesTheCurrentState) {
    Animator& a = makeAnimator("Idle");
    a.transitions = {{"Walk", "Attack", "attack", When::Trigger}};
    a.setTrigger("attack");
    world().runFrames(2);
    EXPECT_EQ(a.currentState(), "Idle");
    EXPECT_TRUE(a.isTriggerSet("attack"));
    a.play("Walk");
    world().runFrames(1);
    EXPECT_EQ(a.currentState(), "Attack");
    EXPECT_FALSE(a.isTriggerSet("attack"));
}

struct BoolCase {
    const char* name;
    AnimatorTransition transition;
    bool walk;
    const char* expected;
};

class AnimatorBoolTransition : public AnimatorTest, public ::testing::WithParamInterface<BoolCase> {};

TEST_P(AnimatorBoolTransition, FollowsTheFlag) {
    const BoolCase& c = GetParam();
    Animator& a = makeAnimator("Idle");
    a.transitions = {c.transition};
    a.setBool("walk", c.walk);
    world().runFrames(1);
    EXPECT_EQ(a.currentState(), c.expected);
    EXPECT_EQ(a.getBool("walk"), c.walk) << "a bool is not consumed";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorBoolTransition,
    ::testing::Values(BoolCase{"OnWhenTrue", {"Idle", "Walk", "walk", When::True}, true, "Walk"},
                      BoolCase{"StaysWhenTrueIsNotMet", {"Idle", "Walk", "walk", When::True}, false, "Idle"},
                      BoolCase{"OnWhenFalse", {"Idle", "Stand", "walk", When::False}, false, "Stand"},
                      BoolCase{"StaysWhenFalseIsNotMet", {"Idle", "Stand", "walk", When::False}, true, "Idle"},
                      BoolCase{"OtherSourceStateIgnored", {"Run", "Walk", "walk", When::True}, true, "Idle"},
                      BoolCase{"FromAnyState", {"", "Walk", "walk", When::True}, true, "Walk"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, AtMostOneTransitionPerFrameInTableOrder) {
    Animator& a = makeAnimator("Idle");
    a.transitions = {{"Idle", "Walk", "walk", When::True},
                     {"Idle", "Fall", "walk", When::True},
                     {"Walk", "Run", "walk", When::True}};
    a.setBool("walk", true);
    world().runFrames(1);
    EXPECT_EQ(a.currentState(), "Walk") << "the first row that holds wins";
    world().runFrames(1);
    EXPECT_EQ(a.currentState(), "Run");
}

TEST_F(AnimatorTest, AnyStateRowDoesNotReenterItsTarget) {
    Animator& a = makeAnimator("Idle");
    a.transitions = {{"", "Dead", "dead", When::True}, {"Dead", "Idle", "revive", When::Trigger}};
    a.setBool("dead", true);
    a.setTrigger("revive");
    world().runFrames(1);
    EXPECT_EQ(a.currentState(), "Dead");
    world().runFrames(1);
    EXPECT_EQ(a.currentState(), "Idle") << "the any-state row did not hold the state back";
    world().runFrames(1);
    EXPECT_EQ(a.currentState(), "Dead");
}

TEST_F(AnimatorTest, SwitchedOffAnimatorTakesNoTransition) {
    Animator& a = makeAnimator("Idle");
    a.transitions = {{"Idle", "Fire", "fire", When::Trigger}};
    a.setEnabled(false);
    a.setTrigger("fire");
    world().runFrames(2);
    EXPECT_EQ(a.currentState(), "Idle");
    EXPECT_TRUE(a.isTriggerSet("fire"));
    a.setEnabled(true);
    world().runFrames(1);
    EXPECT_EQ(a.currentState(), "Fire");
}

TEST_F(AnimatorTest, SceneDataSetsDefaultStateAndTransitions) {
    const ComponentType* type = TypeRegistry::find("Animator");
    ASSERT_NE(type, nullptr) << "Animator is registered for scene data";
    Animator& a = makeAnimator("");
    NoReferences context;
    type->field("defaultState")->read(a, "Closed", context);
    type->field("transitions")
        ->read(a,
               nlohmann::json::parse(R"([{"from": "Closed", "to": "Open", "parameter": "open", "when": "trigger"},
                                         {"to": "Closed", "parameter": "open", "when": "false"},
                                         {"from": "Open", "to": "Shut", "parameter": "shut"}])"),
               context);
    ASSERT_EQ(a.transitions.size(), 3u);
    EXPECT_EQ(a.transitions[1].from, "") << "no source means any state";
    EXPECT_EQ(a.transitions[1].when, When::False);
    EXPECT_EQ(a.transitions[2].when, When::True) << "\"when\" defaults to true";

    a.setTrigger("open");
    world().runFrames(1);
    EXPECT_EQ(a.currentState(), "Open");
}

TEST_F(AnimatorTest, SceneDataRefusesAMalformedTransition) {
    const ComponentType* type = TypeRegistry::find("Animator");
    ASSERT_NE(type, nullptr);
    Animator& a = makeAnimator();
    NoReferences context;
    const auto* field = type->field("transitions");
    EXPECT_ANY_THROW(field->read(a, nlohmann::json::parse(R"([{"to": "X", "parameter": "p", "when": "maybe"}])"),
                                 context));
    EXPECT_ANY_THROW(field->read(a, nlohmann::json::parse(R"([{"to": "X"}])"), context)) << "no parameter";
    EXPECT_ANY_THROW(field->read(a, nlohmann::json::parse(R"(["X"])"), context));
    EXPECT_TRUE(a.transitions.empty()) << "a refused table leaves the field as it was";
}
