#pragma once
// The pointer event system: each frame, in the input phase right after the input system, it
// finds the topmost canvas object under the pointer (see draw_list.h) and delivers pointer
// events to it (see pointer_events.h for who receives them).
//
// Per frame, after the input system applied its queue (moves first, then at most one button
// transition at the final position):
//   1. when the pointer moved or a button went down or up: the hit test, then enter and exit,
//      when the object under the pointer changed (a still pointer is not tested again);
//   2. for each button held while the pointer moved: begin drag, once the pointer is
//      `dragThreshold` pixels or more from where the button went down, then drag on every
//      movement while dragging (the first drag comes in the same frame as the begin drag);
//   3. a button that went down: pointer down;
//      a button that went up: end drag (if dragging), pointer up (to the object that got the
//      down), then click if the button went up over the object that got the down and no drag
//      began.
// The object that gets the down is the nearest one with a down handler, or, if none, with a
// click handler; the drag goes to the nearest one with a drag handler.
//
// Added with engine::world().system<EventSystem>(); it needs the input system.
#include <array>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/system.h"
#include "engine/input/input.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class SceneObject;

class EventSystem final : public System {
public:
    static constexpr int kOrder = Input::kOrder + 1;
    static constexpr float kDragThreshold = 10.f; // screen pixels

    float dragThreshold = kDragThreshold;

    int order() const override { return kOrder; }
    void onInput() override;

    // The object under the pointer as of the last hit test (the last move or press), or null.
    SceneObject* objectUnderPointer() const { return underPointer_.get(); }

private:
    struct ButtonState {
        PointerEventData data;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        bool down = false;
        bool clickable = false;
    };

    void updateHover(SceneObject* hit, const PointerEventData& data);
    void drag(ButtonState& state);
    void press(ButtonState& state, SceneObject* hit);
    void release(ButtonState& state, SceneObject* hit);

    std::array<ButtonState, Input::kButtonCount> buttons_{};
    std::vector<Ref<SceneObject>> hovered_; // the object under the pointer and its parents
    Ref<SceneObject> underPointer_;
    glm::vec2 lastPosition_{0.f};
    bool hasLastPosition_ = false;
};

} // namespace engine
