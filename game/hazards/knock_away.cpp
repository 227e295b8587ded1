/*
 * Starts a move and a rotation of equal length together, so a step hung on the returned rotation
 * also marks the end of the flight.
 */
#include "game/hazards/knock_away.h"

#include "engine/tween/transform_tweens.h"
#include "game/level/level_services.h"

namespace game::hazards {

engine::tween::Tween KnockAway(engine::Transform& piece, const glm::vec3& to) {
    PlayConfiguredAudio(&Matter::muzhuangAudio_Url);
    engine::tween::moveTo(piece, to, {.duration = kKnockAwaySeconds});
    return engine::tween::rotateTo(piece, glm::vec3(-45.f, 0.f, 0.f), {.duration = kKnockAwaySeconds});
}

} // namespace game::hazards
