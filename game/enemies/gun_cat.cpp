/*
 * Drives a cat that patrols between two points, scans for targets, shoots and dies. Three
 * activities run side by side: the patrol alternates Walk01 and Walk02, GetAttack repeats the
 * scan, and onPhysicsStep keeps isGround and checkWalk up to date for both. isAtt allows one shot
 * at a time, and starting a shot stops the patrol. Death is a mark on the object, noticed by the
 * next scan, which then calls Die instead of scheduling another.
 */
#include "game/enemies/gun_cat.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/clone.h"
#include "engine/data/component_fields.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/rope/rigidbody_link.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_system.h"
#include "game/enemies/enemy_parts.h"
#include "game/flow/game_manager.h"
#include "game/level/kill_protocol.h"
#include "game/level/level_services.h"
#include "game/services/extend_fun.h"
#include "game/texts.h"

namespace game {

namespace {
using engine::tween::Ease;

constexpr float kWalkRetry = 1.f;     // off walkable ground
constexpr float kNotStartedRetry = 2.f;
constexpr float kRestAtEnd = 1.f;
constexpr float kFirstPatrol = 2.f;
constexpr glm::vec3 kFaceRight{0.f, 90.f, 0.f};
constexpr glm::vec3 kFaceLeft{0.f, 270.f, 0.f};
constexpr int kBloodPitchIncluded = -45;
constexpr int kBloodPitchExcluded = 20;
constexpr float kBloodYaw = 90.f;
constexpr float kBloodRoll = -90.f;
constexpr float kKnockHeight = 5.f;
constexpr float kKnockDepth = -7.f;

// Characters with either name are never shot at.
bool IsExcludedName(const std::string& name) { return name == texts::kCatExcludedName1 || name == texts::kCatExcludedName2; }
} // namespace

bool Cat::IsDead() const { return IsMarkedDead(sceneObject()); }

void Cat::onCreate() {
    if (NORPos) NORPos->setActive(false);
    if (NOLPos) NOLPos->setActive(false);
}

// The scan starts at once, the patrol 2 s later. isWalk is read only when that delay ends, so a
// shot fired before then clears it and the patrol does not begin.
void Cat::onStart() {
    if (!ani) ani = AnimatorOf(sceneObject());
    ExtendFun::DelayDoSecond(*this, kFirstPatrol, [self = engine::Ref<Cat>(this)] {
        if (self && self->isWalk) self->Walk01();
    });
    GetAttack();
}

// ------------------------------------------------------------------ patrol

void Cat::Walk01() { Walk(RightPos, texts::kCatRightPatrol, &Cat::Walk02); }
void Cat::Walk02() { Walk(LeftPos, texts::kCatLeftPatrol, &Cat::Walk01); }

// Handles one leg of the patrol. Each retry or finished leg goes on to `next`, not back to the
// same goal: Walk01 off walkable ground leads to Walk02 a second later. A missing goal ends the
// chain.
void Cat::Walk(const engine::Ref<engine::Transform>& goal, std::string_view id, void (Cat::*next)()) {
    engine::Ref<Cat> self = this;
    auto later = [self, next] {
        if (self) (self.get()->*next)();
    };
    if (!checkWalk) {
        ExtendFun::DelayDoSecond(*this, kWalkRetry, later);
        return;
    }
    // Tested after checkWalk, so a dead cat switches its capsule off here only where it could
    // walk; elsewhere it keeps retrying.
    if (IsDead()) {
        if (auto* capsule = sceneObject().getComponent<engine::CapsuleCollider>()) capsule->setEnabled(false);
        return; // the patrol ends for good
    }
    if (GameManager* manager = Manager(); manager && !manager->isStart) {
        ExtendFun::DelayDoSecond(*this, kNotStartedRetry, later);
        return;
    }
    if (!goal) return;
    if (ani) ani->setBool(texts::kAnimWalk, true);
    TurnTowards(goal->position().x);
    // OKAtt stops the patrol by these ids, so the names passed by Walk01 and Walk02 must be the
    // ones it kills.
    engine::tween::moveX(transform(), goal->position().x, {.speed = kPatrolSpeed, .ease = Ease::Linear, .id = id})
        .onComplete([self, later] {
            if (!self) return;
            if (self->ani) self->ani->setBool(texts::kAnimWalk, false);
            ExtendFun::DelayDoSecond(*self, kRestAtEnd, later);
        });
}

// At exactly the same x the cat keeps its facing.
void Cat::TurnTowards(float x) {
    const float own = transform().position().x;
    if (own < x) transform().setEulerAngles(kFaceRight);
    if (own > x) transform().setEulerAngles(kFaceLeft);
}

// ------------------------------------------------------------------ ground

void Cat::onPhysicsStep() {
    const glm::vec3 at = transform().position();
    const std::vector<engine::Collider*> found =
        enemy_parts::Overlap(glm::vec3(at.x, at.y + kProbeRise, 0.f), kProbeHalfExtents);
    // An empty result leaves both flags as they were; they are cleared only when the box holds
    // colliders and none of them is ground.
    if (found.empty()) return;
    for (engine::Collider* collider : found) {
        if (!collider->compareTag(texts::kTagGround)) continue;
        isGround = true;
        // Ground with a RigidbodyLink counts as ground but does not grant walking; checkWalk keeps
        // its earlier value. The first ground collider found decides.
        if (!collider->sceneObject().getComponent<engine::rope::RigidbodyLink>()) checkWalk = true;
        return;
    }
    isGround = false;
    checkWalk = false;
    if (ani) ani->setBool(texts::kAnimWalk, false);
}

// ------------------------------------------------------------------ scan and shots

void Cat::GetAttack() {
    // This branch does not reschedule, so the scan loop ends here and reaches Die only once.
    if (IsDead()) {
        Die();
        return;
    }
    // A cat with is44 also scans while in the air; the others wait for ground.
    if (is44 || isGround) {
        if (const engine::Transform* centre = AttPos.get())
            for (engine::Collider* collider : enemy_parts::Overlap(centre->position(), kScanHalfExtents)) zhedang(*collider);
    }
    ExtendFun::DelayDoSecond(*this, kScanSeconds, [self = engine::Ref<Cat>(this)] {
        if (self) self->GetAttack();
    });
}

// Without AttPos the cat's own height is compared with the wall's.
void Cat::zhedang(engine::Collider& now) {
    const float scanY = AttPos ? AttPos->position().y : transform().position().y;
    if (enemy_parts::WallHides(wall, scanY, kWallWindow, now.transform().position().x, transform().position().x)) return;
    OKAtt(now);
}

// Claims one target and fires after kShotDelay. isAtt is set before the delay, so the remaining
// colliders of the same scan, and later scans, are refused until the shot is over.
void Cat::OKAtt(engine::Collider& now) {
    engine::SceneObject& target = now.sceneObject();
    const bool character = now.compareTag(texts::kTagCharacter);
    if (character) {
        if (IsExcludedName(target.name)) return;
        engine::log::info(std::string(texts::kLogCatTarget) + target.name);
        if (isAtt || IsMarkedDead(target)) return;
        isAtt = true;
        // Attack aims at this transform. It cannot change to another target before the shot,
        // because isAtt blocks new claims until then.
        NowPlayer = &target.transform();
    } else if (now.compareTag(texts::kTagMonster)) {
        if (isAtt || IsMarkedDead(target) || IsDead()) return;
        isAtt = true;
    } else {
        return;
    }
    engine::tween::kill(texts::kCatRightPatrol);
    engine::tween::kill(texts::kCatLeftPatrol);
    isWalk = false;
    TurnTowards(target.transform().position().x);
    if (ani) ani->setBool(texts::kAnimAttack, true);

    engine::Ref<Cat> self = this;
    if (character) {
        engine::Ref<engine::Collider> aimed = &now;
        ExtendFun::DelayDoSecond(*this, kShotDelay, [self, aimed] {
            if (!self) return;
            if (aimed) self->Attack(*aimed);
            // Released even if the target has vanished, otherwise the cat would never shoot again.
            self->isAtt = false;
        });
    } else {
        engine::Ref<engine::SceneObject> monster = &target;
        ExtendFun::DelayDoSecond(*this, kShotDelay, [self, monster] {
            if (self) self->ShootAtMonster(monster);
        });
    }
}

// Returns null without a template. Without a muzzle the bullet keeps the placement it was cloned
// with.
engine::SceneObject* Cat::MakeBullet() {
    const engine::SceneObject* original = bulletObj.get();
    if (!original) return nullptr;
    engine::SceneObject& bullet = engine::data::clone(*original, BulletPar.get());
    if (const engine::Transform* muzzle = GUNPos.get()) {
        bullet.transform().setPosition(muzzle->position());
        bullet.transform().setRotation(muzzle->rotation());
    }
    return &bullet;
}

void Cat::Attack(engine::Collider& oth) {
    PlayConfiguredAudio(&Matter::ShootAudio_Url);
    engine::Ref<engine::SceneObject> victim = &oth.sceneObject();
    engine::Ref<engine::SceneObject> killer = &sceneObject();
    // The goal is the target's x at the moment of firing, not when it was sighted. The bullet
    // moves along x only, and its arrival kills the victim without a hit test.
    if (engine::SceneObject* bullet = MakeBullet(); bullet && NowPlayer) {
        // The bullet stays where it stopped.
        engine::tween::moveX(bullet->transform(), NowPlayer->position().x, {.speed = kBulletSpeed, .ease = Ease::Linear})
            .onComplete([victim, killer] {
                if (!victim) return;
                if (killer) Kill(*victim, *killer);
                else Kill(*victim);
            });
    }
    ExtendFun::DelayDoSecond(*this, kIdleAfterShot, [self = engine::Ref<Cat>(this)] {
        if (self && self->ani) self->ani->play(texts::kStateCatIdle);
    });
}

// The monster is not harmed here: the bullet flies to its x and is then destroyed.
void Cat::ShootAtMonster(const engine::Ref<engine::SceneObject>& monster) {
    PlayConfiguredAudio(&Matter::ShootAudio_Url);
    engine::SceneObject* bullet = MakeBullet();
    if (monster) engine::log::info(std::string(texts::kLogCatShootsMonster) + monster->name);
    if (bullet && monster) {
        engine::Ref<engine::SceneObject> shot = bullet;
        engine::tween::moveX(bullet->transform(), monster->transform().position().x, {.speed = kBulletSpeed, .ease = Ease::Linear})
            .onComplete([shot] {
                if (shot) engine::world().destroy(*shot);
            });
    } else if (bullet) {
        // With the monster gone there is nowhere to fly, so the new bullet is removed at once.
        engine::world().destroy(*bullet);
    }
    ExtendFun::DelayDoSecond(*this, kIdleAfterShot, [self = engine::Ref<Cat>(this)] {
        if (!self || self->IsDead()) return;
        if (self->ani) self->ani->play(texts::kStateCatIdle);
        // The claim is released only after the idle delay, later than for a character, and a dead
        // cat never releases it.
        self->isAtt = false;
    });
}

// ------------------------------------------------------------------ death

void Cat::Die() {
    engine::log::info(texts::kLogCatDead);
    PlayConfiguredAudio(&Matter::catDeadAudio_Url);
    enemy_parts::LeaveBattle(nowMusic);
    // Stops a patrol leg in progress, so that the body does not go on sliding towards its goal.
    engine::tween::killTweensOf(transform());
    // The pitch is drawn from -45 to 19, as the upper bound 20 is excluded.
    enemy_parts::SprayBlood(*this, BloodP, kBloodYaw, kBloodRoll, kBloodPitchIncluded, kBloodPitchExcluded);
    CheckG();
}

// Settles the dead body once it is on the ground. A cat with isCM keeps gravity and its capsule,
// since onContactEnter needs contacts to knock it away.
void Cat::CheckG() {
    if (isGround) {
        if (auto* body = sceneObject().getComponent<engine::Rigidbody>()) {
            body->setVelocity(glm::vec3(0.f));
            // Gravity has to go along with the capsule switched off below, or the body would fall
            // through the floor.
            if (!isCM) body->useGravity = false;
        }
        if (!isCM)
            if (auto* capsule = sceneObject().getComponent<engine::CapsuleCollider>()) capsule->setEnabled(false);
        return;
    }
    // The count rises before the comparison: with a limit of 3, the first two checks in the air
    // schedule another and the third gives up.
    if (++airCheckCount < kMaxAirChecks)
        ExtendFun::DelayDoSecond(*this, kScanSeconds, [self = engine::Ref<Cat>(this)] {
            if (self) self->CheckG();
        });
}

// Only a dead isCM cat can be knocked away, and only by a living character or monster. The height
// is absolute, unlike a cannon's: from (2, 1) it goes to (2, 5, -7).
void Cat::onContactEnter(const engine::Collision& collision) {
    if (!isCM || !IsDead() || !collision.sceneObject) return;
    const engine::SceneObject& other = *collision.sceneObject;
    if (!other.compareTag(texts::kTagCharacter) && !other.compareTag(texts::kTagMonster)) return;
    if (IsMarkedDead(other)) return;
    const glm::vec3 at = transform().position();
    enemy_parts::KnockAway(transform(), transform(), sceneObject().getComponent<engine::Collider>(),
                           glm::vec3(at.x, kKnockHeight, kKnockDepth));
}

} // namespace game

using game::Cat;
HF_COMPONENT(Cat, RightPos, LeftPos, NORPos, NOLPos, ani, isAtt, NowPlayer, bulletObj, BulletPar, GUNPos, AttPos, BloodP,
             isWalk, checkWalk, wall, isGround, isCM, is58, is44, nowMusic, airCheckCount)
HF_OPERATIONS(Cat, Walk01, Walk02, GetAttack, CheckG)
