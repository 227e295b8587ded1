/*
 * Turns a value and a size into the handle's anchors, and pointer movement back into a value.
 * Dragging goes through setValue, so it clamps, places the handle and notifies just as a call from
 * code does.
 */
#include "engine/ui/scrollbar.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace engine {

void Scrollbar::setValue(float newValue) {
    newValue = std::clamp(newValue, 0.f, 1.f);
    // Compared after clamping: pushing further past an end places the handle again but notifies
    // nobody.
    const bool changed = newValue != value;
    value = newValue;
    placeHandle();
    if (!changed) return;
    // Iterates over a copy, so a listener may add listeners without invalidating the loop.
    const auto listeners = listeners_;
    for (const auto& listener : listeners) listener(value);
}

void Scrollbar::setSize(float newSize) {
    size = std::clamp(newSize, 0.f, 1.f);
    placeHandle();
}

void Scrollbar::addValueListener(std::function<void(float)> listener) {
    if (listener) listeners_.push_back(std::move(listener));
}

void Scrollbar::placeHandle() {
    RectTransform* handle = handleRect.get();
    if (!handle) return;
    const int axis = direction == ScrollbarDirection::LeftToRight ? 0 : 1;
    const float s = std::clamp(size, 0.f, 1.f);
    // Value 0.5 with size 0.2 starts at 0.4 and ends at 0.6; value 1 ends exactly at 1.
    const float start = std::clamp(value, 0.f, 1.f) * (1.f - s);
    const glm::vec2 anchored = handle->anchoredPosition();
    handle->anchorMin = glm::vec2(0.f);
    handle->anchorMax = glm::vec2(1.f);
    handle->anchorMin[axis] = start;
    handle->anchorMax[axis] = start + s;
    // The offset read before the anchors changed is put back against the new ones.
    handle->setAnchoredPosition(anchored);
}

void Scrollbar::onDrag(const PointerEventData& event) {
    // The track's length in screen pixels along the bar; the handle travels what the handle
    // itself does not cover.
    RectTransform* handle = handleRect.get();
    RectTransform* track = handle ? handle->parentRect() : nullptr;
    if (!track) return;
    const auto corners = track->worldCorners();
    const glm::vec2 along = direction == ScrollbarDirection::LeftToRight ? glm::vec2(corners[3] - corners[0])
                                                                         : glm::vec2(corners[1] - corners[0]);
    const float travel = glm::length(along) * (1.f - std::clamp(size, 0.f, 1.f));
    if (travel <= 0.f) return;
    // Only movement along the bar counts. On a 200 pixel track with size 0.2 the travel is 160, so
    // 16 pixels add 0.1.
    setValue(value + glm::dot(event.delta, along / glm::length(along)) / travel);
}

} // namespace engine
