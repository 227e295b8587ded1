/*
 * Hands out index slots for colliders and turns their live placement into a path from `previous`
 * to `current` for each step. Slots are emptied in place and refilled from the free list, so
 * removing one collider does not shift the indices of the others. capture() does the per-step
 * work; a pose stored by restartPath() waits there until the next capture uses it up.
 */
#include "engine/rope/collider_registry.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/colliders.h"
#include "engine/rope/rope_collider.h"
#include "engine/rope/rope_world.h"

namespace engine::rope {

ColliderRegistry& ColliderRegistry::get() { return world().system<RopeWorld>().colliders(); }

int ColliderRegistry::add(RopeCollider& owner, Collider& collider) {
    Entry entry;
    entry.collider = &collider;
    entry.owner = &owner;
    if (!free_.empty()) {
        const int index = free_.back();
        free_.pop_back();
        entries_[std::size_t(index)] = entry;
        return index;
    }
    entries_.push_back(entry);
    return int(entries_.size()) - 1;
}

void ColliderRegistry::remove(int index) {
    // The owner marks a slot as taken. Clearing it below makes a second remove of the same index
    // return here, so the index is not pushed to free_ twice and handed to two colliders.
    if (index < 0 || index >= size() || !entries_[std::size_t(index)].owner) return;
    entries_[std::size_t(index)] = Entry{};
    free_.push_back(index);
}

Collider* ColliderRegistry::collider(int index) const {
    if (index < 0 || index >= size()) return nullptr;
    return entries_[std::size_t(index)].collider.get();
}

void ColliderRegistry::restartPath(int index) {
    if (index < 0 || index >= size()) return;
    Entry& entry = entries_[std::size_t(index)];
    if (const Collider* c = entry.collider.get()) entry.restart = shapeOf(*c);
}

void ColliderRegistry::capture() {
    for (auto& entry : entries_) {
        Collider* c = entry.collider.get();
        RopeCollider* owner = entry.owner.get();
        const bool live = c && owner && c->isActiveAndEnabled() && owner->isActiveAndEnabled();
        const auto shape = live ? shapeOf(*c) : std::nullopt;
        // Dropping `posed` as well makes a collider that comes back start from its new place, not
        // sweep across from where it was switched off.
        if (!shape) {
            entry.active = false;
            entry.posed = false;
            entry.restart.reset();
            continue;
        }
        // A requested restart wins, then the last step's pose; a collider seen for the first time
        // gets its present pose at both ends, a path of zero length.
        entry.previous = entry.restart ? *entry.restart : entry.posed ? entry.current : *shape;
        entry.restart.reset();
        entry.current = *shape;
        entry.posed = true;
        entry.active = true;
        entry.filter = owner->filter;
        entry.trigger = c->isTrigger;
        entry.sweep = owner->sweep;
    }
}

} // namespace engine::rope
