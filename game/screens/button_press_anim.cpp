/*
 * Turns pointer down and up into two animator triggers, using the animator that onStart looks up
 * on the same object. While that reference is empty, both handlers do nothing.
 */
#include "game/screens/button_press_anim.h"

#include "engine/core/scene_object.h"
#include "engine/data/component_fields.h"
#include "game/texts.h"

namespace game {

// Replaces whatever the animator field held before.
void UI_anim_Bt::onStart() { animator = sceneObject().getComponent<engine::Animator>(); }

void UI_anim_Bt::onPointerDown(const engine::PointerEventData&) {
    if (engine::Animator* a = animator.get()) a->setTrigger(texts::kButtonPressTrigger);
}

void UI_anim_Bt::onPointerUp(const engine::PointerEventData&) {
    if (engine::Animator* a = animator.get()) a->setTrigger(texts::kButtonReleaseTrigger);
}

} // namespace game

using game::UI_anim_Bt;
HF_COMPONENT(UI_anim_Bt, OverTime, animator)
