/*
 * Answers the traps' questions from tags and the dead flag. Each check builds on the one before,
 * so KillIfLiveCreature leaves creatures already marked dead alone.
 */
#include "game/hazards/hazard_targets.h"

#include "game/level/kill_protocol.h"
#include "game/texts.h"

namespace game::hazards {

bool IsCreature(const engine::SceneObject& object) {
    return object.compareTag(texts::kTagCharacter) || object.compareTag(texts::kTagMonster);
}

bool IsLiveCreature(const engine::SceneObject& object) { return IsCreature(object) && !IsMarkedDead(object); }

bool KillIfLiveCreature(const engine::SceneObject& object) {
    if (!IsLiveCreature(object)) return false;
    Kill(object);
    return true;
}

} // namespace game::hazards
