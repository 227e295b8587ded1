#pragma once
// Destroys its object `time` seconds after it is created (dropped if the object is switched off
// first).
#include "engine/core/component.h"

namespace game {

class AutoDestroy final : public engine::Behaviour {
public:
    float time = 0;

    void onCreate() override;
};

} // namespace game
