#pragma once
// A rope cursor: a place along the rope (0 at its start, 1 at its end) and a direction
// (true: towards the end). It marks where length would be added or taken; nothing here
// changes the rope's length.
#include "engine/core/component.h"

namespace engine::rope {

class RopeCursor final : public Behaviour {
public:
    float cursorMu = 0.f;
    bool direction = true;
};

} // namespace engine::rope
