/*
 * Repeats a scan every 0.5 s until `isDead` is seen, and starts a bite when a living character is
 * in the box. A bite is a chain of tweens and delays on the head: swell and rise, kill at the top,
 * hold, withdraw. `isCheack` is closed from the moment a victim is chosen until the kill, which
 * keeps one bite from starting inside another's rise.
 */
#include "game/enemies/snake.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/data/component_fields.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_system.h"
#include "game/enemies/enemy_parts.h"
#include "game/level/kill_protocol.h"
#include "game/level/level_services.h"
#include "game/services/extend_fun.h"
#include "game/texts.h"

namespace game {

namespace {
constexpr float kSwellScale = 2.f;
constexpr float kSwellSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.1f;
constexpr float kStrikeY = 5.f;       // the head's local height at the kill
constexpr float kStrikeSeconds = 0.2f;
constexpr float kHoldY = 4.3f;
constexpr float kHoldSeconds = 0.2f;
constexpr float kHoldFor = 0.5f;
constexpr float kWithdrawnY = 0.46f;
constexpr float kWithdrawSeconds = 1.f;
constexpr float kSettleSeconds = 0.5f;
constexpr float kSinkDelay = 1.f;
constexpr float kSinkSeconds = 1.f;
constexpr int kBloodPitchIncluded = -45;
constexpr int kBloodPitchExcluded = -125;
constexpr float kBloodYaw = 90.f;
constexpr float kBloodRoll = -90.f;
} // namespace

void snack::onStart() { GetAtt(); }

void snack::GetAtt() {
    // The scan is not rescheduled after death, so Die runs once.
    if (isDead) {
        Die();
        return;
    }
    const glm::vec3 at = transform().position();
    // For a snake at height 0 the box is centred at 2.5 and spans -2.5 to 7.5, with 1.5 units to
    // either side.
    for (engine::Collider* collider : enemy_parts::Overlap(glm::vec3(at.x, at.y + kScanRise, 0.f), kScanHalfExtents)) {
        // The gate is tested for each collider, so once one is bitten the others in this scan are
        // passed over.
        if (!collider->compareTag(texts::kTagCharacter) || !isCheack || IsMarkedDead(collider->sceneObject())) continue;
        isCheack = false;
        Attack(*collider);
    }
    ExtendFun::DelayDoSecond(*this, kScanSeconds, [self = engine::Ref<snack>(this)] {
        if (self) self->GetAtt();
    });
}

// The rise takes 0.2 s and ends in the kill, and 0.5 s later Restart begins. Swelling runs
// alongside: 0.2 s up to double size, 0.1 s back.
void snack::Attack(engine::Collider& other) {
    PlayConfiguredAudio(&Matter::GWattAudio_Url);
    if (AttAni) AttAni->setBool(texts::kAnimAttack, true);
    engine::Transform* head = attTran.get();
    if (!head) return;
    engine::Ref<engine::Transform> heldHead = head;
    engine::tween::scaleTo(*head, kSwellScale, {.duration = kSwellSeconds}).onComplete([heldHead] {
        if (heldHead) engine::tween::scaleTo(*heldHead, 1.f, {.duration = kShrinkSeconds});
    });
    engine::Ref<snack> self = this;
    engine::Ref<engine::SceneObject> victim = &other.sceneObject();
    engine::tween::localMoveY(*head, kStrikeY, {.duration = kStrikeSeconds}).onComplete([self, heldHead, victim] {
        if (!self) return;
        // Opened before the victim is tested, so one that has vanished doesn't keep the snake from
        // biting again. A scan may therefore start a new bite while the head is still up.
        self->isCheack = true;
        if (victim) Kill(*victim, self->sceneObject()); // wherever the victim is now
        if (heldHead) engine::tween::localMoveY(*heldHead, kHoldY, {.duration = kHoldSeconds});
        ExtendFun::DelayDoSecond(*self, kHoldFor, [self] {
            if (self) self->Restart();
        });
    });
}

// Lowers the head for 1 s, then settles the snake's own transform for 0.5 s; the first move is
// local to the head, the second in world height.
void snack::Restart() {
    if (AttAni) AttAni->setBool(texts::kAnimAttack, false);
    engine::Transform* head = attTran.get();
    if (!head) return;
    engine::tween::localMoveY(*head, kWithdrawnY, {.duration = kWithdrawSeconds})
        .onComplete([self = engine::Ref<snack>(this)] {
            if (self) engine::tween::moveY(self->transform(), kRestY, {.duration = kSettleSeconds});
        });
}

// The animation plays for 1 s before the parent sinks. Blood is sprayed at that later moment, with
// or without a parent.
void snack::Die() {
    engine::tween::killTweensOf(transform()); // the head's tweens keep running
    PlayConfiguredAudio(&Matter::catDeadAudio_Url);
    if (ani) ani->play(texts::kStateSnakeDeath);
    ExtendFun::DelayDoSecond(*this, kSinkDelay, [self = engine::Ref<snack>(this)] {
        if (!self) return;
        if (engine::Transform* parent = self->transform().parent())
            engine::tween::moveY(*parent, kSunkenY, {.duration = kSinkSeconds});
        enemy_parts::SprayBlood(*self, self->BloodP, kBloodYaw, kBloodRoll, kBloodPitchIncluded, kBloodPitchExcluded);
    });
    engine::log::info(texts::kLogSnakeDead);
}

} // namespace game

using game::snack;
HF_COMPONENT(snack, attTran, isDead, isCheack, ani, AttAni, BloodP)
HF_OPERATIONS(snack, GetAtt, Restart)
