/*
 * Runs two kinds of cannon through the same chain: GetAttack scans a box and reschedules itself,
 * zhedang applies the wall rule to each collider found, and OKAtt checks tag and life before
 * handing the target to Fire. The kinds differ in scan box, wall rule and accepted tags, while
 * Fire and Touched are shared. The delayed steps and the shell's arrival hold engine::Ref handles
 * and test them, since the cannon, target or shell may be gone by then.
 */
#include "game/enemies/cannon.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/clone.h"
#include "engine/data/component_fields.h"
#include "engine/physics/collision.h"
#include "engine/tween/transform_tweens.h"
#include "game/enemies/enemy_parts.h"
#include "game/enemies/snake.h"
#include "game/level/kill_protocol.h"
#include "game/level/level_services.h"
#include "game/services/extend_fun.h"
#include "game/texts.h"

namespace game {

namespace {
using engine::tween::Ease;

constexpr float kScanSeconds = 0.5f;
constexpr float kShellSpeed = 40.f;
constexpr float kKnockRise = 2.f;
constexpr float kKnockDepth = -7.f;

// What a cannon needs to fire: its parts as the level gives them.
struct Gun {
    // The cannon and its parts are plain pointers here, used only during the call to Fire;
    // whatever outlives that call is captured as a Ref instead.
    engine::Behaviour& cannon;
    engine::Animator* ani;
    const engine::SceneObject* shell;
    engine::Transform* shellParent;
    engine::Transform* muzzle;
};

// Fires a shell at `target` along y (or x) to where it is now; on arrival the shell kills it by
// the kill protocol, or, for a snake, by its own dead flag, and goes.
void Fire(const Gun& gun, engine::SceneObject& target, bool alongY, bool snake, bool logSnakeHit) {
    // Sound and animation come before the template check, so a cannon without a shell still
    // appears to fire but harms nothing.
    PlayConfiguredAudio(&Matter::PaoAudio_Url);
    if (gun.ani) gun.ani->setTrigger(texts::kAnimFire);
    if (!gun.shell) return;
    engine::SceneObject& shell = engine::data::clone(*gun.shell, gun.muzzle);
    // The shell is created at the muzzle and then handed to its own parent, so that later movement
    // of the muzzle does not carry it along.
    shell.transform().setParent(gun.shellParent, true);
    const glm::vec3 aim = target.transform().position();
    const engine::tween::Options flight{.speed = kShellSpeed, .ease = Ease::Linear};
    // Only one axis is tweened; the other coordinates stay as they were at the muzzle.
    engine::tween::Tween tween = alongY ? engine::tween::moveY(shell.transform(), aim.y, flight)
                                        : engine::tween::moveX(shell.transform(), aim.x, flight);
    engine::Ref<engine::SceneObject> victim = &target;
    engine::Ref<engine::SceneObject> killer = &gun.cannon.sceneObject();
    engine::Ref<engine::SceneObject> flying = &shell;
    // Arrival is the hit: nothing compares positions, so a target that has moved away in the
    // meantime still dies.
    tween.onComplete([victim, killer, flying, snake, logSnakeHit] {
        if (victim) {
            if (snake) {
                if (logSnakeHit) engine::log::info(texts::kLogCannonHitSnake);
                if (auto* s = victim->getComponent<snack>()) s->isDead = true;
            } else if (killer) {
                Kill(*victim, *killer);
            } else {
                Kill(*victim);
            }
        }
        if (flying) engine::world().destroy(*flying);
    });
}

// Knock-away and the ground record, shared by both cannons.
void Touched(engine::Behaviour& cannon, bool isCM, bool& isG, const engine::Collision& collision) {
    const engine::SceneObject* other = collision.sceneObject;
    if (!other) return;
    // The ground must have been recorded by an earlier contact; nothing here clears isG again. A
    // cannon at (3, 1) is sent to (3, 3, -7): same x, 2 higher, out of the playing plane.
    if (isG && isCM && other->compareTag(texts::kTagCharacter) && !IsMarkedDead(*other)) {
        engine::Transform& placement = cannon.transform();
        const glm::vec3 at = placement.position();
        enemy_parts::KnockAway(placement, placement, cannon.sceneObject().getComponent<engine::Collider>(),
                               glm::vec3(at.x, at.y + kKnockRise, kKnockDepth));
    }
    if (isCM && other->compareTag(texts::kTagGround)) isG = true;
}

// Without attPos the height is measured from y = 0.
float HeightToWall(const engine::Transform& wall, const engine::Ref<engine::Transform>& attPos) {
    return std::abs(wall.position().y - (attPos ? attPos->position().y : 0.f));
}
} // namespace

// ------------------------------------------------------------------ dapao

void dapao::onStart() { GetAttack(); }

// A target stays eligible until it is marked dead, so one still waiting for its shell gets another
// at the next scan.
void dapao::GetAttack() {
    if (const engine::Transform* centre = AttPos.get()) {
        // The sizes are half extents: the horizontal box reaches 36 to each side of AttPos. is59
        // matters only together with isChui.
        const glm::vec3 box = !isChui ? kHorizontalBox : (is59 ? kSmallVerticalBox : kVerticalBox);
        for (engine::Collider* collider : enemy_parts::Overlap(centre->position(), box)) zhedang(*collider);
    }
    // Scheduled even when AttPos is missing, so the loop goes on and scans again if the reference
    // is set later.
    ExtendFun::DelayDoSecond(*this, kScanSeconds, [self = engine::Ref<dapao>(this)] {
        if (self) self->GetAttack();
    });
}

void dapao::zhedang(engine::Collider& now) {
    const engine::Transform* w = wall.get();
    if (!w) {
        OKAtt(now);
        return;
    }
    const float h = HeightToWall(*w, AttPos);
    // In this mode a wall within 3.7 in height blocks every target, whatever its x.
    if (is33) {
        if (h > kHeightOnlyWindow) {
            engine::log::info(std::string(texts::kLogCannonWallHeight) + std::to_string(h));
            OKAtt(now);
        }
        return;
    }
    if (h > kWallWindow) {
        OKAtt(now);
        return;
    }
    // A wall close in height hides by distance alone, not by side. With the centre at x = 0 and
    // the wall at 5, targets at 4 and -4 are fired at, while 5 and -6 are hidden.
    const float centreX = AttPos ? AttPos->position().x : 0.f;
    if (std::abs(now.transform().position().x - centreX) < std::abs(w->position().x - centreX)) OKAtt(now);
}

// Snakes keep their life state in snack::isDead, the others in the mark read by IsMarkedDead, so
// each needs its own test. A snake-tagged object without a snack component is ignored, as is any
// other tag.
void dapao::OKAtt(engine::Collider& now) {
    engine::SceneObject& target = now.sceneObject();
    bool snake = false;
    if (now.compareTag(texts::kTagCharacter) || now.compareTag(texts::kTagMonster)) {
        if (IsMarkedDead(target)) return;
    } else if (now.compareTag(texts::kTagSnake)) {
        const snack* s = target.getComponent<snack>();
        if (!s || s->isDead) return;
        snake = true;
    } else {
        return;
    }
    // isChui picks the flight axis, and a hit on a snake is logged only for the horizontal cannon.
    Fire({*this, ani.get(), paodanObj.get(), paodanPar.get(), paodanPos.get()}, target, isChui, snake, !isChui);
}

void dapao::onContactEnter(const engine::Collision& collision) { Touched(*this, isCM, isG, collision); }

// ------------------------------------------------------------------ dapao33

void dapao33::onStart() { GetAttack(); }

void dapao33::GetAttack() {
    if (const engine::Transform* centre = AttPos.get())
        for (engine::Collider* collider : enemy_parts::Overlap(centre->position(), kScanBox)) zhedang(*collider);
    ExtendFun::DelayDoSecond(*this, kScanSeconds, [self = engine::Ref<dapao33>(this)] {
        if (self) self->GetAttack();
    });
}

// Only height counts here: at a difference of 3.7 or less no target is fired at. The height is
// logged when fire is held, whereas dapao with is33 logs it when it fires.
void dapao33::zhedang(engine::Collider& now) {
    const engine::Transform* w = wall.get();
    if (!w) {
        OKAtt(now);
        return;
    }
    const float h = HeightToWall(*w, AttPos);
    if (h > kWallWindow) {
        engine::log::info(texts::kLogCannonClear);
        OKAtt(now);
        return;
    }
    engine::log::info(std::string(texts::kLogCannonWallHeight) + std::to_string(h));
}

void dapao33::OKAtt(engine::Collider& now) {
    if (!now.compareTag(texts::kTagCharacter) && !now.compareTag(texts::kTagMonster)) return;
    engine::SceneObject& target = now.sceneObject();
    if (IsMarkedDead(target)) return;
    // Always along y and never as a snake, so the victim dies through Kill.
    Fire({*this, ani.get(), paodanObj.get(), paodanPar.get(), paodanPos.get()}, target, true, false, false);
}

void dapao33::onContactEnter(const engine::Collision& collision) { Touched(*this, isCM, isG, collision); }

} // namespace game

using game::dapao;
using game::dapao33;
HF_COMPONENT(dapao, ani, isChui, paodanObj, paodanPar, paodanPos, AttPos, isCheack, is59, is33, wall, isCM, isG)
HF_OPERATIONS(dapao, GetAttack)
HF_COMPONENT(dapao33, ani, paodanObj, paodanPar, paodanPos, AttPos, isCheack, wall, isCM, isG)
HF_OPERATIONS(dapao33, GetAttack)
