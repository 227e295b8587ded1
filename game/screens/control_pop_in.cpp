/*
 * Shows a control and scales it up from nothing with two chained tweens, the second started by the
 * first one's completion.
 */
#include "game/screens/control_pop_in.h"

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/tween/transform_tweens.h"

namespace game {
namespace {

constexpr float kGrowSeconds = 0.2f;
constexpr float kOvershootScale = 1.1f;
constexpr float kSettleSeconds = 0.1f;

} // namespace

void PopInControl(engine::Transform& control) {
    control.sceneObject().setActive(true);
    control.localScale = glm::vec3(0.f);
    // The completion runs 0.2 s later, when the control may be gone, so it checks a Ref.
    engine::Ref<engine::Transform> ref = &control;
    engine::tween::scaleTo(control, kOvershootScale, {.duration = kGrowSeconds}).onComplete([ref] {
        if (engine::Transform* c = ref.get()) engine::tween::scaleTo(*c, 1.f, {.duration = kSettleSeconds});
    });
}

} // namespace game
