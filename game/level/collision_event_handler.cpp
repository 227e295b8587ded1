/*
 * Turns solver contacts into rope cuts and the rope's first cut into a release of its load.
 * onEnable subscribes one handler to both contact events, and onDisable takes it off again.
 * Solver_OnCollision filters the contacts, tears the rope and, once per rope, calls ReleaseFarEnd.
 * SimCount limits what can be torn and stays 0 until getasd has run, so early contacts cut
 * nothing.
 */
#include "game/level/collision_event_handler.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/rope/collider_registry.h"
#include "game/data/game_set.h"
#include "game/level/crawling_mace.h"
#include "game/level/two_point_mace.h"
#include "game/level/player.h"
#include "game/level/axle.h"
#include "game/services/audio_manager.h"
#include "game/texts.h"

namespace game {
namespace {

// Which of the configured rope snaps the first cut plays.
constexpr std::size_t kSnapSound = 1;

void PlaySnap() {
    GameSet& hub = GameSet::instance();
    AudioManager* sound = hub.audioManager.get();
    // The sound at index 1 is played, so the list needs at least two entries; with fewer, the cut
    // stays silent.
    if (!sound || !hub.matter || hub.matter->shengziduanAudio_Url.size() <= kSnapSound) return;
    sound->PlayAudio(hub.matter->shengziduanAudio_Url[kSnapSound]);
}

} // namespace

void CollisionEventHandler::onCreate() { ropeSolver = sceneObject().getComponent<engine::rope::RopeSolver>(); }

void CollisionEventHandler::onEnable() {
    engine::rope::RopeSolver* solver = ropeSolver.get();
    if (!solver) return;
    auto handle = [self = engine::Ref<CollisionEventHandler>(this)](engine::rope::RopeSolver& sender,
                                                                   const engine::rope::CollisionEvent& e) {
        if (self) self->Solver_OnCollision(sender, e);
    };
    colliderSubscription = solver->colliderContacts.subscribe(handle);
    particleSubscription = solver->particleContacts.subscribe(handle);
    // Remembered apart from ropeSolver, so that the two ids are later handed back to the solver
    // that issued them, even if ropeSolver has been pointed elsewhere meanwhile.
    subscribedSolver = solver;
}

void CollisionEventHandler::onDisable() { Unsubscribe(); }

void CollisionEventHandler::Unsubscribe() {
    if (engine::rope::RopeSolver* solver = subscribedSolver.get()) {
        solver->colliderContacts.unsubscribe(colliderSubscription);
        solver->particleContacts.unsubscribe(particleSubscription);
    }
    subscribedSolver.reset();
}

void CollisionEventHandler::onStart() { invoke(texts::kOpReadSimplexCount, kReadSimplexDelay); }

void CollisionEventHandler::getasd() {
    if (engine::rope::RopeSolver* solver = ropeSolver.get()) SimCount = solver->simplexCount();
}

void CollisionEventHandler::Solver_OnCollision(engine::rope::RopeSolver&, const engine::rope::CollisionEvent& e) {
    const engine::rope::RopeSolver* solver = ropeSolver.get();
    if (!solver) return;
    const std::vector<int>& simplices = solver->simplices();
    const engine::rope::ColliderRegistry& colliders = engine::rope::ColliderRegistry::get();
    // Only a collider can be the knife; a rope touching another rope cuts nothing.
    if (e.kind != engine::rope::ContactKind::collider) return;
    bool handled = false;
    for (const engine::rope::Contact& contact : e.contacts) {
        // The negated test also drops a NaN distance. A gap of 0.004 or an overlap of -0.002 goes
        // on, while 0.02 is skipped.
        if (!(double(contact.distance) < kCutDistance)) continue;
        const engine::Collider* collider = colliders.collider(contact.bodyB);
        if (!collider) continue;
        if (contact.bodyA < 0 || std::size_t(contact.bodyA) >= simplices.size()) continue;
        const int particle = simplices[std::size_t(contact.bodyA)];
        // With a SimCount of 20, particles up to 17 can be torn. With 0 the limit is -2, which no
        // particle index from 0 up gets under.
        if (collider->sceneObject().compareTag(texts::kTagCutter) && particle < SimCount - 2) {
            engine::rope::Rope* cut = rope.get();
            if (!cut || std::size_t(particle) >= cut->elements().size()) continue;
            cut->tear(particle);
            // Tearing works on the element list, so the constraints are rebuilt from it at once;
            // otherwise they would still describe the rope as it was before the cut.
            cut->rebuildConstraintsFromElements();
            if (!isFirstCut) {
                // Set before the effects run, so further knife contacts in the same event still
                // tear but do not shake, play or release again.
                isFirstCut = true;
                engine::log::info(texts::kLogRopeFirstCut);
                GameSet::instance().Shake(AllShake::lit);
                PlaySnap();
                ReleaseFarEnd();
            }
        }
        handled = true;
    }
    if (handled) lastCollisionArgs = e;
}

void CollisionEventHandler::ReleaseFarEnd() {
    engine::rope::ParticleAttachment* farEnd = Tar2.get();
    engine::Transform* held = farEnd ? farEnd->target.get() : nullptr;
    if (!held) return;
    engine::SceneObject& target = held->sceneObject();
    if (Player* hero = target.getComponent<Player>()) {
        hero->isCut(); // he switches his attachments off himself when he lands or dies
        return;
    }
    // An axle is not on the held object itself: the object sits on an arm point and the arm on the
    // axle, hence the step up two parents. The tests run in the order hero, axle, two-point mace,
    // crawling mace, and the first match ends the search.
    const engine::Transform* parent = held->parent();
    const engine::Transform* grandparent = parent ? parent->parent() : nullptr;
    if (zhuanzhou* axle = grandparent ? grandparent->sceneObject().getComponent<zhuanzhou>() : nullptr) {
        axle->isZhuan = true;
        return;
    }
    if (maceB* twoPoint = target.getComponent<maceB>()) {
        twoPoint->isZhuan = true;
        farEnd->setEnabled(false);
        // From now on only the mace's own motion moves it.
        if (engine::Rigidbody* body = target.getComponent<engine::Rigidbody>()) {
            body->useGravity = false;
            body->isKinematic = true;
        }
        return;
    }
    if (mace* crawler = target.getComponent<mace>()) {
        crawler->isZhuan = true;
        farEnd->setEnabled(false);
    }
}

} // namespace game

#include "engine/data/component_fields.h"

namespace game {
HF_COMPONENT(CollisionEventHandler, ropeSolver, contactCount, rope, isFirstCut, SimCount, Tar2, pointCount)
HF_OPERATIONS(CollisionEventHandler, getasd)
} // namespace game
