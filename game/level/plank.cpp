/*
 * Zhuan picks the sense and starts the turn, each physics step adds a small rotation, and contact
 * with a plank stop ends it. A stopped plank keeps its rotation and turns again at the next Zhuan.
 */
#include "game/level/plank.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/data/component_fields.h"
#include "engine/physics/collision.h"
#include "engine/physics/colliders.h"
#include "game/texts.h"

namespace game {

void ban::Zhuan() {
    isZhuan = true;
    shun = isS ? -1 : 1;
}

void ban::onPhysicsStep() {
    if (!isZhuan) return;
    engine::Transform& placement = transform();
    // The scaled axis is used as Euler angles in degrees: forward (0, 0, 1), shun -1 and a 0.02 s
    // step give (0, 0, -2).
    glm::vec3 step = placement.forward() * float(shun) * kDegreesPerSecond * engine::Time::fixedDeltaTime();
    placement.localRotation = placement.localRotation * engine::quatFromEuler(step);
}

void ban::onContactEnter(const engine::Collision& collision) {
    // The stopper is the object of the collider touched (not of its body).
    if (collision.collider && collision.collider->sceneObject().compareTag(texts::kTagPlankStop)) isZhuan = false;
}

HF_COMPONENT(ban, isS, isZhuan, shun)
HF_OPERATIONS(ban, Zhuan)

} // namespace game
