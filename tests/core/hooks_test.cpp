/*
 * Pins down the order in which the world calls a behaviour's hooks. Recorder writes a line to the
 * shared list for each hook, and the tests add, hide, show and destroy objects, run frames of
 * chosen length, and compare the list. Creation and enabling run at once on an active object,
 * starting waits for the next frame, and destruction waits for the end of a frame unless it is
 * asked for immediately.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"

using namespace engine;

namespace {

// Shared by all recorders, so its order also shows how the hooks of different objects interleave.
std::vector<std::string> calls;

struct Recorder : Behaviour {
    std::string tag;
    // The tag is set in the constructor because onCreate may run before addComponent returns.
    explicit Recorder(std::string t) : tag(std::move(t)) {}
    void onCreate() override { calls.push_back(tag + ":create"); }
    void onEnable() override { calls.push_back(tag + ":enable"); }
    void onStart() override { calls.push_back(tag + ":start"); }
    void onPhysicsStep() override { calls.push_back(tag + ":step"); }
    void onFrame() override { calls.push_back(tag + ":frame"); }
    void onLateFrame() override { calls.push_back(tag + ":late"); }
    void onDisable() override { calls.push_back(tag + ":disable"); }
    void onDestroy() override { calls.push_back(tag + ":destroy"); }
};

class Hooks : public ::testing::Test {
protected:
    // The reset comes first: it can destroy objects left by the last test, and their hooks would
    // write to the list after it was cleared.
    void SetUp() override {
        world().reset();
        calls.clear();
    }
};

} // namespace

TEST_F(Hooks, RunInTheDocumentedOrderOverALifetime) {
    SceneObject& o = world().createObject("o");
    o.addComponent<Recorder>("a");
    EXPECT_EQ(calls, (std::vector<std::string>{"a:create", "a:enable"})) << "adding runs creation at once";
    calls.clear();

    world().frame(0.02f); // exactly one fixed step
    EXPECT_EQ(calls, (std::vector<std::string>{"a:start", "a:step", "a:frame", "a:late"}));
    calls.clear();

    o.setActive(false);
    // The frame run while the object is hidden adds nothing between disable and enable.
    world().frame(0.02f);
    o.setActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:disable", "a:enable"}));
    calls.clear();

    world().destroy(o);
    EXPECT_TRUE(calls.empty()) << "destruction waits for the end of the frame";
    // A frame of 0 s runs no fixed step, yet the object still gets its last frame hooks before it
    // goes. Start is missing too, as it does not run again after the object was hidden and shown.
    world().frame(0.f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:frame", "a:late", "a:disable", "a:destroy"}));
}

TEST_F(Hooks, InactiveObjectDefersCreationUntilFirstShown) {
    SceneObject& o = world().createObject("o");
    // Hidden before the behaviour is added; otherwise creation would run inside addComponent.
    o.setActive(false);
    o.addComponent<Recorder>("a");
    world().frame(0.02f);
    EXPECT_TRUE(calls.empty());
    o.setActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:create", "a:enable"}));
}

TEST_F(Hooks, DestroyHookRunsOnlyForCreatedBehaviours) {
    SceneObject& o = world().createObject("o");
    o.setActive(false);
    o.addComponent<Recorder>("never-shown");
    world().destroyImmediate(o);
    // Creation never ran, so there is nothing for the destroy hook to match.
    EXPECT_TRUE(calls.empty());
}

TEST_F(Hooks, ConstructionScopeDelaysCreationUntilTheTreeIsBuilt) {
    {
        ConstructionScope scope;
        SceneObject& parent = world().createObject("p");
        parent.addComponent<Recorder>("p");
        SceneObject& child = world().createObject("c", &parent.transform());
        child.addComponent<Recorder>("c");
        EXPECT_TRUE(calls.empty());
    }
    // Each behaviour is created and enabled before the next one, parent before child. Without the
    // scope, the parent's hooks would run before the child exists.
    EXPECT_EQ(calls, (std::vector<std::string>{"p:create", "p:enable", "c:create", "c:enable"}));
}

TEST_F(Hooks, FixedStepsFollowGameTimeAndTimeScale) {
    SceneObject& o = world().createObject("o");
    o.addComponent<Recorder>("a");
    world().runFrames(1); // start
    calls.clear();
    world().runSeconds(1.0); // 60 frames of 1/60 s: 50 steps of 0.02 s
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "a:step"), 50);
    calls.clear();
    // Stopped game time brings no fixed steps, but frames go on and still call onFrame 60 times.
    Time::setTimeScale(0.f);
    world().runSeconds(1.0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "a:step"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "a:frame"), 60);
}

TEST_F(Hooks, DisabledBehaviourGetsNoFrameHooks) {
    SceneObject& o = world().createObject("o");
    auto& r = o.addComponent<Recorder>("a");
    // Gets the start hook out of the way, so the frame after disabling could show only frame
    // hooks.
    world().frame(0.f);
    r.setEnabled(false);
    calls.clear();
    world().frame(0.f);
    EXPECT_TRUE(calls.empty());
    r.setEnabled(true);
    // Enabling reports at once, with no frame in between, and does not create the behaviour again.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:enable"}));
}
