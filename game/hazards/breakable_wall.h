#pragma once
// A piece of wall that a blast can break when `isBreak` is set: the visible wall vanishes, the
// break effect plays and the whole wall (the piece's parent, with everything below it) is
// destroyed 0.5 s later. Whoever keeps the wall as an occluder holds a weak handle to it, which
// reads as empty from then on: a destroyed wall hides nothing.
#include "engine/anim/particle_system.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace game {

class wall final : public engine::Behaviour {
public:
    bool isBreak = false;
    engine::Ref<engine::ParticleSystem> BreakEff;
    engine::Ref<engine::SceneObject> NowObj;

    static constexpr float kDestroySeconds = 0.5f;

    void Break();
};

} // namespace game
