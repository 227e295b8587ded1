#pragma once
// A contact killer: a solid piece that kills every live character or monster touching it.
#include "engine/core/component.h"

namespace game {

class Attack final : public engine::Behaviour {
public:
    void onContactEnter(const engine::Collision& collision) override;
};

} // namespace game
