#pragma once
// A plank that, once told to turn (Zhuan), turns about its forward axis at 100 degrees per
// second until it touches something tagged as a plank stop.
#include "engine/core/component.h"

namespace game {

class ban final : public engine::Behaviour {
public:
    bool isS = true;      // turn in the negative sense
    bool isZhuan = false; // turning
    int shun = -1;        // the turning sense, -1 or 1

    static constexpr float kDegreesPerSecond = 100.f;

    void Zhuan();

    void onPhysicsStep() override;
    void onContactEnter(const engine::Collision& collision) override;
};

} // namespace game
