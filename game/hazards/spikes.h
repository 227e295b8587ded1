#pragma once
// Spikes: deadly to the live hero alone (cats and monsters stand on them unharmed). A bomb breaks
// them: the visible spikes vanish, the break effect plays and the object is destroyed 1 s later.
#include "engine/anim/particle_system.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace game {

class Ci final : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> BreakEff;
    engine::Ref<engine::SceneObject> NowObj;

    static constexpr float kDestroySeconds = 1.f;

    void Break();

    void onContactEnter(const engine::Collision& collision) override;
};

} // namespace game
