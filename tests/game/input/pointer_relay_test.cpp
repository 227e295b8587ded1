// The pointer relay: each of the canvas's eight pointer events on its object reaches the
// matching callback, with the event's data.
#include <gmock/gmock.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/input/pointer_relay.h"
#include "input_fixture.h"

namespace gameinput {
namespace {

using game::Event_OnPointerEvent;
using testing::ElementsAre;

// Drives a relay component with injected pointer input and checks which callbacks fire, in what
// order and at what position. The fixture's listen() turns each callback into a line of text in
// events, so a whole gesture compares as one list. Input takes effect through frame(), so the
// tests inject first and then run frames.
class PointerRelayTest : public InputTest {
protected:
    void listen(game::PointerCallback& callback, const char* name) {
        callback.add([this, name](const engine::PointerEventData& e) {
            char text[64];
            // %g drops trailing zeros, so 60.0 prints as "60" and the expected strings stay short.
            std::snprintf(text, sizeof text, "%s %g,%g", name, double(e.position.x), double(e.position.y));
            events.push_back(text);
        });
    }
    std::vector<std::string> events;
};

TEST_F(PointerRelayTest, EveryPointerEventReachesItsOwnCallback) {
    auto& canvas = makeCanvas();
    // Canvas units 100..300 on both axes: screen pixels 50..150.
    auto& target = makeRect(canvas, "Target", {200, 200}, {200, 200}).sceneObject();
    target.addComponent<engine::Image>();
    Event_OnPointerEvent& relay = Event_OnPointerEvent::Add(target);
    ASSERT_EQ(&Event_OnPointerEvent::Add(target), &relay); // one relay per object
    listen(relay.OnPointerDownEvent, "down");
    listen(relay.OnPointerEventUpEvent, "up");
    listen(relay.OnPointerEnterEvent, "enter");
    listen(relay.OnPointerEventExitEvent, "exit");
    listen(relay.OnBeginDragEvent, "beginDrag");
    listen(relay.OnPointerClickEvent, "click");
    listen(relay.OnDragEvent, "drag");
    listen(relay.OnEndDragEvent, "endDrag");

    in().injectPointerMove({60, 60});
    frame();
    in().injectPointerDown({60, 60});
    frame();
    in().injectPointerMove({60, 90});
    frame();
    in().injectPointerUp({60, 90});
    frame();
    in().injectPointerDown({70, 70});
    frame();
    in().injectPointerUp({70, 70});
    frame();
    // 300,300 lies outside the 50..150 square, so this move yields the exit.
    in().injectPointerMove({300, 300});
    frame();

    // The first press moves from 60,60 to 60,90 before its release, so it counts as a drag and
    // gives no click. The second is released where it began and does click, after its up.
    EXPECT_THAT(events, ElementsAre("enter 60,60", "down 60,60", "beginDrag 60,90", "drag 60,90", "endDrag 60,90",
                                    "up 60,90", "down 70,70", "up 70,70", "click 70,70", "exit 300,300"));
}

TEST_F(PointerRelayTest, AnEmptyCallbackIsSkipped) {
    auto& canvas = makeCanvas();
    auto& target = makeArea(canvas, "Target");
    Event_OnPointerEvent& relay = Event_OnPointerEvent::Add(target);
    listen(relay.OnPointerClickEvent, "click");

    // Press and release arrive without a frame between them. Only the click has a listener, so the
    // other callbacks run empty.
    in().injectPointerDown({70, 70});
    in().injectPointerUp({70, 70});
    frame(2);
    EXPECT_THAT(events, ElementsAre("click 70,70"));
}

} // namespace
} // namespace gameinput
