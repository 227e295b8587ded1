#pragma once
// What the traps ask of an object they meet: is it a creature they can kill (a character, that is
// the hero or a cat, or a monster), and is it still alive by the kill protocol.
#include "engine/core/scene_object.h"

namespace game::hazards {

// Carries the character tag or the monster tag.
bool IsCreature(const engine::SceneObject& object);
// A creature whose dead flag is clear.
bool IsLiveCreature(const engine::SceneObject& object);
// Kills it by the kill protocol when it is a live creature; true when it did.
bool KillIfLiveCreature(const engine::SceneObject& object);

} // namespace game::hazards
