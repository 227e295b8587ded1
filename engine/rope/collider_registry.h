#pragma once
// The colliders that rope particles collide with: each RopeCollider registers its object's
// collider here and gets an index, the second body index of the solvers' collider contacts.
// An index stays the collider's while it is registered; freed indices are reused.
//
// At the start of every rope step the registry takes a snapshot of each collider's placement
// and keeps the one of the step before, so the solver can follow a moving collider through the
// step instead of seeing it jump.
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/rope/collider_shape.h"

namespace engine {
class Collider;
}

namespace engine::rope {

class RopeCollider;

class ColliderRegistry {
public:
    struct Entry {
        Ref<Collider> collider;
        Ref<RopeCollider> owner;
        ShapePose previous, current;
        bool posed = false;  // previous and current hold placements
        bool active = false; // collides during this step
        int filter = 0;
        bool trigger = false; // reports contacts but does not push particles
        bool sweep = false;   // reports contacts along its whole path through the step
        std::optional<ShapePose> restart; // where the next step's path starts, if not at `current`
    };

    // The registry of the world's rope system.
    static ColliderRegistry& get();

    int add(RopeCollider& owner, Collider& collider);
    void remove(int index);

    // The collider registered under `index`, or null when there is none (out of range, freed,
    // or the collider has been destroyed).
    Collider* collider(int index) const;
    // Number of index slots (registered or free).
    int size() const { return int(entries_.size()); }
    const std::vector<Entry>& entries() const { return entries_; }

    // The next step's path of the collider starts where it stands now.
    void restartPath(int index);
    // Snapshots every collider's placement for the coming step.
    void capture();

private:
    std::vector<Entry> entries_;
    std::vector<int> free_;
};

} // namespace engine::rope
