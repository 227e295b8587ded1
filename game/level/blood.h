#pragma once
// Marks a skin model's blood emitter. With `now` set, the emitter moves up beside the marker on
// the first frame and the marker goes; without it, the marker's own particle system is the
// emitter that the hero finds.
#include "engine/anim/particle_system.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class Blood final : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> now;

    void onStart() override;
};

} // namespace game
