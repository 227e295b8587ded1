/*
 * Counts down the ropes holding a plank: from 3, two calls lower the count to 1 and the third
 * calls the plank's Zhuan.
 */
#include "game/level/cut_end.h"

#include "engine/core/scene_object.h"
#include "game/level/ban.h"

namespace game {

void CutEnd::isCut() {
    if (RopeHoldCount == 1) {
        if (ban* plank = sceneObject().getComponentInChildren<ban>()) plank->Zhuan();
    } else if (RopeHoldCount > 1) {
        --RopeHoldCount;
    }
}

} // namespace game

#include "engine/data/component_fields.h"

namespace game {
HF_COMPONENT(CutEnd, RopeHoldCount)
HF_OPERATIONS(CutEnd, isCut)
} // namespace game
