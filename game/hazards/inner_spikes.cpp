/*
 * Hands whatever enters the trigger to KillIfLiveCreature, so dead creatures and other objects
 * change nothing.
 */
#include "game/hazards/inner_spikes.h"

#include "engine/data/component_fields.h"
#include "engine/physics/colliders.h"
#include "game/hazards/hazard_targets.h"

namespace game {

void neici::onTriggerEnter(engine::Collider& other) { hazards::KillIfLiveCreature(other.sceneObject()); }

HF_COMPONENT(neici)

} // namespace game
