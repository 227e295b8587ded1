#pragma once
// A button's press animation: pointer down on its object sets the press trigger of the
// animator on the same object, release sets the release trigger.
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_events.h"

namespace game {

class UI_anim_Bt final : public engine::Behaviour,
                         public engine::PointerDownHandler,
                         public engine::PointerUpHandler {
public:
    float OverTime = 0.25f;
    engine::Ref<engine::Animator> animator;

    void onStart() override;
    void onPointerDown(const engine::PointerEventData& event) override;
    void onPointerUp(const engine::PointerEventData& event) override;
};

} // namespace game
