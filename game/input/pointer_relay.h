#pragma once
// Relays the canvas's eight pointer events on its object to multicast callbacks, so that code
// elsewhere (the touch panel) can listen to an object without being a component on it.
#include "engine/core/component.h"
#include "engine/ui/pointer_events.h"
#include "game/input/multicast.h"

namespace engine {
class SceneObject;
}

namespace game {

using PointerCallback = Multicast<const engine::PointerEventData&>;

class Event_OnPointerEvent final : public engine::Behaviour,
                                   public engine::PointerDownHandler,
                                   public engine::PointerEnterHandler,
                                   public engine::PointerUpHandler,
                                   public engine::PointerExitHandler,
                                   public engine::BeginDragHandler,
                                   public engine::PointerClickHandler,
                                   public engine::DragHandler,
                                   public engine::EndDragHandler {
public:
    PointerCallback OnPointerDownEvent;
    PointerCallback OnPointerEventUpEvent;
    PointerCallback OnPointerEnterEvent;
    PointerCallback OnPointerEventExitEvent;
    PointerCallback OnBeginDragEvent;
    PointerCallback OnPointerClickEvent;
    PointerCallback OnDragEvent;
    PointerCallback OnEndDragEvent;

    // The relay on `object`, added when it has none.
    static Event_OnPointerEvent& Add(engine::SceneObject& object);

    void onPointerDown(const engine::PointerEventData& event) override;
    void onPointerEnter(const engine::PointerEventData& event) override;
    void onPointerUp(const engine::PointerEventData& event) override;
    void onPointerExit(const engine::PointerEventData& event) override;
    void onBeginDrag(const engine::PointerEventData& event) override;
    void onPointerClick(const engine::PointerEventData& event) override;
    void onDrag(const engine::PointerEventData& event) override;
    void onEndDrag(const engine::PointerEventData& event) override;
};

} // namespace game
