/*
 * Computes the visible part of an image and fits its rect transform to the sprite.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace engine {

float Image::shownFraction() const { return imageType == ImageType::Filled ? std::clamp(fillAmount, 0.f, 1.f) : 1.f; }

void Image::setNativeSize() {
    RectTransform* rect = rectTransform();
    if (!sprite || !rect) return;
    // Read before the anchors collapse, since that moves the reference the position is measured
    // from.
    const glm::vec2 anchored = rect->anchoredPosition();
    rect->anchorMax = rect->anchorMin;
    rect->sizeDelta = {float(sprite->width()), float(sprite->height())};
    rect->setAnchoredPosition(anchored);
}

} // namespace engine
