/*
 * Reacts to a character entering the swamp's trigger, in one of three ways. A character without a
 * Player component is moved straight to LuoPos, a grounded hero sinks and then slides there, and
 * an airborne hero loses his walk for a while through the flags that the walk zones test.
 */
#include "game/level/swamp.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/data/component_fields.h"
#include "engine/physics/colliders.h"
#include "engine/tween/transform_tweens.h"
#include "game/level/kill_protocol.h"
#include "game/level/player.h"
#include "game/services/extend_fun.h"
#include "game/texts.h"

namespace game {

void ZHAOZE::onTriggerEnter(engine::Collider& other) {
    engine::SceneObject& entered = other.sceneObject();
    // A character already marked dead is left alone, so no tween drags the body.
    if (!other.compareTag(texts::kTagCharacter) || IsMarkedDead(entered)) return;
    engine::Transform* target = LuoPos.get();
    Player* hero = entered.getComponent<Player>();
    if (!hero) {
        // A character that is not the hero has no ground flag to test: straight to the point.
        if (target) engine::tween::moveTo(entered.transform(), target->position(), {.duration = kCharacterMoveSeconds});
        return;
    }
    if (hero->isGround) {
        engine::log::info(texts::kLogSwampSink);
        if (!target) return;
        engine::Transform& placement = hero->transform();
        // Height first, then x; z is left as it is. The second tween starts from the callback
        // because both move the same transform. It reads the point's x only then, and both Refs
        // are tested because either object may be gone by that time.
        engine::tween::moveY(placement, target->position().y, {.duration = kSinkSeconds})
            .onComplete([placed = engine::Ref<engine::Transform>(&placement), point = LuoPos] {
                if (placed && point) engine::tween::moveX(*placed, point->position().x, {.duration = kSlideSeconds});
            });
        return;
    }
    hero->isWalk = false;
    hero->isFall = true;
    // The delay outlives this call, so it holds a Ref and does nothing if the hero is gone.
    engine::Ref<Player> held = hero;
    ExtendFun::DelayDoSecond(*this, kNoWalkSeconds, [held] {
        if (!held) return;
        held->isWalk = true;
        held->isFall = false;
    });
}

HF_COMPONENT(ZHAOZE, LuoPos)

} // namespace game
