#pragma once
// A hammer that falls (usually released by a rope) and kills the live characters and monsters it
// hits. A plain hammer is harmless after its first kill or its first landing, and 1 s after
// landing freezes with its collider off, unless `isCM` keeps it a body that a live creature
// knocks away. With `isTiechui` it stays deadly through any number of kills; landing freezes it,
// or with `is53` only stops it (still deadly), or with `is49` stops it and makes it harmless.
#include "engine/core/component.h"

namespace game {

class tiechui final : public engine::Behaviour {
public:
    bool isOnce = false; // harmless
    bool isTiechui = false;
    bool isCM = false;
    bool is49 = false;
    bool is53 = false;

    static constexpr float kFreezeSeconds = 1.f;
    // A knocked-away hammer flies this much higher, to this depth.
    static constexpr float kKnockedRise = 2.f;
    static constexpr float kKnockedDepth = -7.f;

    void onContactEnter(const engine::Collision& collision) override;

private:
    void Land();
};

} // namespace game
