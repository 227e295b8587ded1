#pragma once
// A drag panel with a base, a handle and a knob. It listens to a pointer relay, reports the
// touch start and end with the pointer's screen position, and on each drag moves its handle to
// the pointer, puts its knob on a circle of `radius` around the base and reports axes, angle,
// direction and the pointer position.
//
// Scene layout: the panel's own object carries a rect transform whose width is the knob's
// circle's diameter. In moving mode (`isMove`) its parent object is the touchable area (it must
// be hit by the pointer, e.g. a full-screen transparent image) and the panel jumps to where a
// touch begins; otherwise the panel's own object is touched and stays in place. The base,
// handle and knob rectangles are anchored at the canvas's lower-left corner, so that an
// anchored position in canvas units matches the scaled pointer position.
#include <functional>
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "game/input/pointer_relay.h"

namespace game {

class JoysticksPanel final : public engine::Behaviour {
public:
    bool isMove = false;
    glm::vec3 startAnchoredPos{0.f};
    bool isEnter = false;
    engine::Ref<engine::RectTransform> handlerbarRect;
    engine::Ref<engine::RectTransform> barRect;
    engine::Ref<engine::RectTransform> rectTransform;
    float radius = 0;

    // Assigned by the panel's users; each is invoked only when set.
    std::function<void(bool)> BeginJoysticks;
    std::function<void(bool, glm::vec3)> OnTouchStart;
    std::function<void(float)> UpdateHorizontal;
    std::function<void(float)> UpdateVertical;
    std::function<void(float)> UpdateAngle;
    std::function<void(glm::vec2)> UpdateDir;
    std::function<void(glm::vec2)> UpdateDrag;
    std::function<void(const engine::PointerEventData&)> OnPointEnter;

    engine::Ref<engine::RectTransform> mainCanvas;
    engine::Ref<engine::RectTransform> canvasRect;
    float heightScale = 0;
    float widthScale = 0;

    // The last values a drag set (axes back to 0 when it ends).
    float Horizontal() const { return horizontal_; }
    float Vertical() const { return vertical_; }
    float Angle() const { return angle_; }

    // Puts `target` at the platform's current primary pointer, scaled to canvas units.
    void TransformToCanvasPos(engine::RectTransform& target);

    // Handlers hooked into the relay.
    void TouchStart(const engine::PointerEventData& event);
    void TouchEnd(const engine::PointerEventData& event);
    void OnParentPanelPointEnter(const engine::PointerEventData& event);
    void OnBeginDragEvent(const engine::PointerEventData& event);
    void OnOnPointerClick(const engine::PointerEventData& event);
    void OnDrag(const engine::PointerEventData& event);
    void OnEndDrag(const engine::PointerEventData& event);

    void onStart() override;
    void onDestroy() override;

private:
    struct Hook {
        PointerCallback Event_OnPointerEvent::*callback;
        PointerCallback::Id id;
    };

    void hook(Event_OnPointerEvent& relay, PointerCallback Event_OnPointerEvent::*callback,
              void (JoysticksPanel::*handler)(const engine::PointerEventData&));

    float horizontal_ = 0;
    float vertical_ = 0;
    float angle_ = 0;
    engine::Ref<Event_OnPointerEvent> relay_;
    std::vector<Hook> hooks_;
};

} // namespace game
