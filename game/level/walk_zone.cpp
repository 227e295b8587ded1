/*
 * Makes the hero walk sideways once he has touched the zone. The trigger stores him and sets his
 * walking flags, and each physics step then asks MayWalk before moving him, even after he has left
 * the trigger.
 */
#include "game/level/walk_zone.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/data/component_fields.h"
#include "engine/physics/colliders.h"
#include "game/level/kill_protocol.h"
#include "game/level/level_services.h"
#include "game/level/player.h"
#include "game/texts.h"

namespace game {

void Walkpos::onStart() {
    if (Oth) Oth->setActive(false);
}

void Walkpos::onTriggerEnter(engine::Collider& other) {
    if (!other.compareTag(texts::kTagCharacter)) return;
    Player* hero = other.sceneObject().getComponent<Player>();
    if (!hero) return;
    // A zone keeps its hero after he enters another. isLeftWalk, which lives on the hero, decides
    // between zones of opposite sides: the one that no longer matches stops moving him.
    PlayerWalk = hero;
    if (engine::Animator* animator = AnimatorOf(other.sceneObject())) {
        animator->setBool(texts::kAnimWalk, true);
        animator->transform().setEulerAngles(glm::vec3(0.f, isLeft ? -90.f : 90.f, 0.f));
    }
    hero->isWalk = true;
    hero->isLeftWalk = isLeft;
}

bool Walkpos::MayWalk(const Player& hero) const {
    if (hero.isDead || hero.isWin || !hero.isGround || !hero.isWalk || hero.isFall) return false;
    // The limit is tested before the move, so he may end one step past it.
    const float x = hero.transform().position().x;
    // For example, at x = -8.45 a step of 0.1 to the left is allowed and ends at -8.55; the next
    // step is refused.
    return isLeft ? x >= kLeftLimit && hero.isLeftWalk : x <= kRightLimit && !hero.isLeftWalk;
}

void Walkpos::onPhysicsStep() {
    Player* hero = PlayerWalk.get();
    if (!hero || !MayWalk(*hero)) return;
    const float dt = engine::Time::fixedDeltaTime();
    // The timer runs only while he walks and keeps its value over a pause. At the limit it
    // restarts from zero, so any excess is dropped.
    stepTimer += dt;
    if (stepTimer >= kFootstepSeconds) {
        stepTimer = 0;
        PlayConfiguredAudio(&Matter::playWalkAudio_Url);
    }
    // Along his own left or right axis.
    engine::Transform& placement = hero->transform();
    const glm::vec3 side = placement.rotation() * glm::vec3(isLeft ? -1.f : 1.f, 0.f, 0.f);
    placement.setPosition(placement.position() + side * (float(Speed) * dt));
}

HF_COMPONENT(Walkpos, isLeft, Oth, PlayerWalk, Speed, stepTimer)

} // namespace game
