/*
 * Schedules the removal as a delayed call owned by this component; the captured reference is
 * checked first, since the component may be gone by then.
 */
#include "game/level/auto_destroy.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/data/component_fields.h"
#include "game/services/extend_fun.h"

namespace game {

void AutoDestroy::onCreate() {
    ExtendFun::DelayDoSecond(*this, time, [self = engine::Ref<AutoDestroy>(this)] {
        if (self) engine::world().destroy(self->sceneObject());
    });
}

HF_COMPONENT(AutoDestroy, time)

} // namespace game
