/*
 * Turns each pointer call the canvas makes on this object into an invocation of the matching
 * callback list, passing the event on unchanged. Listeners therefore run in the order they were
 * added, and an event nobody hooked does nothing.
 */
#include "game/input/pointer_relay.h"

#include "engine/core/scene_object.h"
#include "engine/data/component_fields.h"

namespace game {

Event_OnPointerEvent& Event_OnPointerEvent::Add(engine::SceneObject& object) {
    // Reusing the relay already on the object keeps all listeners on one set of callback lists, so
    // two users of the same object share it instead of each adding a component.
    if (auto* relay = object.getComponent<Event_OnPointerEvent>()) return *relay;
    return object.addComponent<Event_OnPointerEvent>();
}

void Event_OnPointerEvent::onPointerDown(const engine::PointerEventData& event) { OnPointerDownEvent.invoke(event); }
void Event_OnPointerEvent::onPointerEnter(const engine::PointerEventData& event) { OnPointerEnterEvent.invoke(event); }
void Event_OnPointerEvent::onPointerUp(const engine::PointerEventData& event) { OnPointerEventUpEvent.invoke(event); }
void Event_OnPointerEvent::onPointerExit(const engine::PointerEventData& event) {
    OnPointerEventExitEvent.invoke(event);
}
void Event_OnPointerEvent::onBeginDrag(const engine::PointerEventData& event) { OnBeginDragEvent.invoke(event); }
void Event_OnPointerEvent::onPointerClick(const engine::PointerEventData& event) { OnPointerClickEvent.invoke(event); }
void Event_OnPointerEvent::onDrag(const engine::PointerEventData& event) { OnDragEvent.invoke(event); }
void Event_OnPointerEvent::onEndDrag(const engine::PointerEventData& event) { OnEndDragEvent.invoke(event); }

} // namespace game

using game::Event_OnPointerEvent;
// The callbacks are code-only; the type is registered so that scene data can place a relay.
HF_COMPONENT(Event_OnPointerEvent)
