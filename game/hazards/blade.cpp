/*
 * Runs a scan, drop and strike sequence in which isOnce is the shared stop flag: the end of the
 * drop and the ground handlers set it, and GetAttack reads it when its next delayed run comes
 * round. Attack detaches the blade and hangs the kill on the end of the drop tween. The contact
 * and trigger handlers deal with landing and, for a blade hung below a piece, with the knock-away.
 * Delayed and tweened steps hold handles and check them again, because the blade or its victim may
 * be destroyed in between.
 */
#include "game/hazards/blade.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/data/component_fields.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/transform_tweens.h"
#include "game/hazards/hazard_targets.h"
#include "game/hazards/knock_away.h"
#include "game/level/kill_protocol.h"
#include "game/level/level_services.h"
#include "game/services/extend_fun.h"
#include "game/texts.h"

namespace game {

namespace {

void setKinematic(engine::SceneObject& object, bool on) {
    if (auto* body = object.getComponent<engine::Rigidbody>()) body->isKinematic = on;
}

void switchBoxOff(engine::SceneObject& object) {
    if (auto* box = object.getComponent<engine::BoxCollider>()) box->setEnabled(false);
}

} // namespace

void blade::onStart() { GetAttack(); }

// The next scan is booked even after a hit, since isOnce is set only when the drop ends. The drop
// must therefore stay shorter than the scan interval: a hit at 0 s lands at 0.3 s, and the run at
// 0.5 s finds the flag set and stops the chain.
void blade::GetAttack() {
    if (isOnce) return;
    const glm::vec3 at = transform().position();
    // Depth is fixed at 0 whatever the blade's own. A blade at height 20 gets a centre at 8 and
    // scans heights from -14 to 30.
    const glm::vec3 centre(at.x, at.y - kScanDrop, 0.f);
    for (engine::Collider* found : engine::world().system<engine::PhysicsWorld>().overlapBox(centre, kScanHalfExtents)) {
        if (!hazards::IsCreature(found->sceneObject())) continue;
        engine::log::info(std::string(texts::kLogBladeFound) + found->sceneObject().name);
        Attack(*found);
        // One victim per scan: the first creature in the query's order, not the nearest.
        break;
    }
    ExtendFun::DelayDoSecond(*this, kScanSeconds, [self = engine::Ref<blade>(this)] {
        if (blade* b = self.get()) b->GetAttack();
    });
}

void blade::Attack(engine::Collider& now) {
    PlayConfiguredAudio(&Matter::cutAudio_Url);
    // Leaving the parent comes before the tween, so the drop does not depend on the old parent's
    // movement. Without a grandparent the blade goes to the top level.
    engine::Transform* parent = transform().parent();
    transform().setParent(parent ? parent->parent() : nullptr, true);

    engine::Ref<engine::SceneObject> victim(now.sceneObject());
    // The height is read once: a victim at height 3 brings the blade to 5. The victim is killed
    // through its handle, so it dies even if it has moved away meanwhile.
    engine::tween::moveY(transform(), now.transform().position().y + kAboveVictim, {.duration = kDropSeconds})
        .onComplete([self = engine::Ref<blade>(this), victim] {
            blade* b = self.get();
            if (!b) return;
            b->isOnce = true;
            auto* box = b->sceneObject().getComponent<engine::BoxCollider>();
            if (b->is18) {
                if (box) box->isTrigger = true;
                setKinematic(b->sceneObject(), false);
            } else {
                if (b->isCM && victim) b->transform().setParent(&victim->transform(), true);
                if (box) box->isTrigger = true;
            }
            if (victim) Kill(*victim);
        });
}

void blade::onContactEnter(const engine::Collision& collision) {
    if (!collision.sceneObject || !collision.sceneObject->compareTag(texts::kTagGround)) return;
    isOnce = true;
    switchBoxOff(sceneObject());
}

// Which body is frozen on landing depends on is18: the blade itself without it, the parent piece
// with it. The parent is looked up at each trigger, so after Attack it is the former grandparent.
void blade::onTriggerEnter(engine::Collider& other) {
    const engine::SceneObject& entering = other.sceneObject();
    engine::Transform* parent = transform().parent();
    if (!is18) {
        if (!entering.compareTag(texts::kTagGround)) return;
        isOnce = true;
        setKinematic(sceneObject(), true);
        switchBoxOff(sceneObject());
        return;
    }
    if (entering.compareTag(texts::kTagGround)) {
        isOnce = true;
        if (parent) {
            setKinematic(parent->sceneObject(), true);
            switchBoxOff(parent->sceneObject());
        }
        return;
    }
    // isOnce is not tested here, so a blade whose piece has already landed can still be knocked
    // away.
    if (parent && entering.compareTag(texts::kTagCharacter) && !IsMarkedDead(entering)) KnockParentAway(*parent);
}

// The blade is frozen with its box off, so it rides along with the piece and does not trigger
// again. The piece becomes dynamic once the tip has ended.
void blade::KnockParentAway(engine::Transform& parent) {
    setKinematic(sceneObject(), true);
    switchBoxOff(sceneObject());
    const glm::vec3 to(transform().position().x, kKnockedHeight, kKnockedDepth);
    hazards::KnockAway(parent, to).onComplete([piece = engine::Ref<engine::SceneObject>(parent.sceneObject())] {
        if (piece) setKinematic(*piece, false);
    });
}

HF_COMPONENT(blade, isOnce, is18, isCM)

} // namespace game
