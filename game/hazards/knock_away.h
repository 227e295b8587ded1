#pragma once
// The knock-away of a trap piece: the knock-away sound, then the piece flies to a point behind the
// scene while it tips back to (-45, 0, 0), both in 0.3 s (world values, the default ease). The
// caller switches the piece's collider off, and may hang a step on the end of the tip.
#include <glm/glm.hpp>

#include "engine/core/transform.h"
#include "engine/tween/tween.h"

namespace game::hazards {

inline constexpr float kKnockAwaySeconds = 0.3f;

// Plays the sound and starts both tweens; returns the rotation tween.
engine::tween::Tween KnockAway(engine::Transform& piece, const glm::vec3& to);

} // namespace game::hazards
