// Pointer events from injected input: which object gets them, in what order, with which
// positions.
#include <gmock/gmock.h>

#include "event_recorder.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PointerEventsTest : public UiTest {
protected:
    // Without an explicit type the object also handles drags; record<TapRecorder> leaves them out.
    // Recorders made here share the fixture's one list, so the order between objects can be
    // checked too.
    template <class R = Recorder>
    R& record(engine::SceneObject& object, const std::string& label) {
        auto& r = object.addComponent<R>();
        r.events = &events;
        r.label = label;
        return r;
    }
    std::vector<std::string> events;
};

TEST_F(PointerEventsTest, DownDragAndUpArriveInOrderWithScreenPositions) {
    auto& canvas = makeCanvas();
    auto& panel = makePanel(canvas, "Panel", {0, 0}, {1080, 1920});
    auto& r = record(panel, "P");

    // One frame follows each injected event, so each step is handled before the next one is
    // queued.
    in().injectPointerDown({100, 100});
    frame();
    in().injectPointerMove({105, 100}); // below the drag threshold
    frame();
    in().injectPointerMove({130, 100});
    frame();
    in().injectPointerMove({160, 120});
    frame();
    in().injectPointerUp({160, 120});
    frame();

    // There is no click at the end: the press had turned into a drag.
    EXPECT_THAT(events, ElementsAre("P enter 100,100", "P down 100,100", "P beginDrag 130,100", "P drag 130,100",
                                    "P drag 160,120", "P endDrag 160,120", "P up 160,120"));
    ASSERT_EQ(r.drags.size(), 2u);
    EXPECT_EQ(r.drags[0].pressPosition, glm::vec2(100, 100));
    // Measured from the last pointer position, not from the press: 130 - 105 = 25, although the
    // move to 105 caused no event of its own. pressPosition stays at (100, 100) throughout.
    EXPECT_EQ(r.drags[0].delta, glm::vec2(25, 0));
    EXPECT_TRUE(r.drags[0].dragging);
    EXPECT_EQ(r.drags[1].delta, glm::vec2(30, 20));
}

TEST_F(PointerEventsTest, ATapGivesDownUpAndClickAndSmallMovesDoNotStartADrag) {
    struct Case {
        float move;
        bool drags;
    };
    // The threshold of 10 pixels belongs to the drag: 9.9 still ends in a click, exactly 10 does
    // not.
    for (const Case c : {Case{0.f, false}, Case{9.9f, false}, Case{10.f, true}}) {
        SCOPED_TRACE(c.move);
        // The panel of the previous case has to go, and the reset takes the event system with it,
        // so that is made again before any input. The list belongs to the fixture and needs its
        // own clearing.
        engine::world().reset();
        engine::world().system<engine::EventSystem>();
        events.clear();
        auto& canvas = makeCanvas();
        record(makePanel(canvas, "Panel", {0, 0}, {500, 500}), "P");

        in().injectPointerDown({100, 100});
        in().injectPointerUp({100 + c.move, 100});
        frame(2);
        if (c.drags)
            EXPECT_THAT(events, ElementsAre("P enter 100,100", "P down 100,100", "P beginDrag 110,100", "P drag 110,100",
                                            "P endDrag 110,100", "P up 110,100"));
        else
            EXPECT_EQ(events.back(), describe("P", "click", {100 + c.move, 100}));
    }
}

TEST_F(PointerEventsTest, EventsGoToTheNearestHandlerUpTheParents) {
    auto& canvas = makeCanvas();
    auto& outer = makePanel(canvas, "Outer", {0, 0}, {600, 600});
    auto& middle = makePanel(outer, "Middle", {100, 100}, {300, 300});
    // On the screen this covers 150 to 250 in both directions, since the offsets add up. The press
    // at (200, 200) therefore hits it, and the search for a handler has to climb.
    makePanel(middle, "Inner", {50, 50}, {100, 100}); // no handler of its own
    record(outer, "O");
    // A recorder without drag handlers, so that down and drag find different objects. With the
    // default type the middle panel would take the drag as well.
    record<TapRecorder>(middle, "M");

    in().injectPointerDown({200, 200});
    frame();
    // 60 pixels is past the threshold and leaves Inner but not Middle, which reaches to 400, so no
    // exit is expected.
    in().injectPointerMove({260, 200});
    frame();
    in().injectPointerUp({260, 200});
    frame();

    // Down, up and click stop at the middle panel; the drag passes it by for the outer one,
    // which has a drag handler. Enter reaches every object the pointer came into.
    EXPECT_THAT(events, ElementsAre("M enter 200,200", "O enter 200,200", "M down 200,200", "O beginDrag 260,200",
                                    "O drag 260,200", "O endDrag 260,200", "M up 260,200"));
}

TEST_F(PointerEventsTest, ReleasingOverAnotherObjectEndsThePressWithoutAClick) {
    auto& canvas = makeCanvas();
    record<TapRecorder>(makePanel(canvas, "A", {0, 0}, {100, 100}), "A");
    record<TapRecorder>(makePanel(canvas, "B", {200, 0}, {100, 100}), "B");

    in().injectPointerDown({50, 50});
    in().injectPointerUp({250, 50});
    frame(2);

    // The release is at B, yet the up goes to A, where the press began, and it comes after the
    // exit and enter. TapRecorder takes no drags, so the click is missing because of the other
    // object and not because of the distance.
    EXPECT_THAT(events, ElementsAre("A enter 50,50", "A down 50,50", "A exit 250,50", "B enter 250,50", "A up 250,50"));
}

TEST_F(PointerEventsTest, EnterAndExitFollowThePointerInAndOutOfNestedObjects) {
    auto& canvas = makeCanvas();
    auto& parent = makePanel(canvas, "Parent", {0, 0}, {400, 400});
    auto& child = makePanel(parent, "Child", {100, 100}, {100, 100});
    record<TapRecorder>(parent, "P");
    record<TapRecorder>(child, "C");

    // The points lie in the child, in the parent alone, in the child again and outside both. The
    // parent counts as entered while the pointer is over its child, so it gets one enter and, at
    // the last point, one exit, after that of the child.
    for (glm::vec2 p : {glm::vec2(150, 150), glm::vec2(300, 300), glm::vec2(150, 150), glm::vec2(900, 900)}) {
        in().injectPointerMove(p);
        frame();
    }
    EXPECT_THAT(events, ElementsAre("C enter 150,150", "P enter 150,150", "C exit 300,300", "C enter 150,150",
                                    "C exit 900,900", "P exit 900,900"));
}

TEST_F(PointerEventsTest, OtherButtonsCarryTheirButtonAndDisabledHandlersGetNothing) {
    auto& canvas = makeCanvas();
    auto& panel = makePanel(canvas, "Panel", {0, 0}, {500, 500});
    // Both recorders sit on the same object, so a line from Off would appear beside those from On
    // if switching it off had no effect.
    auto& on = record<TapRecorder>(panel, "On");
    auto& off = record<TapRecorder>(panel, "Off");
    off.setEnabled(false);

    tap({10, 10}, engine::Input::kRightButton);
    EXPECT_THAT(events, ElementsAre("On enter 10,10", "On down 10,10", "On up 10,10", "On click 10,10"));
    // The recorded text does not contain the button, so it is read from the stored event.
    EXPECT_EQ(on.last.button, engine::Input::kRightButton);
}

TEST_F(PointerEventsTest, NothingUnderThePointerGetsNoEvents) {
    auto& canvas = makeCanvas();
    record(makePanel(canvas, "Panel", {0, 0}, {100, 100}), "P");
    tap({500, 500});
    // The press lands on nothing, so moving over the panel brings an enter but no drag, and the
    // release there gives neither up nor click.
    in().injectPointerDown({500, 500});
    in().injectPointerMove({50, 50}); // a drag that started outside does not move in
    in().injectPointerUp({50, 50});
    frame(2);
    EXPECT_THAT(events, ElementsAre("P enter 50,50"));
}

TEST_F(PointerEventsTest, AHandlerThatHidesItsObjectOnDownGetsNoUp) {
    struct Hider final : public TapRecorder {
        void onPointerDown(const engine::PointerEventData& e) override {
            // Noted before the object hides itself, so that the down is on record. No exit is
            // expected for the hidden object either.
            note("down", e);
            sceneObject().setActive(false);
        }
    };
    auto& canvas = makeCanvas();
    record<Hider>(makePanel(canvas, "Panel", {0, 0}, {100, 100}), "H");
    tap({50, 50});
    EXPECT_THAT(events, ElementsAre("H enter 50,50", "H down 50,50"));
    EXPECT_EQ(engine::world().system<engine::EventSystem>().objectUnderPointer(), nullptr);
}

TEST_F(PointerEventsTest, AStillPointerMeetsWhatAppearsUnderItWithItsNextMoveOrPress) {
    auto& canvas = makeCanvas();
    auto& panel = makePanel(canvas, "Panel", {0, 0}, {100, 100});
    record(panel, "P");
    // Hidden before the pointer arrives, so the move to (50, 50) finds nothing there.
    panel.setActive(false);
    in().injectPointerMove({50, 50});
    frame();
    panel.setActive(true);
    frame(2);
    EXPECT_THAT(events, IsEmpty()) << "a still pointer is not tested again";
    // The press is at the unchanged position. It looks again for what lies there, so the enter
    // comes before the down.
    in().injectPointerDown({50, 50});
    frame();
    EXPECT_THAT(events, ElementsAre("P enter 50,50", "P down 50,50")) << "a press tests it";

    panel.setActive(false);
    frame();
    in().injectPointerUp({50, 50});
    // The panel was hidden while pressed. Once the pointer moves, the event system must no longer
    // hold on to it.
    in().injectPointerMove({60, 50});
    frame();
    EXPECT_EQ(engine::world().system<engine::EventSystem>().objectUnderPointer(), nullptr);
}

} // namespace
} // namespace uitest
