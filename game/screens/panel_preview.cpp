/*
 * Keeps a 3D object aligned with a canvas rectangle by turning the rectangle's height into a scale
 * and its centre into a camera ray. Each late frame computes the placement afresh, so it follows
 * changes of camera, area or depth.
 */
#include "game/screens/panel_preview.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/data/component_fields.h"

namespace game {

void RectPreview::onLateFrame() { Place(); }

void RectPreview::Place() {
    const engine::Camera* eye = camera.get();
    const engine::RectTransform* rect = area.get();
    if (!eye || !rect || modelHeight <= 0.f || depth <= 0.f) return;
    const engine::Rect r = rect->worldRect(); // screen pixels
    const glm::vec2 centre = r.min + r.size * 0.5f;
    // World units per pixel at that depth: the camera sees 2 * depth * tan(fov / 2) units over
    // its height in pixels.
    const float unitsPerPixel =
        2.f * depth * std::tan(glm::radians(eye->fieldOfView) * 0.5f) / float(std::max(eye->pixelHeight(), 1));
    // At depth 20, a 60 degree view over 1000 pixels gives about 0.0231 units per pixel; a 400
    // pixel area and a model 4 tall then give scale 2.31.
    const float scale = r.size.y * unitsPerPixel / modelHeight;
    const engine::Ray ray = eye->screenPointToRay({centre, 0.f});
    const glm::vec3 forward = eye->transform().forward();
    // Depth counts along the camera's forward axis, so a slanted ray must run further to reach it.
    // The floor keeps the divisor above zero.
    const float along = depth / std::max(glm::dot(ray.direction, forward), 1e-3f);
    const glm::vec3 middle = eye->transform().position() + ray.direction * along;
    engine::Transform& t = transform();
    t.localScale = glm::vec3(scale);
    t.setPosition(middle - eye->transform().up() * (modelCentre * scale));
}

} // namespace game

using game::RectPreview;
HF_COMPONENT(RectPreview, camera, area, depth, modelHeight, modelCentre)
