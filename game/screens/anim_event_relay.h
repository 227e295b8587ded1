#pragma once
// Relays an animation event (or a control wired in the scene) to a callback set in code.
#include <functional>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class aniState final : public engine::Behaviour {
public:
    std::function<void()> AniCall;
    // Kept for the scene's animation event targets; the relay itself reads neither. The
    // engine's animator stands for both the legacy animation and the animator.
    engine::Ref<engine::Animator> ani;
    engine::Ref<engine::Animator> anitor;

    void Call();
};

} // namespace game
