/*
 * Passes the object of each new contact to the shared live-creature check; contacts that carry no
 * object are ignored.
 */
#include "game/hazards/contact_killer.h"

#include "engine/data/component_fields.h"
#include "engine/physics/collision.h"
#include "game/hazards/hazard_targets.h"

namespace game {

void Attack::onContactEnter(const engine::Collision& collision) {
    if (collision.sceneObject) hazards::KillIfLiveCreature(*collision.sceneObject);
}

HF_COMPONENT(Attack)

} // namespace game
