#pragma once
// The snake in the ground: every 0.5 s it looks into a narrow box above itself and bites the
// first living character there: its head swells and shoots up, the victim dies, and the head
// withdraws. It keeps its own dead flag, `isDead`, which cannon shells and bombs set on the
// `snack` of a snake-tagged object; its scan sees it, plays its death and sinks out of sight.
// The snake is not one of the enemies of the battle music.
#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics/colliders.h"

namespace game {

class snack final : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> attTran; // the head
    bool isDead = false;
    bool isCheack = true; // the bite gate
    engine::Ref<engine::Animator> ani;
    engine::Ref<engine::Animator> AttAni;
    engine::Ref<engine::ParticleSystem> BloodP;

    static constexpr float kScanSeconds = 0.5f;
    // The scan box: centred this far above the snake, at depth 0.
    static constexpr float kScanRise = 2.5f;
    static constexpr glm::vec3 kScanHalfExtents{1.5f, 5.f, 3.f};
    static constexpr float kRestY = 0.f;      // world height the snake settles at after a bite
    static constexpr float kSunkenY = -3.4f;  // world height its parent sinks to at death

    void GetAtt();
    void Attack(engine::Collider& other);
    void Restart();

    void onStart() override;

private:
    void Die();
};

} // namespace game
