/*
 * Provides the steps that several enemies share: scanning a box, testing a wall, spraying blood,
 * being knocked away and leaving the battle. The functions keep no state of their own; they work
 * on what the caller passes, on the physics world and on the game manager.
 */
#include "game/enemies/enemy_parts.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/tween/transform_tweens.h"
#include "game/data/matter.h"
#include "game/flow/game_manager.h"
#include "game/level/level_services.h"
#include "game/services/extend_fun.h"

namespace game::enemy_parts {

namespace {
constexpr float kKnockSeconds = 0.3f;
constexpr glm::vec3 kKnockTurn{-45.f, 0.f, 0.f};
constexpr float kBloodReaimSeconds = 1.f;

void AimBlood(engine::ParticleSystem& blood, float yaw, float roll, int included, int excluded) {
    blood.transform().setEulerAngles(glm::vec3(float(WholeDegrees(included, excluded)), yaw, roll));
}
} // namespace

std::vector<engine::Collider*> Overlap(const glm::vec3& centre, const glm::vec3& halfExtents) {
    auto* physics = engine::world().findSystem<engine::PhysicsWorld>();
    if (!physics) return {};
    return physics->overlapBox(centre, halfExtents);
}

// With selfX 0 and a wall at x = 5 close enough in height, targets at 5 and -6 are hidden, and one
// at 4 is not.
bool WallHides(const engine::Ref<engine::Transform>& wall, float scanY, float window, float targetX, float selfX) {
    const engine::Transform* w = wall.get();
    if (!w) return false;
    const glm::vec3 at = w->position();
    return std::abs(at.y - scanY) <= window && std::abs(targetX - selfX) >= std::abs(at.x - selfX);
}

int WholeDegrees(int included, int excluded) {
    if (included <= excluded) return engine::Random::range(included, excluded);
    // Counting down: from `included` down to just above `excluded`.
    return -engine::Random::range(-included, -excluded);
}

void SprayBlood(engine::Behaviour& runner, const engine::Ref<engine::ParticleSystem>& blood, float yaw, float roll,
                int included, int excluded) {
    engine::ParticleSystem* effect = blood.get();
    if (!effect) return;
    effect->play();
    AimBlood(*effect, yaw, roll, included, excluded);
    // The Ref is captured by value and tested later, because the effect may be destroyed during
    // the delay. The later turns only aim; they do not restart the effect.
    ExtendFun::DelayDoSecond(runner, kBloodReaimSeconds, [blood, yaw, roll, included, excluded] {
        if (blood) AimBlood(*blood, yaw, roll, included, excluded);
    });
    ExtendFun::DelayDoSecond(runner, 2 * kBloodReaimSeconds, [blood, yaw, roll, included, excluded] {
        if (blood) AimBlood(*blood, yaw, roll, included, excluded);
    });
}

void KnockAway(engine::Transform& moved, engine::Transform& turned, engine::Collider* collider, const glm::vec3& to) {
    PlayConfiguredAudio(&Matter::muzhuangAudio_Url);
    // Switched off before the tweens start, so the flying object does not push or touch others on
    // its way out.
    if (collider) collider->setEnabled(false);
    engine::tween::moveTo(moved, to, {.duration = kKnockSeconds});
    engine::tween::rotateTo(turned, kKnockTurn, {.duration = kKnockSeconds});
}

void LeaveBattle(const engine::Ref<engine::ParticleSystem>& nowMusic) {
    if (nowMusic) nowMusic->stop();
    if (GameManager* manager = Manager()) {
        // The count drops before checkBGM runs, so that the decision sees the new number. Each
        // call takes one enemy off, hence one call per death.
        --manager->enemyCount;
        manager->checkBGM();
    }
}

} // namespace game::enemy_parts
