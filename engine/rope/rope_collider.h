#pragma once
// Makes the collider on its object one that rope particles collide with, by registering it in
// the collider registry while enabled. `filter` packs the collider's categories and the mask of
// categories it collides with (see collision_filter.h).
#include "engine/core/component.h"
#include "engine/rope/collision_filter.h"

namespace engine::rope {

class RopeCollider final : public Behaviour {
public:
    int filter = filter::kDefault;

    // Registry index while registered, else -1.
    int index() const { return index_; }

    void onEnable() override;
    void onDisable() override;

private:
    int index_ = -1;
};

} // namespace engine::rope
