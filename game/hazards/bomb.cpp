/*
 * Turns the first accepted contact into one blast: GetAttack collects the colliders in range and
 * BlastAt picks the effect on each by its tag. The particle effect is then detached from the bomb,
 * which stays active until a delayed step switches it off.
 */
#include "game/hazards/bomb.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/data/component_fields.h"
#include "engine/physics/collision.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "game/enemies/snake.h"
#include "game/hazards/breakable_wall.h"
#include "game/hazards/hazard_targets.h"
#include "game/hazards/spikes.h"
#include "game/level/kill_protocol.h"
#include "game/level/level_services.h"
#include "game/services/extend_fun.h"
#include "game/texts.h"

namespace game {

namespace {

// A snake in the blast dies by its own flag, not by the kill protocol; a snake-tagged object
// without the snake's component is left alone.
void KillSnake(engine::SceneObject& snake) {
    if (snack* component = snake.getComponent<snack>()) component->isDead = true;
}

} // namespace

void Boom::onContactEnter(const engine::Collision& collision) {
    if (isOnce) return;
    if (collision.sceneObject && collision.sceneObject->compareTag(texts::kTagBombIgnore)) return;
    // Set before the blast, so that further contacts cannot set the bomb off again.
    isOnce = true;
    GetAttack();
    if (engine::ParticleSystem* effect = BoomEff.get()) {
        // Out from under the bomb, the effect is not switched off along with it 0.2 s later.
        effect->transform().setParent(transform().parent(), true);
        effect->play();
    }
    ExtendFun::DelayDoSecond(*this, kVanishSeconds, [self = engine::Ref<Boom>(this)] {
        if (Boom* bomb = self.get()) bomb->sceneObject().setActive(false);
    });
}

void Boom::GetAttack() {
    PlayConfiguredAudio(&Matter::BoomAudio_Url);
    const float radius = is38 ? kWideRadius : kRadius;
    // The query yields colliders, not objects, so a target with several colliders in range can be
    // blasted once for each.
    for (engine::Collider* hit : engine::world().system<engine::PhysicsWorld>().overlapSphere(transform().position(), radius))
        BlastAt(hit->sceneObject());
}

// The first matching branch wins, and objects with other tags are left alone. A matching tag is
// not enough for spikes and walls: the component must be there too, and wall::Break itself ignores
// pieces whose isBreak is clear.
void Boom::BlastAt(engine::SceneObject& target) {
    if (hazards::IsCreature(target)) {
        Kill(target);
    } else if (target.compareTag(texts::kTagSnake)) {
        KillSnake(target);
    } else if (target.compareTag(texts::kTagSpikes)) {
        if (Ci* spikes = target.getComponent<Ci>()) spikes->Break();
    } else if (target.compareTag(texts::kTagWall) || target.compareTag(texts::kTagGround)) {
        // A floor breaks only when it carries a wall piece.
        if (wall* piece = target.getComponent<wall>()) piece->Break();
    }
}

HF_COMPONENT(Boom, isOnce, BoomEff, is38)

} // namespace game
