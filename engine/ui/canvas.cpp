/*
 * Works out a canvas's size and its mapping to the screen. coversScreen() picks the case for the
 * other methods: a covering canvas derives its scale from the screen, any other has scale 1 and
 * its rect transform's size. fitToScreen() writes the derived layout into the object, so it must
 * run again after the screen size or the scaling settings change.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"

namespace engine {

glm::vec2 screenSize() {
    if (const Input* in = world().findSystem<Input>()) return {float(in->screenWidth()), float(in->screenHeight())};
    return {float(Input::kDefaultScreenWidth), float(Input::kDefaultScreenHeight)};
}

bool Canvas::coversScreen() const {
    if (renderMode != CanvasRenderMode::ScreenSpaceOverlay) return false;
    // Starts at the parent, so the canvas does not find itself; a canvas of either render mode
    // above it counts.
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->sceneObject().getComponent<Canvas>()) return false;
    return true;
}

float Canvas::scaleFactor() const {
    if (!coversScreen()) return 1.f;
    const glm::vec2 screen = screenSize();
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.f;
    if (screenMatchMode == ScreenMatchMode::Expand)
        return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    // A 2160 x 1920 screen on the 1080 x 1920 reference has ratios 2 and 1, so logarithms 1 and 0;
    // match 0.5 gives 2^0.5, about 1.41.
    return std::exp2((1.f - match) * logWidth + match * logHeight);
}

glm::vec2 Canvas::size() const {
    if (coversScreen()) return screenSize() / scaleFactor();
    const auto* rect = sceneObject().getComponent<RectTransform>();
    return rect ? rect->rect().size : glm::vec2(0.f);
}

void Canvas::fitToScreen() {
    if (!coversScreen()) return;
    const float scale = scaleFactor();
    RectTransform& rect = rectTransform();
    rect.sizeDelta = screenSize() / scale;
    // A centred pivot makes the position set below, the middle of the screen, the middle of the
    // rectangle.
    rect.pivot = glm::vec2(0.5f);
    Transform& t = transform();
    t.localScale = {scale, scale, 1.f};
    t.setRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    t.setPosition({screenSize() * 0.5f, 0.f});
}

RectTransform& Canvas::rectTransform() {
    if (auto* rect = sceneObject().getComponent<RectTransform>()) return *rect;
    return sceneObject().addComponent<RectTransform>();
}

} // namespace engine
