/*
 * The count stops at 1: with three ropes, two calls only count down and the third turns the plank.
 * At 0 a call does nothing.
 */
#include "game/level/plank_ropes.h"

#include "engine/core/scene_object.h"
#include "game/level/plank.h"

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
