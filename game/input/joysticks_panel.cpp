/*
 * Turns pointer events into a stick position and reports it through optional callbacks. onStart
 * works out the radius and the pixel-to-canvas scales, then hooks handlers to an event relay, on
 * the parent panel for a movable stick or on the panel itself for a fixed one. During a drag the
 * handle follows the pointer freely, while the knob is kept within the radius of the base and
 * gives the output. OnEndDrag puts the parts back and reports zero, and onDestroy unhooks the
 * handlers.
 */
#include "game/input/joysticks_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/data/component_fields.h"
#include "engine/input/input.h"
#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "game/texts.h"

namespace game {
namespace {

constexpr float kRadiansToDegrees = 57.29578f;
constexpr float kDegreesToRadians = 0.017453292f;
// Shorter vectors normalise to zero.
constexpr float kNormaliseEpsilon = 1e-5f;

// The threshold guards the division: a zero vector gives zero instead of NaN.
glm::vec2 normalised(glm::vec2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > kNormaliseEpsilon ? v / length : glm::vec2(0.f);
}

// Unsigned angle in degrees between two vectors; 0 when either is (nearly) zero.
float unsignedAngle(glm::vec2 from, glm::vec2 to) {
    const float m = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (m < 1e-15f) return 0.f;
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN, hence
    // the clamp.
    return std::acos(std::clamp(glm::dot(from, to) / m, -1.f, 1.f)) * kRadiansToDegrees;
}

glm::vec2 localXY(const engine::RectTransform& rect) {
    const glm::vec3 p = rect.transform().localPosition;
    return {p.x, p.y};
}

// Without a main camera the screen size stands in.
glm::vec2 cameraPixels() {
    if (const engine::Camera* camera = engine::Camera::main())
        return {float(camera->pixelWidth()), float(camera->pixelHeight())};
    return {float(engine::Screen::width()), float(engine::Screen::height())};
}

} // namespace

void JoysticksPanel::onStart() {
    if (auto* own = sceneObject().getComponent<engine::RectTransform>()) {
        // Half the panel's width: a panel 200 wide lets the knob travel 100.
        radius = own->sizeDelta.x * 0.5f;
        const glm::vec2 anchored = own->anchoredPosition();
        startAnchoredPos = {anchored.x, anchored.y, 0.f};
    } else {
        engine::log::error(std::string(texts::kPanelNoRect) + sceneObject().name);
    }

    // Whatever canvasRect held before is replaced by mainCanvas at the start.
    canvasRect = mainCanvas;
    if (engine::RectTransform* canvas = canvasRect.get()) {
        const glm::vec2 size = canvas->rect().size;
        const glm::vec2 pixels = cameraPixels();
        // Canvas units per pixel: a canvas 1920 wide shown on 960 pixels gives 2, so a pointer at
        // x = 300 maps to 600. Without a canvas both scales keep the values they had.
        widthScale = size.x / pixels.x;
        heightScale = size.y / pixels.y;
    } else {
        engine::log::error(std::string(texts::kPanelNoCanvas) + sceneObject().name);
    }

    // A movable stick listens on its parent, so a touch elsewhere on that panel can bring the
    // stick to the pointer. Without a parent nothing is hooked and the stick stays idle.
    if (isMove) {
        engine::Transform* parent = transform().parent();
        if (!parent) {
            engine::log::error(std::string(texts::kPanelNoParent) + sceneObject().name);
            return;
        }
        Event_OnPointerEvent& relay = Event_OnPointerEvent::Add(parent->sceneObject());
        relay_ = relay;
        hook(relay, &Event_OnPointerEvent::OnPointerDownEvent, &JoysticksPanel::TouchStart);
        hook(relay, &Event_OnPointerEvent::OnPointerEventUpEvent, &JoysticksPanel::TouchEnd);
        hook(relay, &Event_OnPointerEvent::OnBeginDragEvent, &JoysticksPanel::OnParentPanelPointEnter);
        hook(relay, &Event_OnPointerEvent::OnDragEvent, &JoysticksPanel::OnDrag);
        hook(relay, &Event_OnPointerEvent::OnEndDragEvent, &JoysticksPanel::OnEndDrag);
        hook(relay, &Event_OnPointerEvent::OnPointerClickEvent, &JoysticksPanel::OnOnPointerClick);
    } else {
        Event_OnPointerEvent& relay = Event_OnPointerEvent::Add(sceneObject());
        relay_ = relay;
        hook(relay, &Event_OnPointerEvent::OnPointerClickEvent, &JoysticksPanel::OnOnPointerClick);
        hook(relay, &Event_OnPointerEvent::OnBeginDragEvent, &JoysticksPanel::OnBeginDragEvent);
        hook(relay, &Event_OnPointerEvent::OnDragEvent, &JoysticksPanel::OnDrag);
        hook(relay, &Event_OnPointerEvent::OnEndDragEvent, &JoysticksPanel::OnEndDrag);
    }
}

// The callback captures a plain this, so it must not outlive the panel. The id is kept together
// with the member it belongs to, which lets onDestroy remove exactly these callbacks and leave
// those of other listeners on the relay.
void JoysticksPanel::hook(Event_OnPointerEvent& relay, PointerCallback Event_OnPointerEvent::*callback,
                          void (JoysticksPanel::*handler)(const engine::PointerEventData&)) {
    const auto id = (relay.*callback).add([this, handler](const engine::PointerEventData& event) { (this->*handler)(event); });
    hooks_.push_back({callback, id});
}

void JoysticksPanel::onDestroy() {
    // The relay may already be gone (destroyed with the parent): then there is nothing to undo.
    if (Event_OnPointerEvent* relay = relay_.get())
        for (const Hook& h : hooks_) (relay->*h.callback).remove(h.id);
    hooks_.clear();
    relay_.reset();
}

// Uses the current pointer position rather than the one carried by the event, and relies on the
// scales set in onStart.
void JoysticksPanel::TransformToCanvasPos(engine::RectTransform& target) {
    const glm::vec3 pointer = engine::input().mousePosition();
    target.setAnchoredPosition({pointer.x * widthScale, pointer.y * heightScale});
}

// Base, handle and knob go to the same spot, so the stick starts out centred under the pointer.
void JoysticksPanel::TouchStart(const engine::PointerEventData& event) {
    for (auto* rect : {rectTransform.get(), handlerbarRect.get(), barRect.get()})
        if (rect) TransformToCanvasPos(*rect);
    // One callback serves both ends of a touch: true here, false from TouchEnd.
    if (OnTouchStart) OnTouchStart(true, {event.position.x, event.position.y, 0.f});
}

void JoysticksPanel::TouchEnd(const engine::PointerEventData& event) {
    if (OnTouchStart) OnTouchStart(false, {event.position.x, event.position.y, 0.f});
}

// Only the base moves, to the pointer's place as the drag begins; the handle follows in OnDrag.
void JoysticksPanel::OnParentPanelPointEnter(const engine::PointerEventData&) {
    if (isMove)
        if (auto* base = rectTransform.get()) TransformToCanvasPos(*base);
    if (BeginJoysticks) BeginJoysticks(true);
    isEnter = true;
}

void JoysticksPanel::OnBeginDragEvent(const engine::PointerEventData&) {
    if (BeginJoysticks) BeginJoysticks(true);
}

void JoysticksPanel::OnOnPointerClick(const engine::PointerEventData& event) {
    if (OnPointEnter) OnPointEnter(event);
}

// All three parts are needed: if one is missing, the event is dropped and no callback runs.
void JoysticksPanel::OnDrag(const engine::PointerEventData& event) {
    engine::RectTransform* handle = handlerbarRect.get();
    engine::RectTransform* knob = barRect.get();
    engine::RectTransform* base = rectTransform.get();
    if (!handle || !knob || !base) return;

    // The knob's direction comes from where the handle stood before this event.
    const glm::vec2 dir = localXY(*handle) - localXY(*base);
    const glm::vec2 unit = normalised(dir);
    const float a = unsignedAngle(unit, {0.f, 1.f});
    const float s = unit.x; // z of (unit, 0) x (0, 1, 0)

    // The handle moves only after its old offset has been read. The distance below is therefore
    // new, while the direction is one event behind.
    TransformToCanvasPos(*handle);
    float d = glm::distance(handle->anchoredPosition(), base->anchoredPosition());
    // Unfolds the unsigned angle into a clockwise one from straight up. Right stays 90; left has a
    // = 90 and s = -1 and becomes 270. Straight up, or a handle exactly on the base, gives 360
    // rather than 0.
    const float angle = s > 0 ? a : 180.f - (a - 180.f);
    // Limits the knob alone: with a radius of 100, a handle 150 away leaves the knob at 100.
    if (d >= radius) d = radius;

    const float radians = angle * kDegreesToRadians;
    // As the angle runs clockwise from up, sine gives x and cosine gives y: 270 degrees points to
    // (-1, 0).
    knob->setAnchoredPosition(base->anchoredPosition() + d * glm::vec2(std::sin(radians), std::cos(radians)));

    angle_ = angle;
    // A knob 50 to the right with a radius of 100 gives horizontal 0.5 and vertical 0. Placing
    // uses anchored positions and measuring uses local ones, so base and knob need a common parent
    // and equal anchors for the two to agree.
    horizontal_ = (localXY(*knob).x - localXY(*base).x) / radius;
    vertical_ = (localXY(*knob).y - localXY(*base).y) / radius;

    // The stored values are complete before the first callback runs, so a listener does not meet a
    // half-updated stick.
    if (UpdateAngle) UpdateAngle(angle_);
    if (UpdateVertical) UpdateVertical(vertical_);
    if (UpdateHorizontal) UpdateHorizontal(horizontal_);
    // This is the raw offset from before the event, neither normalised nor limited to the radius.
    if (UpdateDir) UpdateDir(dir);
    if (UpdateDrag) UpdateDrag(event.position);
}

void JoysticksPanel::OnEndDrag(const engine::PointerEventData&) {
    if (auto* handle = handlerbarRect.get()) handle->transform().localPosition = glm::vec3(0.f);
    if (auto* knob = barRect.get()) knob->transform().localPosition = glm::vec3(0.f);
    horizontal_ = 0;
    vertical_ = 0;
    // Must follow the zeroing above, which it overrides: a movable stick returns to the anchored
    // position saved in onStart, and its base goes back too.
    if (isMove) {
        const glm::vec2 start{startAnchoredPos.x, startAnchoredPos.y};
        for (auto* rect : {rectTransform.get(), handlerbarRect.get(), barRect.get()})
            if (rect) rect->setAnchoredPosition(start);
    }
    isEnter = false;
    // Listeners get the zeros before they hear that the drag has ended. No angle is sent, and
    // angle_ keeps its last value.
    if (UpdateVertical) UpdateVertical(0);
    if (UpdateHorizontal) UpdateHorizontal(0);
    if (BeginJoysticks) BeginJoysticks(false);
}

} // namespace game

using game::JoysticksPanel;
HF_COMPONENT(JoysticksPanel, isMove, startAnchoredPos, isEnter, handlerbarRect, barRect, rectTransform, radius,
             mainCanvas, canvasRect, heightScale, widthScale)
