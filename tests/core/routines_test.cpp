/*
 * Checks coroutines that wait for frames or seconds of game time on behalf of a behaviour.
 * startRoutine runs a routine up to its first wait, and later frames resume it until it ends or
 * its owner is deactivated or destroyed. Calls by operation name after a delay are checked too. A
 * counter raised through a captured reference shows whether and how often the end was reached.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

struct Runner : Behaviour {
    int invoked = 0;
    void Ping() { ++invoked; }
};

// The function is taken by value, so the coroutine keeps its own copy while it waits. Variables it
// captures by reference must still exist when it runs.
Routine afterSeconds(float seconds, std::function<void()> fn) {
    co_await WaitSeconds{seconds};
    fn();
}

// With 0 frames the loop never waits, so the function runs before startRoutine returns.
Routine afterFrames(int frames, std::function<void()> fn) {
    for (int i = 0; i < frames; ++i) co_await WaitFrame{};
    fn();
}

class Routines : public ::testing::Test {
protected:
    void SetUp() override { world().reset(); }
    Runner& runner() {
        SceneObject& o = world().createObject("runner");
        return o.addComponent<Runner>();
    }
};

} // namespace

// Makes Ping reachable by its name, which invoke() needs.
HF_OPERATIONS(Runner, Ping)

TEST_F(Routines, FrameDelaysRunOnTheRightFrame) {
    Runner& r = runner();
    int ranZero = 0, ranThree = 0;
    r.startRoutine(afterFrames(0, [&] { ++ranZero; }));
    EXPECT_EQ(ranZero, 1) << "a delay of 0 frames runs inside the call";

    r.startRoutine(afterFrames(3, [&] { ++ranThree; }));
    world().runFrames(2);
    EXPECT_EQ(ranThree, 0);
    world().runFrames(1);
    EXPECT_EQ(ranThree, 1) << "runs on the third frame after";
    // More frames must not run a finished routine again.
    world().runFrames(5);
    EXPECT_EQ(ranThree, 1);
}

TEST_F(Routines, SecondDelaysWaitGameTimeAndNeverRunInsideTheCall) {
    Runner& r = runner();
    int ran = 0;
    // Even a wait of 0 s suspends, unlike a wait of 0 frames, and resumes in the next frame.
    r.startRoutine(afterSeconds(0.f, [&] { ++ran; }));
    EXPECT_EQ(ran, 0);
    world().runFrames(1);
    EXPECT_EQ(ran, 1);

    r.startRoutine(afterSeconds(0.5f, [&] { ++ran; }));
    r.startRoutine(afterSeconds(0.5f, [&] { ++ran; }));
    // 29 frames are about 0.483 s, just short of 0.5 s. Both routines come due on the thirtieth,
    // taking the count from 1 to 3.
    world().runFrames(29);
    EXPECT_EQ(ran, 1);
    world().runFrames(1); // 30 frames of 1/60 s
    EXPECT_EQ(ran, 3);

    Time::setTimeScale(0.5f);
    r.startRoutine(afterSeconds(0.5f, [&] { ++ran; }));
    // At half speed 0.5 s of game time takes 60 frames, so 59 are one too few.
    world().runFrames(59);
    EXPECT_EQ(ran, 3) << "game time runs at half speed";
    world().runFrames(1);
    EXPECT_EQ(ran, 4);
}

TEST_F(Routines, DroppedWhenTheOwnerIsDeactivatedOrDestroyed) {
    struct Case {
        const char* name;
        std::function<void(SceneObject&)> act;
    };
    const Case cases[] = {
        {"deactivated", [](SceneObject& o) { o.setActive(false); }},
        {"deactivated and shown again", [](SceneObject& o) { o.setActive(false); o.setActive(true); }},
        {"parent deactivated", [](SceneObject& o) { o.transform().parent()->sceneObject().setActive(false); }},
        {"destroyed", [](SceneObject& o) { world().destroy(o); }},
    };
    for (const Case& c : cases) {
        // Each case starts in an empty world, so routines from the last one cannot add to the
        // pending count.
        world().reset();
        SceneObject& parent = world().createObject("parent");
        SceneObject& o = world().createObject("o", &parent.transform());
        Runner& r = o.addComponent<Runner>();
        int ran = 0;
        r.startRoutine(afterSeconds(0.1f, [&] { ++ran; }));
        r.startRoutine(afterFrames(2, [&] { ++ran; }));
        // After one frame both routines are still waiting: one has had 1/60 s of its 0.1 s, the
        // other one of its two frames.
        world().runFrames(1);
        c.act(o);
        // Long enough for both to have run had they survived. The pending count then shows they
        // were dropped and are not merely asleep, even when the object is shown again.
        world().runSeconds(1.0);
        EXPECT_EQ(ran, 0) << c.name;
        EXPECT_EQ(world().pendingRoutines(), 0u) << c.name;
    }
}

TEST_F(Routines, StartingOnAnInactiveObjectIsAnError) {
    Runner& r = runner();
    r.sceneObject().setActive(false);
    log::Capture capture;
    int ran = 0;
    // This routine has no wait and would finish inside the call, so a count of 0 shows that its
    // body was never entered.
    r.startRoutine(afterFrames(0, [&] { ++ran; }));
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(capture.contains("inactive", log::Level::Error));
}

TEST_F(Routines, InvokeByOperationNameAfterDelay) {
    Runner& r = runner();
    r.invoke("Ping", 1.f);
    // The checks at 0.9 s and 1.1 s lie on either side of the 1 s delay.
    world().runSeconds(0.9);
    EXPECT_EQ(r.invoked, 0);
    world().runSeconds(0.2);
    EXPECT_EQ(r.invoked, 1);

    log::Capture capture;
    r.invoke("NoSuchOperation", 0.f);
    // The frame lets the 0 s delay run out before the log is searched for the unknown name.
    world().runFrames(1);
    EXPECT_TRUE(capture.contains("NoSuchOperation", log::Level::Error));
}
