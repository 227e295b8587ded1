/*
 * Moves the knife to where the primary pointer meets the knife surface and shows its trail while
 * cutting. A press hides the trail and schedules its return, each frame with the button held calls
 * Aim, and a release hides the trail again. Aim also runs in the frame of the press, after the
 * trail is hidden, so the jump to the new place leaves no streak.
 */
#include "game/level/cut.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/colliders.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/camera/camera.h"
#include "game/services/extend_fun.h"
#include "game/texts.h"

namespace game {

void Cut::onFrame() {
    const engine::Input& in = engine::input();
    if (in.getMouseButtonDown(engine::Input::kPrimaryButton)) {
        SetTrailTime(kTrailSeconds);
        // Hidden while the knife jumps to the new press, so no streak is drawn from the old place.
        SetTrailShown(false);
        ExtendFun::DelayDoSecond(*this, kTrailReturnSeconds, [self = engine::Ref<Cut>(this)] {
            if (self) self->SetTrailShown(true);
        });
    }
    if (in.getMouseButton(engine::Input::kPrimaryButton)) Aim();
    if (in.getMouseButtonUp(engine::Input::kPrimaryButton)) {
        SetTrailTime(kTrailOffSeconds);
        SetTrailShown(false);
    }
}

void Cut::Aim() {
    if (const engine::Camera* camera = engine::Camera::main()) {
        const engine::Ray ray = camera->screenPointToRay(engine::input().mousePosition());
        const std::uint32_t knifeLayer = engine::Layers::bit(engine::Layers::nameToLayer(texts::kKnifeLayer));
        const auto hit = engine::world().system<engine::PhysicsWorld>().raycast(ray.origin, ray.direction,
                                                                                kRayLength, knifeLayer);
        // The ray sees only the knife's layer, and the collider it hits must carry the surface tag
        // as well. On a miss lastHitPoint keeps its old value, so the knife stays where it last
        // was instead of jumping away.
        if (hit && hit->collider && hit->collider->compareTag(texts::kKnifeSurfaceTag)) lastHitPoint = hit->point;
    }
    transform().setPosition(lastHitPoint);
}

void Cut::SetTrailTime(float seconds) {
    if (engine::TrailRenderer* trail = dao.get()) trail->time = seconds;
}

// Switches the whole object that carries the trail, so whatever else sits on that object goes on
// and off with it.
void Cut::SetTrailShown(bool on) {
    if (engine::TrailRenderer* trail = dao.get()) trail->sceneObject().setActive(on);
}

} // namespace game

#include "engine/data/component_fields.h"

namespace game {
HF_COMPONENT(Cut, touch, dao, lastHitPoint)
} // namespace game
