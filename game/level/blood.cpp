/*
 * Moves the emitter out to the marker's parent before destroying the marker's object, because a
 * child would be destroyed along with it.
 */
#include "game/level/blood.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/data/component_fields.h"

namespace game {

void Blood::onStart() {
    engine::ParticleSystem* emitter = now.get();
    if (!emitter) return;
    emitter->transform().setParent(transform().parent(), true);
    engine::world().destroy(sceneObject());
}

HF_COMPONENT(Blood, now)

} // namespace game
