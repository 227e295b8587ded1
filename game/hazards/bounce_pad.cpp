/*
 * Sorts each contact by tag: a character is thrown along a path built from the markers, a monster
 * squashes the pad or knocks it away, and the ground may freeze it. The markers are read anew at
 * each bounce, so moving them changes the next throw. Path and duration are worked out separately,
 * the first in BouncePath and the second in Bounce.
 */
#include "game/hazards/bounce_pad.h"

#include "engine/core/log.h"
#include "engine/data/component_fields.h"
#include "engine/physics/colliders.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/rope/rope_collider.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_system.h"
#include "game/data/game_set.h"
#include "game/hazards/bezier_tween.h"
#include "game/hazards/knock_away.h"
#include "game/level/kill_protocol.h"
#include "game/level/level_services.h"
#include "game/texts.h"

namespace game {

namespace {

// An unset marker counts as the world origin, so a path can still be built without it.
glm::vec3 worldOf(const engine::Ref<engine::Transform>& marker) {
    const engine::Transform* t = marker.get();
    return t ? t->position() : glm::vec3(0.f);
}

void switchBoxOff(engine::SceneObject& object) {
    if (auto* box = object.getComponent<engine::BoxCollider>()) box->setEnabled(false);
}

} // namespace

// Flattening the end marker to depth 0 makes the unmirrored path end in that plane; the mirrored
// path sets depth 0 itself.
void Item_mushroom::onStart() {
    if (engine::Transform* end = endPos.get()) {
        const glm::vec3 at = end->position();
        end->setPosition(glm::vec3(at.x, at.y, 0.f));
    }
    if (Endplane) Endplane->setActive(false);
    if (MaxPlane) MaxPlane->setActive(false);
}

// The doubled apex serves as both inner control points, which pull the curve without lying on it.
// At mid-curve the height is (start + end) / 8 + 1.5 × apex: with start and end at 0 and the apex
// at 4, that is 6. The mirrored path starts at the same point and takes the apex undoubled, with x
// negated.
std::vector<glm::vec3> Item_mushroom::BouncePath(bool mirrored) const {
    const glm::vec3 s = worldOf(startPos);
    const glm::vec3 m = worldOf(maxHPos);
    const glm::vec3 e = worldOf(endPos);
    if (mirrored) {
        const glm::vec3 apex(-m.x, m.y, 0.f);
        return {s, apex, apex, glm::vec3(-e.x, e.y, 0.f)};
    }
    return {s, 2.f * m, 2.f * m, e};
}

void Item_mushroom::onContactEnter(const engine::Collision& collision) {
    if (!collision.sceneObject) return;
    engine::SceneObject& other = *collision.sceneObject;
    const float otherX = other.transform().position().x;
    const float padX = transform().position().x;
    // Recorded for whatever touches the pad, the ground included, before the tag is looked at.
    isHuan = otherX >= padX;

    if (other.compareTag(texts::kTagCharacter)) {
        if (!IsMarkedDead(other)) Bounce(other, is44 && otherX >= padX);
    } else if (other.compareTag(texts::kTagMonster)) {
        // The squash does not ask whether the monster is alive, while the knock-away below does.
        if (is44) {
            Squash();
        } else {
            engine::log::info(texts::kLogPadMonster);
            if (!IsMarkedDead(other)) KnockAway();
        }
    } else if (other.compareTag(texts::kTagGround)) {
        Land();
    }
}

void Item_mushroom::Bounce(engine::SceneObject& other, bool mirrored) {
    // A throw still running from an earlier bounce would otherwise go on moving the same transform
    // against the new one.
    engine::tween::killTweensOf(other.transform());
    const std::vector<glm::vec3> path = BouncePath(mirrored);
    GameSet::instance().Shake(AllShake::lit);
    PlayConfiguredAudio(&Matter::tanAudio_Url);
    // The plain apex marker sets the time, for the mirrored path too: start at 1 and apex at 4
    // give 3 / 6 = 0.5 s.
    const float seconds = (worldOf(maxHPos).y - worldOf(startPos).y) / kRisePerSecond;
    BezierTween::MoveAlongBezier(other.transform(), path, seconds);
}

void Item_mushroom::KnockAway() {
    switchBoxOff(sceneObject());
    hazards::KnockAway(transform(), glm::vec3(transform().position().x, kKnockedHeight, kKnockedDepth));
}

void Item_mushroom::Squash() {
    const glm::vec3 scale = transform().localScale;
    // Only the height changes, and 0.5 is the final local scale, not a factor. The box goes off at
    // once, so nothing lands on the pad during the second it takes to flatten.
    engine::tween::scaleTo(transform(), glm::vec3(scale.x, kSquashedHeight, scale.z), {.duration = kSquashSeconds})
        .onComplete([self = engine::Ref<engine::SceneObject>(sceneObject())] {
            if (self) self->setActive(false);
        });
    switchBoxOff(sceneObject());
}

void Item_mushroom::Land() {
    auto* ropeCollider = sceneObject().getComponent<engine::rope::RopeCollider>();
    // Without a rope collider the pad ignores the ground and its body stays as it is.
    if (!ropeCollider) return;
    ropeCollider->setEnabled(false);
    if (auto* body = sceneObject().getComponent<engine::Rigidbody>()) body->isKinematic = true;
}

HF_COMPONENT(Item_mushroom, Tag, endPos, startPos, maxHPos, Endplane, MaxPlane, is44, isHuan)

} // namespace game
