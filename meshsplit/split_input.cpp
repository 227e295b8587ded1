#include "meshsplit/split_input.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/data/component_fields.h"
#include "engine/input/input.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "engine/render_scene/debug_draw.h"
#include "engine/camera/screen.h"
#include "meshsplit/meshsplit_texts.h"

namespace SplitMesh {
namespace {

constexpr glm::vec4 kLineColour{0.f, 1.f, 0.f, 1.f};
// Hits this close to the nearest one count as equally near: ray distances to a convex shape
// and to a part of it can differ by about the physics' collision margin (centimetres).
constexpr float kSameDistance = 0.05f;

} // namespace

// The nearest hit along the ray; but where an object this swipe has already cut is about as
// near, the hit on that object, which the swipe then passes over. A cut object stays until the end of its frame, with its pieces in the same place, and
// every later ray of the swipe lies in the plane it was cut along: a piece met there could only
// be cut along that same plane again.
std::optional<engine::RaycastHit> SplitInput::swipeHit(const engine::Ray& ray) const {
    engine::PhysicsWorld& physics = engine::world().system<engine::PhysicsWorld>();
    const std::vector<engine::RaycastHit> hits = physics.raycastAll(ray.origin, ray.direction);
    if (hits.empty()) return std::nullopt;
    for (const engine::RaycastHit& hit : hits) {
        if (hit.distance > hits.front().distance + kSameDistance) break;
        const SplitObject* so = hit.collider->sceneObject().getComponent<SplitObject>();
        if (so && std::find(splitThisSwipe.begin(), splitThisSwipe.end(), so) != splitThisSwipe.end()) return hit;
    }
    return hits.front();
}

void SplitInput::onStart() {
    if (!splitCamera) splitCamera = sceneObject().getComponent<engine::Camera>();
}

void SplitInput::onFrame() {
    afterRender();
    engine::Input& input = engine::input();
    try {
        // The pointer position, not the touch's own, is what counts.
        for (std::size_t k = 0; k < input.touches().size(); ++k) {
            const engine::TouchPhase phase = input.touches()[k].phase;
            if (phase == engine::TouchPhase::Began) startPoint = input.mousePosition();
            if (phase == engine::TouchPhase::Moved) endPoint = input.mousePosition();
            if (phase == engine::TouchPhase::Ended) SetSplitObject(startPoint, endPoint);
        }
    } catch (const std::exception& e) {
        // The swipe ends here; what it cut stays cut, and the next frame reads touches again.
        engine::log::error(std::string(texts::kCutFailed) + e.what());
    }
}

// The frame the camera on this object drew last is over: this is the step after its drawing.
void SplitInput::afterRender() {
    const auto* camera = sceneObject().getComponent<engine::Camera>();
    if (!camera || camera->lastDrawnFrame() <= lastSeenDrawnFrame_) return;
    lastSeenDrawnFrame_ = camera->lastDrawnFrame();
    GLLine(glm::vec2(startPoint), glm::vec2(endPoint));
}

void SplitInput::GLLine(const glm::vec2& from, const glm::vec2& to) {
    screenSize = glm::vec3(float(engine::Screen::width()), float(engine::Screen::height()), 0.f);
    // The line runs between the screen-normalised points from / size and to / size; the
    // overlay takes pixels, which is the same line.
    engine::render::screenLine(from, to, kLineColour);
}

void SplitInput::SetSplitObject(const glm::vec3& from, const glm::vec3& to) {
    splitThisSwipe.clear();
    engine::Camera* camera = splitCamera.get();
    if (!camera) return;
    const float near = camera->nearClipPlane;
    const float len = glm::length(glm::vec2((from.x - to.x) / screenSize.x, (from.y - to.y) / screenSize.y));
    const glm::vec3 worldEnd = camera->screenToWorldPoint({endPoint.x, endPoint.y, near});
    const glm::vec3 worldStart = camera->screenToWorldPoint({startPoint.x, startPoint.y, near});
    const glm::vec3 sweep = worldEnd - worldStart;
    if (raySpace > len || std::isnan(len)) return;
    if (!(raySpace > 0.f)) {
        engine::log::error(std::string(texts::kBadRaySpace) + std::to_string(raySpace));
        return;
    }
    // Before the camera has drawn the screen size is zero and the length endless: no samples.
    if (std::isinf(len)) return;

    for (float s = 0.f; s <= len;) {
        const float f = std::clamp(s / len, 0.f, 1.f);
        const glm::vec3 p = from + (to - from) * f;
        const engine::Ray ray = camera->screenPointToRay(p);
        if (const auto hit = swipeHit(ray)) {
            SplitObject* so = hit->collider->sceneObject().getComponent<SplitObject>();
            const bool done = std::find(splitThisSwipe.begin(), splitThisSwipe.end(), so) != splitThisSwipe.end();
            if (so && !done) {
                const glm::vec3 n = normalizedOrZero(glm::cross(sweep, ray.direction));
                cutPlane = {n, -glm::dot(n, hit->point)};
                so->Split(cutPlane);
                splitThisSwipe.emplace_back(so);
            }
        }
        const float next = s + raySpace;
        if (!(next > s)) break; // a step too small to move s on would never end
        s = next;
    }
}

HF_COMPONENT(SplitInput, raySpace, splitCamera)

} // namespace SplitMesh
