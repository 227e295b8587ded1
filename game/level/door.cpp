/*
 * Runs the winning sequence when a living hero enters the door's trigger. onTriggerEnter takes
 * control of him and slides him to the door's centre line, Open then swaps the door objects with
 * bursts and sound, and a last delay calls his Succed. The stages are linked by timed calls that
 * hold references and check them again, since the hero or door may be gone by then.
 */
#include "game/level/door.h"

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/data/clone.h"
#include "engine/data/component_fields.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_system.h"
#include "game/flow/game_manager.h"
#include "game/data/game_set.h"
#include "game/level/kill_protocol.h"
#include "game/level/level_services.h"
#include "game/level/player.h"
#include "game/services/extend_fun.h"
#include "game/texts.h"

namespace game {

namespace {
constexpr float kFacingYaw = 180.f; // the yaw the skin model is placed with
constexpr float kBurstLife = 2.f;
} // namespace

void door::onTriggerEnter(engine::Collider& other) {
    engine::SceneObject& entered = other.sceneObject();
    Player* hero = entered.getComponent<Player>();
    if (!other.compareTag(texts::kTagCharacter) || !hero || IsMarkedDead(entered)) return;

    engine::Transform& placement = hero->transform();
    // Tweens already running on the hero are stopped first, or they could pull against the slide
    // started below.
    engine::tween::killTweensOf(placement);
    hero->isWalk = false;
    hero->isWin = true;
    // Only the vertical speed is kept, so a hero who enters in mid-air goes on falling while the
    // tween alone moves him sideways.
    if (engine::Rigidbody* body = hero->Rig.get()) body->setVelocity(glm::vec3(0.f, body->velocity().y, 0.f));
    engine::Ref<Player> held = hero;
    engine::tween::moveX(placement, transform().position().x, {.duration = kSlideSeconds}).onComplete([held] {
        engine::Animator* animator = held ? AnimatorOf(held->sceneObject()) : nullptr;
        if (!animator) return;
        animator->setBool(texts::kAnimWalk, false);
        animator->transform().setEulerAngles(glm::vec3(0.f, kFacingYaw, 0.f));
    });
    // The wait is the slide time plus kOpenDelay, so the door opens after he has arrived.
    ExtendFun::DelayDoSecond(*this, kSlideSeconds + kOpenDelay, [self = engine::Ref<door>(this), held] {
        if (self) self->Open(held);
    });
}

void door::Open(const engine::Ref<Player>& hero) {
    // Checked again because he can die between entering the trigger and this delayed call.
    if (!hero || IsMarkedDead(hero->sceneObject())) return;
    if (Manager()) Bursts();
    PlayConfiguredAudio(&Matter::WinAudio_Url);
    if (door1) door1->setActive(false);
    if (door2) door2->setActive(true);
    if (auto* animator = sceneObject().getComponent<engine::Animator>()) animator->play(texts::kStateDoorOpen);
    ExtendFun::DelayDoSecond(*this, kSuccedDelay, [hero] {
        if (hero) hero->Succed();
    });
}

// Uses the manager without a null check, so the caller must make sure there is one, as Open does.
void door::Bursts() {
    GameManager* manager = Manager();
    engine::ParticleSystem* effect = manager->SuccedEff.get();
    if (!effect) return;
    for (int i = 0; i < kBursts; ++i) {
        engine::ParticleSystem& burst = engine::data::clone(*effect, manager->EffNode.get());
        const int x = engine::Random::range(-3, 3);
        const int y = engine::Random::range(8, 15);
        burst.transform().setPosition(glm::vec3(float(x), float(y), 0.f));
        engine::Ref<engine::ParticleSystem> held = burst;
        ExtendFun::DelayDoSecond(*this, engine::Random::range(0.5f, 2.f), [held] {
            if (!held) return;
            held->play();
            GameSet::instance().Shake(AllShake::lit);
            // The lifetime counts from the moment the burst plays, not from its cloning, so a late
            // burst is shown as long as an early one.
            engine::world().destroy(held->sceneObject(), kBurstLife);
        });
    }
}

HF_COMPONENT(door, door1, door2)

} // namespace game
