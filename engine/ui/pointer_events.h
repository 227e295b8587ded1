#pragma once
// What the pointer event system delivers to canvas objects, and the handler interfaces that
// components implement (by multiple inheritance) to receive it:
//
//   class Relay final : public engine::Behaviour, public engine::PointerDownHandler,
//                       public engine::DragHandler { ... };
//
// Down, up, click, begin drag, drag and end drag go to the nearest object, from the one under
// the pointer up its parents, that has a handler for them; every enabled handler component on
// that object receives the event. Enter and exit go to each object whose subtree the pointer
// enters or leaves. Only enabled components on active objects receive events.
#include <glm/glm.hpp>

namespace engine {

struct PointerEventData {
    glm::vec2 position{0.f};      // screen pixels, origin bottom-left, y up
    glm::vec2 pressPosition{0.f}; // where the button went down
    glm::vec2 delta{0.f};         // movement since the previous frame
    int button = 0;               // 0 primary, 1 right, 2 middle
    bool dragging = false;        // a drag has begun and not yet ended
};

struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEventData& event) = 0;
};
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(const PointerEventData& event) = 0;
};
struct PointerEnterHandler {
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(const PointerEventData& event) = 0;
};
struct PointerExitHandler {
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(const PointerEventData& event) = 0;
};
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerEventData& event) = 0;
};
struct BeginDragHandler {
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(const PointerEventData& event) = 0;
};
struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void onDrag(const PointerEventData& event) = 0;
};
struct EndDragHandler {
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(const PointerEventData& event) = 0;
};

} // namespace engine
