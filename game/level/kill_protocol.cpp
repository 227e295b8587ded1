/*
 * Both kill forms and the dead check go through the same animator lookup, so the flag is read
 * where it was written. A creature without an animator can neither be killed nor reported dead
 * here.
 */
#include "game/level/kill_protocol.h"

#include <string>

#include "engine/core/log.h"
#include "game/texts.h"

namespace game {

engine::Animator* AnimatorOf(const engine::SceneObject& creature) {
    return creature.getComponentInChildren<engine::Animator>();
}

bool IsMarkedDead(const engine::SceneObject& creature) {
    const engine::Animator* animator = AnimatorOf(creature);
    return animator && animator->getBool(texts::kAnimDead);
}

void Kill(const engine::SceneObject& creature) {
    engine::Animator* animator = AnimatorOf(creature);
    if (!animator) return;
    animator->play(texts::kStateDeath);
    animator->setBool(texts::kAnimDead, true);
}

void Kill(const engine::SceneObject& creature, const engine::SceneObject& killer) {
    // Logged before the kill, so the line appears even when the victim has no animator.
    engine::log::info(killer.name + std::string(texts::kLogKilledBy) + creature.name);
    Kill(creature);
}

} // namespace game
