/*
 * Turns a screen point into a point on a knife surface, and switches the trail between its
 * settings for a stroke and for rest. The trail helpers skip an empty reference, so a knife
 * without a trail can still aim and move.
 */
#include "game/level/knife_aim.h"

#include <cstdint>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/colliders.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/camera/camera.h"
#include "game/texts.h"

namespace game::knife {

std::optional<glm::vec3> AimAt(glm::vec3 screenPoint) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    const engine::Ray ray = camera->screenPointToRay(screenPoint);
    const std::uint32_t knifeLayer = engine::Layers::bit(engine::Layers::nameToLayer(texts::kKnifeLayer));
    const auto hit = engine::world().system<engine::PhysicsWorld>().raycast(ray.origin, ray.direction, kRayLength,
                                                                            knifeLayer);
    // The layer alone is not enough: a hit on the knife layer without the surface tag also gives
    // no point, and Cut then stays at its last one.
    if (!hit || !hit->collider || !hit->collider->compareTag(texts::kKnifeSurfaceTag)) return std::nullopt;
    return hit->point;
}

void SetTrailTime(const engine::Ref<engine::TrailRenderer>& trail, float seconds) {
    if (engine::TrailRenderer* renderer = trail.get()) renderer->time = seconds;
}

void SetTrailShown(const engine::Ref<engine::TrailRenderer>& trail, bool on) {
    // Switches the whole object that holds the renderer, not just the renderer.
    if (engine::TrailRenderer* renderer = trail.get()) renderer->sceneObject().setActive(on);
}

void EndStroke(const engine::Ref<engine::TrailRenderer>& trail) {
    SetTrailTime(trail, kTrailOffSeconds);
    SetTrailShown(trail, false);
}

} // namespace game::knife
