#include "game/hazards/breakable_wall.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/data/component_fields.h"

namespace game {

void wall::Break() {
    if (!isBreak) return;
    if (NowObj) NowObj->setActive(false);
    if (BreakEff) BreakEff->play();
    // The piece sits below the whole wall; a piece at the top level is a wall of its own.
    engine::Transform* whole = transform().parent();
    engine::world().destroy(whole ? whole->sceneObject() : sceneObject(), kDestroySeconds);
}

HF_COMPONENT(wall, isBreak, BreakEff, NowObj)
HF_OPERATIONS(wall, Break)

} // namespace game
