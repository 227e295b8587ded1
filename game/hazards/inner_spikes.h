#pragma once
// Inner spikes: a trigger volume that kills every live character or monster entering it.
#include "engine/core/component.h"

namespace game {

class neici final : public engine::Behaviour {
public:
    void onTriggerEnter(engine::Collider& other) override;
};

} // namespace game
