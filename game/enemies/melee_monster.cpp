/*
 * Runs a monster as two chains of delayed calls: patrol legs that hand over to each other, and a
 * scan that reschedules itself until death. A collider found by the scan passes the wall test,
 * then the gate `isCheack`, and starts a run towards bait or a character. Closing the gate makes
 * the patrol chain idle and refuses further targets; after a strike it opens again. Death is read
 * from the scene object, and the scan that sees it does the dying, after which only contacts
 * matter.
 */
#include "game/enemies/melee_monster.h"

#include <string>

#include "engine/core/log.h"
#include "engine/data/component_fields.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_system.h"
#include "game/enemies/enemy_parts.h"
#include "game/flow/game_manager.h"
#include "game/level/kill_protocol.h"
#include "game/level/level_services.h"
#include "game/level/player.h"
#include "game/services/extend_fun.h"
#include "game/texts.h"

namespace game {

namespace {
using engine::tween::Ease;

constexpr float kFirstPatrol = 1.f;
constexpr float kClosedRetry = 2.f;
constexpr float kNotStartedRetry = 2.f;
constexpr float kRestAtEnd = 1.f;
constexpr glm::vec3 kRest{0.f, 0.f, 0.f};
// 270 and -90 degrees are the same heading, so patrol legs and runs face alike in each direction.
constexpr glm::vec3 kFaceRightLeg{0.f, 270.f, 0.f};
constexpr glm::vec3 kFaceLeftLeg{0.f, 90.f, 0.f};
constexpr glm::vec3 kRunRight{0.f, -90.f, 0.f};
constexpr glm::vec3 kRunLeft{0.f, 90.f, 0.f};
constexpr int kBloodPitchIncluded = -45;
constexpr int kBloodPitchExcluded = -125;
constexpr float kBloodYaw = 0.f;
constexpr float kBloodRoll = -90.f;
constexpr float kKnockHeight = 5.f;
constexpr float kKnockDepth = -7.f;
constexpr float kHighKnockHeight = 17.f;
constexpr float kLowKnockHeight = 4.f;
// Used with both knock heights, also when the monster has no parent and is moved itself.
constexpr float kParentKnockDepth = -10.f;

// Both ids are killed because callers don't track which leg is under way.
void KillPatrols() {
    engine::tween::kill(texts::kMonsterRightPatrol);
    engine::tween::kill(texts::kMonsterLeftPatrol);
}

// A collider's text form: its object's name and its creation number.
std::string Describe(const engine::Collider& collider) {
    return collider.sceneObject().name + std::string(texts::kColliderTextOpen) + std::to_string(collider.creationIndex()) +
           std::string(texts::kColliderTextClose);
}
} // namespace

bool Guaiwu::IsDead() const { return IsMarkedDead(sceneObject()); }

void Guaiwu::SetWalk(bool on) {
    if (ani) ani->setBool(texts::kAnimWalk, on);
}

// The scan starts at once, while the first leg waits 1 s and starts only if `isWalk` is set by
// then. A monster without `isWalk` still scans and can begin to patrol after a strike.
void Guaiwu::onStart() {
    if (!ani) ani = AnimatorOf(sceneObject());
    if (NORPos) NORPos->setActive(false);
    if (NOLPos) NOLPos->setActive(false);
    ExtendFun::DelayDoSecond(*this, kFirstPatrol, [self = engine::Ref<Guaiwu>(this)] {
        if (self && self->isWalk) self->Walk01();
    });
    GetAttack();
}

// ------------------------------------------------------------------ patrol

void Guaiwu::Walk01() { Walk(true); }
void Guaiwu::Walk02() { Walk(false); }

// Walks one leg, then rests 1 s and calls the other. With the gate closed it walks nowhere but
// keeps the chain alive, trying the opposite leg every 2 s: a refused right leg becomes a left
// attempt, then right again. The gate is tested before death, so a dead monster whose gate is
// closed goes on polling.
void Guaiwu::Walk(bool right) {
    engine::Ref<Guaiwu> self = this;
    auto other = [self, right] {
        if (!self) return;
        if (right) self->Walk02();
        else self->Walk01();
    };
    if (!isCheack) {
        KillPatrols();
        ExtendFun::DelayDoSecond(*this, kClosedRetry, other);
        return;
    }
    if (IsDead()) {
        // The left leg switches the collider off even for a monster that stays a body.
        if (!isCM || !right)
            if (auto* box = sceneObject().getComponent<engine::BoxCollider>()) box->setEnabled(false);
        return; // the patrol ends for good
    }
    if (GameManager* manager = Manager(); manager && !manager->isStart) {
        ExtendFun::DelayDoSecond(*this, kNotStartedRetry, other);
        return;
    }
    const engine::Ref<engine::Transform>& goal = right ? RightPos : LeftPos;
    // Without a goal nothing is rescheduled, so this chain stops here.
    if (!goal) return;
    SetWalk(true);
    transform().setEulerAngles(right ? kFaceRightLeg : kFaceLeftLeg);
    const std::string_view id = right ? texts::kMonsterRightPatrol : texts::kMonsterLeftPatrol;
    // The duration follows from the distance: 6 units at `walkSpeed` 2 take 3 s, and the other leg
    // is called 1 s later.
    engine::tween::moveX(transform(), goal->position().x, {.speed = walkSpeed, .ease = Ease::Linear, .id = id})
        .onComplete([self, other] {
            if (!self) return;
            self->transform().setEulerAngles(kRest);
            self->SetWalk(false);
            ExtendFun::DelayDoSecond(*self, kRestAtEnd, other);
        });
}

// ------------------------------------------------------------------ scan

void Guaiwu::GetAttack() {
    // Returning without rescheduling is what makes Die run once per monster.
    if (IsDead()) {
        Die();
        return;
    }
    // The box reaches 36 units to either side of `AttPos`. Without that transform nothing is
    // found, but the scan still repeats and so still notices death.
    if (const engine::Transform* centre = AttPos.get())
        for (engine::Collider* collider : enemy_parts::Overlap(centre->position(), kScanHalfExtents)) zhedang(*collider);
    ExtendFun::DelayDoSecond(*this, kScanSeconds, [self = engine::Ref<Guaiwu>(this)] {
        if (self) self->GetAttack();
    });
}

// Only x of the target and the monster and the scan height go into the wall test; `is50` widens
// its window from 3 to 3.5.
void Guaiwu::zhedang(engine::Collider& now) {
    const float scanY = AttPos ? AttPos->position().y : transform().position().y;
    const float window = is50 ? kWideWallWindow : kWallWindow;
    if (enemy_parts::WallHides(wall, scanY, window, now.transform().position().x, transform().position().x)) return;
    OKAtt(now);
}

// The gate is closed before the run begins, so the first eligible collider wins and the rest of
// the same scan is refused.
void Guaiwu::OKAtt(engine::Collider& now) {
    const float targetX = now.transform().position().x; // read once, here
    if (now.compareTag(texts::kTagBait)) {
        if (!isCheack) return;
        isCheack = false;
        TakeBait(targetX);
    } else if (now.compareTag(texts::kTagCharacter)) {
        if (!isCheack || IsMarkedDead(now.sceneObject())) return;
        isCheack = false;
        // The patrol tween must stop first, or two tweens would drive x together.
        engine::tween::killTweensOf(transform());
        RunAt(now, targetX);
    }
}

// Bait at -4 with the monster at 2 means a run to the left that stops at -1, `kReach` short of the
// bait.
void Guaiwu::TakeBait(float baitX) {
    const float x = transform().position().x;
    if (baitX == x) return;
    const bool right = baitX > x;
    transform().setEulerAngles(right ? kRunRight : kRunLeft);
    KillPatrols();
    SetWalk(true);
    const float stop = right ? baitX - kReach : baitX + kReach;
    engine::tween::moveX(transform(), stop, {.speed = AttSpeed, .ease = Ease::Linear})
        .onComplete([self = engine::Ref<Guaiwu>(this)] {
            if (!self) return;
            self->SetWalk(false);
            PlayConfiguredAudio(&Matter::GWattAudio_Url);
            if (self->ani) self->ani->setBool(texts::kAnimAttack, true);
            if (GameManager* manager = Manager(); manager && manager->BGM) manager->BGM->stop();
            if (self->nowMusic) self->nowMusic->stop();
            // The gate stays closed: the monster stands idle for the rest of the level.
        });
}

// Runs to where the target stood when it was seen. With the target at 10 and the monster at 0 it
// stops at 7, which takes 3.5 s at `AttSpeed` 2, and strikes 0.5 s later. Distance is not measured
// again, so a target that has walked off is still killed.
void Guaiwu::RunAt(engine::Collider& target, float targetX) {
    const float x = transform().position().x;
    if (targetX == x) return; // the gate stays closed and nothing starts
    const bool right = targetX > x;
    SetWalk(true);
    transform().setEulerAngles(right ? kRunRight : kRunLeft);
    KillPatrols();
    engine::Ref<Guaiwu> self = this;
    // Held as a Ref because the run and the delay pass before use; Strike tests it again.
    engine::Ref<engine::Collider> aimed = &target;
    engine::tween::moveX(transform(), right ? targetX - kReach : targetX + kReach, {.speed = AttSpeed, .ease = Ease::Linear})
        .onComplete([self, aimed] {
            if (!self) return;
            PlayConfiguredAudio(&Matter::GWattAudio_Url);
            if (self->ani) self->ani->setBool(texts::kAnimAttack, true);
            ExtendFun::DelayDoSecond(*self, kStrikeDelay, [self, aimed] {
                if (self) self->Strike(aimed);
            });
        });
}

// Kills the target if it still exists, then resets. A vanished target counts as not the hero, so
// the monster goes back to patrolling. Counted from the strike, the gate opens at 1 s and the
// patrol resumes at 3 s.
void Guaiwu::Strike(const engine::Ref<engine::Collider>& target) {
    // Settled before Kill runs and carried by value, so the delayed step needs nothing from the
    // target.
    const bool hero = target && target->sceneObject().getComponent<Player>() != nullptr;
    if (target) {
        Kill(target->sceneObject(), sceneObject());
        engine::log::info(std::string(texts::kLogMonsterStrike) + Describe(*target));
    }
    Resetani();
    engine::Ref<Guaiwu> self = this;
    ExtendFun::DelayDoSecond(*this, kGateReopen, [self, hero] {
        if (!self) return;
        self->isCheack = true;
        if (hero) {
            engine::tween::killTweensOf(self->transform()); // stays where it is
            return;
        }
        ExtendFun::DelayDoSecond(*self, kPatrolAgain, [self] {
            // The scan may have taken a new target in the 2 s since the gate opened; walking now
            // would disturb that run.
            if (!self || !self->isCheack) return;
            self->Walk01();
            self->SetWalk(true);
        });
    });
}

// Both flags are cleared because RunAt leaves the walk flag on when the monster arrives.
void Guaiwu::Resetani() {
    if (!ani) return;
    ani->setBool(texts::kAnimWalk, false);
    ani->setBool(texts::kAnimAttack, false);
}

// ------------------------------------------------------------------ death

void Guaiwu::Die() {
    // Called from the scan alone. Stopping the tweens ends a run or leg in progress, which would
    // otherwise keep moving the body.
    PlayConfiguredAudio(&Matter::GWdeadAudio_Url);
    enemy_parts::LeaveBattle(nowMusic);
    transform().setEulerAngles(kRest);
    engine::tween::killTweensOf(transform());
    enemy_parts::SprayBlood(*this, BloodP, kBloodYaw, kBloodRoll, kBloodPitchIncluded, kBloodPitchExcluded);
    // Frozen wherever it is, on the ground or not.
    if (auto* body = sceneObject().getComponent<engine::Rigidbody>()) {
        body->setVelocity(glm::vec3(0.f));
        // Gravity goes together with the collider switched off below; a body with gravity but no
        // collider would drop through the ground. With `isCM` both stay, so the body can rest and
        // still receive contacts.
        if (!isCM) body->useGravity = false;
    }
    if (!isCM)
        if (auto* box = sceneObject().getComponent<engine::BoxCollider>()) box->setEnabled(false);
}

// A live character knocks the monster itself: from x 12 the point handed on is (12, 5, -7). A
// knock-tagged object moves the parent instead, to height 17 or 4 and depth -10. In both cases x
// is kept.
void Guaiwu::onContactEnter(const engine::Collision& collision) {
    if (!isCM || !IsDead() || !collision.sceneObject) return;
    const engine::SceneObject& other = *collision.sceneObject;
    engine::Collider* first = sceneObject().getComponent<engine::Collider>();
    if (other.compareTag(texts::kTagCharacter)) {
        // A dead character touching the body must not knock it away.
        if (IsMarkedDead(other)) return;
        const glm::vec3 at = transform().position();
        enemy_parts::KnockAway(transform(), transform(), first, glm::vec3(at.x, kKnockHeight, kKnockDepth));
        return;
    }
    const bool high = other.compareTag(texts::kTagHighKnock);
    if (!high && !other.compareTag(texts::kTagLowKnock)) return;
    engine::Transform* parent = transform().parent();
    // Positions are read from whichever transform is moved, so x is the parent's own when there is
    // one.
    engine::Transform& moved = parent ? *parent : transform();
    const glm::vec3 at = moved.position();
    enemy_parts::KnockAway(moved, transform(), first,
                           glm::vec3(at.x, high ? kHighKnockHeight : kLowKnockHeight, kParentKnockDepth));
}

} // namespace game

using game::Guaiwu;
HF_COMPONENT(Guaiwu, RightPos, LeftPos, NORPos, NOLPos, ani, BloodP, Coll, AttPos, isCheack, isWalk, walkSpeed, AttSpeed,
             wall, isCM, is50, nowMusic)
HF_OPERATIONS(Guaiwu, Walk01, Walk02, GetAttack, Resetani)
