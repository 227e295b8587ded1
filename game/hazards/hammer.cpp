/*
 * Decides at each contact whether the hammer kills, is knocked away or lands, with isOnce marking
 * it harmless. A contact goes through the creature step first and the ground step after it, and
 * Land picks how the hammer comes to rest from its flags.
 */
#include "game/hazards/hammer.h"

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/data/component_fields.h"
#include "engine/physics/colliders.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "game/hazards/hazard_targets.h"
#include "game/hazards/knock_away.h"
#include "game/level/kill_protocol.h"
#include "game/services/extend_fun.h"
#include "game/texts.h"

namespace game {

void tiechui::onContactEnter(const engine::Collision& collision) {
    if (!collision.sceneObject) return;
    const engine::SceneObject& other = *collision.sceneObject;
    if (isOnce) {
        if (isCM && hazards::IsLiveCreature(other)) {
            // With the collider off, the flying hammer cannot be hit and knocked away a second
            // time.
            if (auto* collider = sceneObject().getComponent<engine::Collider>()) collider->setEnabled(false);
            const glm::vec3 at = transform().position();
            hazards::KnockAway(transform(), glm::vec3(at.x, at.y + kKnockedRise, kKnockedDepth));
        }
    } else if (hazards::IsLiveCreature(other)) {
        if (!isTiechui) isOnce = true;
        Kill(other);
    }
    // Tested whatever isOnce says, so a plain hammer made harmless by a kill in the air still
    // lands and freezes.
    if (other.compareTag(texts::kTagGround)) Land();
}

void tiechui::Land() {
    auto* body = sceneObject().getComponent<engine::Rigidbody>();
    if (isTiechui) {
        // is53 is tested first and wins when is49 is set as well.
        if (is53) {
            if (body) body->setVelocity(glm::vec3(0.f));
        } else if (is49) {
            isOnce = true;
            if (body) body->setVelocity(glm::vec3(0.f));
        } else if (body) {
            body->isKinematic = true;
        }
        return;
    }
    isOnce = true;
    // The body and collider are kept, because the knock-away needs a later contact.
    if (isCM) return;
    // Another ground contact within the second books another freeze, which only sets the same
    // values again.
    ExtendFun::DelayDoSecond(*this, kFreezeSeconds, [self = engine::Ref<tiechui>(this)] {
        tiechui* hammer = self.get();
        if (!hammer) return;
        if (auto* b = hammer->sceneObject().getComponent<engine::Rigidbody>()) b->isKinematic = true;
        if (auto* collider = hammer->sceneObject().getComponent<engine::Collider>()) collider->setEnabled(false);
    });
}

HF_COMPONENT(tiechui, isOnce, isTiechui, isCM, is49, is53)

} // namespace game
