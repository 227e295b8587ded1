#include "game/level/axle.h"

#include "engine/core/time.h"
#include "engine/data/component_fields.h"

namespace game {

namespace {

// Seats a carried object on its arm point, turned by its angle about the arm's depth axis.
void seat(const engine::Ref<engine::SceneObject>& carried, const engine::Ref<engine::Transform>& arm, int angle) {
    engine::SceneObject* object = carried.get();
    if (!object) return;
    engine::Transform& placement = object->transform();
    placement.setParent(arm.get(), false);
    placement.localPosition = glm::vec3(0.f);
    placement.localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
    placement.setLocalEulerAngles(glm::vec3(0.f, 0.f, float(angle)));
}

} // namespace

void zhuanzhou::onStart() {
    seat(Obj01, Par01, JD01);
    seat(Obj02, Par02, JD02);
    seat(Obj03, Par03, JD03);
    seat(Obj04, Par04, JD04);
}

void zhuanzhou::onPhysicsStep() {
    if (!isZhuan) return;
    // A turn in the axle's own space by the Euler angles (world forward x speed x step): for an
    // axle facing the world depth axis, a spin about that axis.
    engine::Transform& placement = transform();
    glm::vec3 step = placement.forward() * float(ZhuanSpeed) * engine::Time::fixedDeltaTime();
    placement.localRotation = placement.localRotation * engine::quatFromEuler(step);
}

HF_COMPONENT(zhuanzhou, isZhuan, ZhuanSpeed, Obj01, JD01, Obj02, JD02, Obj03, JD03, Obj04, JD04, Par01, Par02, Par03,
             Par04)

} // namespace game
