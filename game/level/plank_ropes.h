#pragma once
// Counts the ropes that still hold a plank. When told that one of them was cut while only one
// is left, it turns the plank below it (every time it is told so from then on).
#include "engine/core/component.h"

namespace game {

class CutEnd final : public engine::Behaviour {
public:
    int RopeHoldCount = 0;

    // One rope of the plank holder was cut.
    void isCut();
};

} // namespace game
