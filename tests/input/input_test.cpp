// The input system's frame state and its event queue: each transition shows for exactly one
// frame, with the position it was injected with, and nothing queued is lost.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"

namespace {

using engine::Input;

class InputTest : public testing::Test {
protected:
    void SetUp() override { engine::world().reset(); }
    void TearDown() override { engine::world().reset(); }
    Input& in() { return engine::input(); }
    // Injecting an event only queues it, and the queue is applied when the world runs a frame. The
    // tests therefore inject first, call this, and then look at the state.
    void frame() { engine::world().runFrames(1); }
};

TEST_F(InputTest, DownHeldAndUpEachShowForTheirFrame) {
    in().injectPointerDown({100, 200});
    frame();
    EXPECT_TRUE(in().getMouseButtonDown(0));
    EXPECT_TRUE(in().getMouseButton(0));
    EXPECT_FALSE(in().getMouseButtonUp(0));
    EXPECT_EQ(in().touchCount(), 1);
    EXPECT_EQ(in().mousePosition(), glm::vec3(100, 200, 0));

    frame();
    // With no new event the down edge is gone after its one frame, while the button itself stays
    // held until an up is applied.
    EXPECT_FALSE(in().getMouseButtonDown(0));
    EXPECT_TRUE(in().getMouseButton(0));

    in().injectPointerUp({120, 210});
    frame();
    // In the release frame the up edge shows although the button already reads as not held and the
    // touch is no longer counted.
    EXPECT_TRUE(in().getMouseButtonUp(0));
    EXPECT_FALSE(in().getMouseButton(0));
    EXPECT_EQ(in().touchCount(), 0);
    EXPECT_EQ(in().mousePosition(), glm::vec3(120, 210, 0));

    frame();
    EXPECT_FALSE(in().getMouseButtonUp(0));
    EXPECT_EQ(in().mousePosition(), glm::vec3(120, 210, 0)) << "the pointer stays where it was last put";
}

TEST_F(InputTest, AFastTapQueuedBeforeOneFrameSpreadsOverTwoFrames) {
    in().injectPointerDown({10, 20});
    in().injectPointerMove({30, 40});
    in().injectPointerUp({50, 60});
    in().injectPointerMove({70, 80});

    // The queue holds down, move, up, move. A button transition ends the frame's share, so this
    // frame takes the down and leaves three events. If the up were applied as well, code that
    // polls getMouseButton once a frame would never see the press.
    frame();
    EXPECT_TRUE(in().getMouseButtonDown(0));
    EXPECT_EQ(in().mousePosition(), glm::vec3(10, 20, 0)) << "the down comes with its own position";
    EXPECT_EQ(in().pendingEvents(), 3u);

    // Takes the move to (30, 40), then the up at (50, 60), and stops there; the last move stays
    // queued for the third frame.
    frame();
    EXPECT_TRUE(in().getMouseButtonUp(0));
    EXPECT_FALSE(in().getMouseButton(0));
    EXPECT_EQ(in().mousePosition(), glm::vec3(50, 60, 0)) << "moves before the up apply first; the up is last";
    EXPECT_EQ(in().pendingEvents(), 1u);

    frame();
    EXPECT_FALSE(in().getMouseButtonUp(0));
    EXPECT_EQ(in().mousePosition(), glm::vec3(70, 80, 0));
    EXPECT_EQ(in().pendingEvents(), 0u);
}

// Moves have no edge that must stay visible for a frame, so they do not hold the queue back. The
// positions (1, 1) and (2, 2) are overwritten before anyone can read them.
TEST_F(InputTest, MovesAloneAllApplyInOneFrame) {
    in().injectPointerMove({1, 1});
    in().injectPointerMove({2, 2});
    in().injectPointerMove({3, 3});
    frame();
    EXPECT_EQ(in().mousePosition(), glm::vec3(3, 3, 0));
    EXPECT_EQ(in().pendingEvents(), 0u);
}

TEST_F(InputTest, ButtonsAreSeparateAndOnlyThePrimaryIsATouch) {
    in().injectPointerDown({5, 5}, Input::kRightButton);
    frame();
    EXPECT_TRUE(in().getMouseButtonDown(Input::kRightButton));
    EXPECT_FALSE(in().getMouseButtonDown(Input::kPrimaryButton));
    // The right button is down, yet the touch count stays 0, so code that reads touches does not
    // react to it.
    EXPECT_EQ(in().touchCount(), 0);

    in().injectPointerDown({5, 5}, Input::kPrimaryButton);
    frame();
    EXPECT_TRUE(in().getMouseButtonDown(Input::kPrimaryButton));
    EXPECT_TRUE(in().getMouseButton(Input::kRightButton));
    EXPECT_FALSE(in().getMouseButtonDown(Input::kRightButton));

    // The limit of one transition a frame is shared by the buttons, not kept for each. The right
    // button's up was queued first and shows first; the primary's follows a frame later.
    in().injectPointerUp({5, 5}, Input::kRightButton);
    in().injectPointerUp({5, 5}, Input::kPrimaryButton);
    frame();
    EXPECT_TRUE(in().getMouseButtonUp(Input::kRightButton));
    EXPECT_TRUE(in().getMouseButton(Input::kPrimaryButton)) << "the second transition waits a frame";
    frame();
    EXPECT_TRUE(in().getMouseButtonUp(Input::kPrimaryButton));
}

TEST_F(InputTest, ARepeatedDownOrAStrayUpOnlyMovesThePointer) {
    // The primary button is not held, so this up changes no button state, and the down queued
    // behind it is still reached in the same frame.
    in().injectPointerUp({7, 7});
    in().injectPointerDown({8, 8});
    frame();
    EXPECT_FALSE(in().getMouseButtonUp(0));
    EXPECT_TRUE(in().getMouseButtonDown(0)) << "the stray up took no frame of its own";

    // The button is already held, so this down makes no new edge. The up behind it becomes the
    // frame's one transition, and its position is the one that remains.
    in().injectPointerDown({9, 9});
    in().injectPointerUp({10, 10});
    frame();
    EXPECT_FALSE(in().getMouseButtonDown(0));
    EXPECT_TRUE(in().getMouseButtonUp(0));
    EXPECT_EQ(in().mousePosition(), glm::vec3(10, 10, 0));
}

TEST_F(InputTest, ABadButtonIsRefusedWithAnError) {
    // Created before the bad call, so that the error it logs is captured.
    engine::log::Capture log;
    in().injectPointerDown({1, 1}, 7);
    // Button 7 is refused when it is injected and never enters the queue, so no frame has to deal
    // with it.
    EXPECT_EQ(in().pendingEvents(), 0u);
    // Asking about a button number out of range answers false.
    EXPECT_FALSE(in().getMouseButton(-1));
    EXPECT_TRUE(log.contains("mouse button out of range: 7", engine::log::Level::Error));
}

TEST_F(InputTest, ScreenSizeDefaultsToPortraitAndRefusesNonPositiveSizes) {
    EXPECT_EQ(in().screenWidth(), 1080);
    EXPECT_EQ(in().screenHeight(), 1920);
    in().setScreenSize(540, 960);
    EXPECT_EQ(in().screenWidth(), 540);
    EXPECT_EQ(in().screenHeight(), 960);

    engine::log::Capture log;
    // A refused size changes nothing: the width stays at the 540 set before, and does not become 0
    // or fall back to the default of 1080.
    in().setScreenSize(0, 960);
    EXPECT_EQ(in().screenWidth(), 540);
    EXPECT_TRUE(log.contains("screen size must be positive", engine::log::Level::Error));
}

} // namespace

// A claimer in front of the game (the debug console) takes the presses that go down where it
// claims, and the game sees none of them; a press of the game's stays the game's wherever it goes.
TEST_F(InputTest, AClaimTakesPressesThatStartOverItAndLeavesTheOthersToTheGame) {
    // Claims the points with x below 100. In the steps that follow, x = 50 and x = 60 are
    // therefore over the claimer and x = 300 is over the game.
    in().setPointerClaim([](glm::vec2 p) { return p.x < 100; });
    // Runs one injection and one frame at a time, so each check sees the effect of a single event.
    auto step = [&](auto inject) {
        inject();
        frame();
    };

    step([&] { in().injectPointerDown({50, 50}); });
    EXPECT_TRUE(in().claimedButton(0));
    EXPECT_FALSE(in().getMouseButtonDown(0));
    EXPECT_FALSE(in().getMouseButton(0));
    // rawPosition follows the pointer whoever owns the press, while mousePosition moves only for
    // events that go to the game.
    EXPECT_EQ(in().rawPosition(), glm::vec2(50, 50));
    EXPECT_EQ(in().mousePosition(), glm::vec3(0, 0, 0)) << "the game's pointer did not move";
    step([&] { in().injectPointerMove({300, 300}); });
    EXPECT_EQ(in().rawPosition(), glm::vec2(300, 300));
    EXPECT_EQ(in().mousePosition(), glm::vec3(0, 0, 0)) << "moves during the claimed press stay the claimer's";
    // The release is at x = 300, outside the claimed area, and still goes to the claimer. The
    // owner is settled by where the press goes down and lasts until its up.
    step([&] { in().injectPointerUp({300, 300}); });
    EXPECT_FALSE(in().claimedButton(0));
    EXPECT_FALSE(in().getMouseButtonUp(0)) << "the game never saw that press";

    // No button is held now, so no press decides the owner and the pointer's own position does: x
    // = 60 is claimed.
    step([&] { in().injectPointerMove({60, 60}); });
    EXPECT_EQ(in().mousePosition(), glm::vec3(0, 0, 0)) << "hovering over the claimer does not move the game's pointer";

    step([&] { in().injectPointerDown({300, 300}); });
    EXPECT_TRUE(in().getMouseButtonDown(0));
    EXPECT_FALSE(in().claimedButton(0));
    // The reverse case: this press began at x = 300 and belongs to the game, so moving to x = 50
    // neither hands it over nor hides its release.
    step([&] { in().injectPointerMove({50, 50}); });
    EXPECT_EQ(in().mousePosition(), glm::vec3(50, 50, 0)) << "the game's press keeps the pointer over the claimer";
    step([&] { in().injectPointerUp({50, 50}); });
    EXPECT_TRUE(in().getMouseButtonUp(0));
    EXPECT_FALSE(in().claimedButton(0));

    // An empty function removes the claim. The point (50, 50), which was claimed at the start, now
    // gives the game a press.
    in().setPointerClaim({});
    step([&] { in().injectPointerDown({50, 50}); });
    EXPECT_TRUE(in().getMouseButtonDown(0)) << "without a claim every press is the game's";
}

TEST_F(InputTest, AKeyPressShowsInTheNextFrameOnly) {
    in().injectKeyDown(engine::Key::Backquote);
    // The key press is queued like a pointer event, so it must not show before a frame has run.
    EXPECT_FALSE(in().getKeyDown(engine::Key::Backquote));
    frame();
    EXPECT_TRUE(in().getKeyDown(engine::Key::Backquote));
    frame();
    EXPECT_FALSE(in().getKeyDown(engine::Key::Backquote));
}

namespace {

TEST_F(InputTest, PrimaryPointerIsOneTouchFromItsBeganToItsEndedFrame) {
    // Gathers the phases of the current touches, so that one comparison checks both how many there
    // are and what state each is in.
    auto phases = [&] {
        std::vector<engine::TouchPhase> out;
        for (const engine::Touch& t : in().touches()) out.push_back(t.phase);
        return out;
    };
    using P = engine::TouchPhase;
    EXPECT_TRUE(phases().empty());
    in().injectPointerDown({10, 10});
    frame();
    EXPECT_EQ(phases(), std::vector<P>{P::Began});
    frame();
    EXPECT_EQ(phases(), std::vector<P>{P::Stationary});
    in().injectPointerMove({30, 40});
    frame();
    EXPECT_EQ(phases(), std::vector<P>{P::Moved});
    EXPECT_EQ(in().touches()[0].position, glm::vec2(30, 40));
    // The phase depends on whether the position changed, not on whether a move event arrived, so
    // this one gives Stationary rather than Moved.
    in().injectPointerMove({30, 40}); // to where it already is
    frame();
    EXPECT_EQ(phases(), std::vector<P>{P::Stationary});
    // The up also changes the position, from (30, 40) to (50, 60), but the phase is Ended and not
    // Moved: the release takes precedence.
    in().injectPointerUp({50, 60});
    frame();
    EXPECT_EQ(phases(), std::vector<P>{P::Ended}); // counted in its last frame, unlike touchCount
    EXPECT_EQ(in().touchCount(), 0);
    // The touch leaves the list one frame after Ended, so code that walks touches() gets one frame
    // in which to see the release.
    frame();
    EXPECT_TRUE(phases().empty());
    in().injectPointerDown({0, 0}, Input::kRightButton);
    frame();
    EXPECT_TRUE(phases().empty()); // only the primary button is a finger
}

} // namespace
