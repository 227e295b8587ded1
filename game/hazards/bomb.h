#pragma once
// A bomb: goes off at its first contact with anything not tagged bomb-ignore. The blast (radius
// 2.5, or 4 with `is38`) kills every character and monster in it, dead or not, kills a snake and
// breaks spikes and breakable walls; the blast effect moves out under the bomb's parent and plays
// on, and the bomb itself is switched off 0.2 s later.
#include "engine/anim/particle_system.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace game {

class Boom final : public engine::Behaviour {
public:
    bool isOnce = false; // gone off (a level may preset it to disarm the bomb)
    engine::Ref<engine::ParticleSystem> BoomEff;
    bool is38 = false;

    static constexpr float kRadius = 2.5f;
    static constexpr float kWideRadius = 4.f;
    static constexpr float kVanishSeconds = 0.2f;

    // The blast: its sound, then every collider in the radius, in the order the query returns.
    void GetAttack();

    void onContactEnter(const engine::Collision& collision) override;

private:
    static void BlastAt(engine::SceneObject& target);
};

} // namespace game
