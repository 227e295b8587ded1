/*
 * Registers the collider on the same scene object with the rope world's registry, and keeps the
 * returned index as the handle for restarting its path and removing it.
 */
#include "engine/rope/rope_collider.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/colliders.h"
#include "engine/rope/rope_texts.h"
#include "engine/rope/rope_world.h"

namespace engine::rope {

void RopeCollider::onEnable() {
    Collider* collider = sceneObject().getComponent<Collider>();
    if (!collider) {
        log::error(std::string(texts::kNoCollider) + sceneObject().name);
        return;
    }
    index_ = world().system<RopeWorld>().colliders().add(*this, *collider);
}

void RopeCollider::restartPath() {
    if (index_ < 0) return;
    if (auto* ropes = world().findSystem<RopeWorld>()) ropes->colliders().restartPath(index_);
}

void RopeCollider::onDisable() {
    // A negative index means onEnable() found no collider, so there is nothing to remove.
    if (index_ < 0) return;
    if (auto* ropes = world().findSystem<RopeWorld>()) ropes->colliders().remove(index_);
    index_ = -1;
}

} // namespace engine::rope

#include "engine/data/component_fields.h"

namespace engine::rope {
HF_COMPONENT(RopeCollider, filter, sweep)
} // namespace engine::rope
