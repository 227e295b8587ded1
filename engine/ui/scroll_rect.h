#pragma once
// A scrolling view: dragging inside it moves `content` within `viewport` (its own rectangle
// when unset) along the allowed axes, stopping where an edge of the content meets the same
// edge of the viewport. The scroll bars show the position: vertically 1 when the top of the
// content is at the top of the viewport and 0 when its bottom is at the bottom; horizontally 0
// at the left end and 1 at the right end. Moving a scroll bar's value scrolls the content.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class RectTransform;
class Scrollbar;

class ScrollRect final : public Behaviour, public DragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;

    // 0 to 1 along each axis, as the scroll bars show it (see above).
    glm::vec2 normalizedPosition() const;
    void setNormalizedPosition(glm::vec2 position);

    void onEnable() override;
    void onLateFrame() override { refresh(); }
    void onDrag(const PointerEventData& event) override;

private:
    RectTransform* viewRect() const;
    // Moves the content by a distance in screen pixels.
    void moveContent(glm::vec2 pixels);
    // Keeps the content inside its limits and shows the position on the scroll bars.
    void refresh();
    void connectScrollbars();

    bool showing_ = false; // the scroll bars are being set from the content
    Ref<Scrollbar> listenedHorizontal_;
    Ref<Scrollbar> listenedVertical_;
};

} // namespace engine
