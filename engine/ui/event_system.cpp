/*
 * Turns each frame's pointer and button state into handler calls made directly through execute.
 * onInput refreshes the event data of every button, then runs the hit test and hover, then drags,
 * then presses and releases, so a release frame delivers its last movement before the drag ends. A
 * ButtonState keeps the targets chosen by press until release clears them. Objects are held as Ref
 * and tested before use, because a handler may destroy them during delivery.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/event_dispatch.h"

namespace engine {

using ui_dispatch::execute;
using ui_dispatch::nearestHandler;

namespace {

std::vector<Ref<SceneObject>> selfAndParents(SceneObject* object) {
    std::vector<Ref<SceneObject>> chain;
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) chain.emplace_back(t->sceneObject());
    return chain;
}

bool holds(const std::vector<Ref<SceneObject>>& chain, const SceneObject* object) {
    return std::any_of(chain.begin(), chain.end(), [&](const Ref<SceneObject>& r) { return r.get() == object; });
}

} // namespace

void EventSystem::onInput() {
    Input* in = world().findSystem<Input>();
    if (!in) return;
    const glm::vec2 position(in->mousePosition());
    // The first frame counts as moved, with a zero delta, so the hit test runs once even if the
    // pointer never moves.
    const bool moved = !hasLastPosition_ || position != lastPosition_;
    const glm::vec2 delta = hasLastPosition_ ? position - lastPosition_ : glm::vec2(0.f);
    lastPosition_ = position;
    hasLastPosition_ = true;
    bool buttonChanged = false;
    for (int b = 0; b < Input::kButtonCount; ++b) {
        buttons_[b].data.position = position;
        buttons_[b].data.delta = delta;
        buttons_[b].data.button = b;
        buttonChanged = buttonChanged || in->getMouseButtonDown(b) || in->getMouseButtonUp(b);
    }

    // The canvas is walked only when the pointer or a button changed: a still pointer over a
    // changing screen gets its enter and exit with its next move or press.
    if (moved || buttonChanged) {
        underPointer_ = Ref<SceneObject>(raycastScreenPoint(position));
        updateHover(underPointer_.get(), buttons_[Input::kPrimaryButton].data);
    }

    for (int b = 0; b < Input::kButtonCount; ++b) {
        // The press frame is left out because press sets pressPosition only further below; the
        // release frame is included so that its movement still reaches the drag.
        const bool heldWhileMoving = in->getMouseButtonUp(b) || (in->getMouseButton(b) && !in->getMouseButtonDown(b));
        if (heldWhileMoving && buttons_[b].down) drag(buttons_[b]);
    }
    for (int b = 0; b < Input::kButtonCount; ++b) {
        if (in->getMouseButtonDown(b))
            press(buttons_[b], underPointer_.get());
        else if (in->getMouseButtonUp(b))
            release(buttons_[b], underPointer_.get());
    }
}

// hovered_ already holds the new chain when the handlers run. Moving from C to D, both children of
// B, exits C and enters D, while B and its parents get nothing.
void EventSystem::updateHover(SceneObject* hit, const PointerEventData& data) {
    auto chain = selfAndParents(hit);
    const auto previous = std::move(hovered_);
    hovered_ = chain;
    // Deepest first, as the pointer leaves the inner object before its container.
    for (const auto& old : previous)
        if (old && !holds(chain, old.get()))
            execute<PointerExitHandler>(old.get(), [&](PointerExitHandler& h) { h.onPointerExit(data); });
    for (const auto& now : chain)
        if (now && !holds(previous, now.get()))
            execute<PointerEnterHandler>(now.get(), [&](PointerEnterHandler& h) { h.onPointerEnter(data); });
}

void EventSystem::drag(ButtonState& state) {
    // Without a drag handler no drag begins, so clickable stays set however far the pointer
    // travels.
    if (!state.dragged) return;
    PointerEventData& data = state.data;
    // With a threshold of 10, a press at (100, 100) begins dragging at (106, 108), whose distance
    // is exactly 10.
    if (!data.dragging && glm::length(data.position - data.pressPosition) >= dragThreshold) {
        data.dragging = true;
        state.clickable = false;
        execute<BeginDragHandler>(state.dragged.get(), [&](BeginDragHandler& h) { h.onBeginDrag(data); });
    }
    if (data.dragging && data.delta != glm::vec2(0.f))
        execute<DragHandler>(state.dragged.get(), [&](DragHandler& h) { h.onDrag(data); });
}

// The targets are stored before the down handler runs and stay fixed until release, so drag and up
// reach them even when the pointer has left.
void EventSystem::press(ButtonState& state, SceneObject* hit) {
    state.down = true;
    state.clickable = true;
    state.data.pressPosition = state.data.position;
    state.data.dragging = false;
    SceneObject* downTarget = nearestHandler<PointerDownHandler>(hit);
    state.dragged = Ref<SceneObject>(nearestHandler<DragHandler>(hit));
    state.pressed = Ref<SceneObject>(downTarget ? downTarget : nearestHandler<PointerClickHandler>(hit));
    execute<PointerDownHandler>(downTarget, [&](PointerDownHandler& h) { h.onPointerDown(state.data); });
}

void EventSystem::release(ButtonState& state, SceneObject* hit) {
    // The end drag and up handlers below may destroy the hit object; the Ref then gives null
    // instead of a dangling pointer.
    const Ref<SceneObject> over(hit);
    if (state.data.dragging)
        execute<EndDragHandler>(state.dragged.get(), [&](EndDragHandler& h) { h.onEndDrag(state.data); });
    execute<PointerUpHandler>(state.pressed.get(), [&](PointerUpHandler& h) { h.onPointerUp(state.data); });
    SceneObject* pressed = state.pressed.get();
    // The pressed object must itself be the nearest click handler at the release point; a click
    // handler on its parent does not count.
    if (state.clickable && pressed && nearestHandler<PointerClickHandler>(over.get()) == pressed)
        execute<PointerClickHandler>(pressed, [&](PointerClickHandler& h) { h.onPointerClick(state.data); });
    // Cleared only after delivery, so the end drag and up handlers still see `dragging` as it was.
    state.down = false;
    state.clickable = false;
    state.data.dragging = false;
    state.pressed.reset();
    state.dragged.reset();
}

} // namespace engine
