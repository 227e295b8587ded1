#pragma once
// Makes the collider on its object one that rope particles collide with, by registering it in
// the collider registry while enabled. `filter` packs the collider's categories and the mask of
// categories it collides with (see collision_filter.h).
//
// A `sweep` collider (a knife) reports contacts with every particle that it passed over since
// the last step, not only where it stands at each substep, so a fast stroke touches everything
// along its path. restartPath() starts a new path where the collider stands now: a knife that
// jumps to a new touch does not sweep over what lay between.
#include "engine/core/component.h"
#include "engine/rope/collision_filter.h"

namespace engine::rope {

class RopeCollider final : public Behaviour {
public:
    int filter = filter::kDefault;
    bool sweep = false;

    // Registry index while registered, else -1.
    int index() const { return index_; }

    void restartPath();

    void onEnable() override;
    void onDisable() override;

private:
    int index_ = -1;
};

} // namespace engine::rope
