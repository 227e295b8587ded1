#pragma once
// The kill protocol shared by everything that kills: the killer plays the victim's death state
// on the victim's animator and sets the victim's dead flag there, in the same step. The victim
// notices the flag itself (the hero polls it every physics step).
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"

namespace game {

// The animator that speaks for a creature: the first one on the object or below it.
engine::Animator* AnimatorOf(const engine::SceneObject& creature);
// Whether the creature's animator carries the dead flag (false without an animator).
bool IsMarkedDead(const engine::SceneObject& creature);
// Plays the death state and sets the dead flag on the creature's animator, if it has one.
void Kill(const engine::SceneObject& creature);
// The same, naming the killer in the log ("<killer> killed <victim>").
void Kill(const engine::SceneObject& creature, const engine::SceneObject& killer);

} // namespace game
