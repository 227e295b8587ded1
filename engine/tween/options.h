#pragma once
// Settings shared by every tween builder, written with designated initialisers:
//   tween::moveX(transform(), x, {.speed = 1.5f, .ease = Ease::Linear, .id = kCatRightPatrol});
#include <string_view>

#include "engine/tween/ease.h"

namespace engine::tween {

struct Options {
    // Seconds for one play. Zero or less: the tween jumps to its end on its first frame.
    float duration = 0;
    // Units per second; when above zero it replaces `duration` with distance / speed, the
    // distance being measured from the current value when the tween is made (world units for
    // moves and paths, degrees for rotations, value units for value tweens).
    float speed = 0;
    Ease ease = Ease::Default;
    // Text id shared by any number of tweens, for tween::kill(id). Empty: no id. The builder
    // copies it, so a view of a temporary is fine for the duration of the call.
    std::string_view id = {};
    // Number of plays; each play restarts from the value captured when the tween was made.
    // -1 plays for ever; 0 counts as 1.
    int loops = 1;
};

} // namespace engine::tween
