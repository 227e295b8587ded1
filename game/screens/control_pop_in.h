#pragma once
// The pop-in of a control that shows late (the win screen's collect control, the loss screen's
// continue control, the skin offer's claim panel): it appears at scale 0, grows to 1.1 over
// 0.2 s and settles at 1 over 0.1 s.
#include "engine/core/transform.h"

namespace game {

void PopInControl(engine::Transform& control);

} // namespace game
