/*
 * Handles contacts in two phases split by isGround: before landing each creature hit is killed,
 * after it the next one is the last. StrikeOnGround ends the second phase by setting isOnce, then
 * chains the kill, the tipping of the visible part and the delayed switch-off.
 */
#include "game/hazards/cog.h"

#include "engine/core/scene_object.h"
#include "engine/data/component_fields.h"
#include "engine/physics/colliders.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/transform_tweens.h"
#include "game/hazards/hazard_targets.h"
#include "game/level/kill_protocol.h"
#include "game/services/extend_fun.h"
#include "game/texts.h"

namespace game {

void cog::onContactEnter(const engine::Collision& collision) {
    if (isOnce || !collision.sceneObject) return;
    const engine::SceneObject& other = *collision.sceneObject;
    if (!hazards::IsCreature(other)) {
        if (other.compareTag(texts::kTagGround)) {
            isGround = true;
            // isGround is set either way, so a cog left dynamic also makes just one more kill.
            if (!chGrpund)
                if (auto* body = sceneObject().getComponent<engine::Rigidbody>()) body->isKinematic = true;
        }
        return;
    }
    if (!isGround) {
        Kill(other); // still falling: it goes on killing
        return;
    }
    StrikeOnGround(other);
}

void cog::StrikeOnGround(const engine::SceneObject& victim) {
    // Flag, collider and body are dealt with before the kill, so the cog neither strikes again nor
    // falls on while it tips.
    isOnce = true;
    if (auto* sphere = sceneObject().getComponent<engine::SphereCollider>()) sphere->setEnabled(false);
    if (auto* body = sceneObject().getComponent<engine::Rigidbody>()) {
        body->useGravity = false;
        body->isKinematic = true;
    }
    Kill(victim);
    engine::Transform* part = rotionObj.get();
    // Without a visible part the sequence ends here, and the frozen cog stays active.
    if (!part) return;
    const glm::vec3 at = part->position();
    // Height and depth jump at once; only the rotation is animated.
    part->setPosition(glm::vec3(at.x, kLyingHeight, 0.f));
    engine::tween::rotateTo(*part, kLyingRotation, {.duration = kTipSeconds})
        .onComplete([self = engine::Ref<cog>(this)] {
            // Checked after the tip and again after the wait, since the cog may be destroyed
            // during either.
            if (cog* c = self.get())
                ExtendFun::DelayDoSecond(*c, kLieSeconds, [self] {
                    if (cog* later = self.get()) later->sceneObject().setActive(false);
                });
        });
}

HF_COMPONENT(cog, isOnce, rotionObj, isGround, chGrpund)

} // namespace game
