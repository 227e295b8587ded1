/*
 * Runs the hero from the physics step: death is polled first, then come the win clamp, the ground
 * probe and the fall state. SetSkin rebuilds the model and the references into it, which the
 * ragdoll, blood and rope code test before use because a skin may lack any of those parts. Delayed
 * work that touches the hero holds a reference and checks it first, since he may be gone by then.
 */
#include "game/level/player.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/data/clone.h"
#include "engine/data/component_fields.h"
#include "engine/physics/physics_world.h"
#include "engine/rope/rigidbody_link.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_system.h"
#include "game/flow/game_manager.h"
#include "game/data/game_set.h"
#include "game/level/blood.h"
#include "game/level/level_services.h"
#include "game/services/extend_fun.h"
#include "game/services/resource_manager.h"
#include "game/texts.h"

namespace game {

namespace {

// Where the skin model sits on the hero, and the yaw it faces (towards the camera).
constexpr glm::vec3 kModelOffset{0.f, -2.35f, -0.3f};
constexpr float kModelYaw = 180.f;
// The waist rope drops to this far below the hero's centre before it is hidden.
constexpr float kWaistRopeDrop = 2.3f;
constexpr float kWaistRopeDropSeconds = 0.5f;
constexpr float kBloodLookupDelay = 0.1f;
constexpr float kLossScreenDelay = 1.f;
constexpr float kLandingEffectDelay = 0.35f;
constexpr float kFallEndDelay = 0.4f;
constexpr float kChatInterval = 5.f;
// Shorter than kChatInterval, so a bubble is hidden before the next round shows it again.
constexpr float kChatShown = 2.f;
constexpr float kChatOffset = 80.f;
constexpr float kWinPoseSeconds = 2.f;
constexpr float kWinWalkDepth = 7.f;
constexpr float kWinWalkSeconds = 1.f;

// The collider must not be null. The tag is read from the collider's own object, so a tag on a
// parent does not count.
bool isGroundCollider(const engine::Collider* collider) {
    return collider->sceneObject().compareTag(texts::kTagGround);
}

void setShown(engine::Component* component, bool shown) {
    if (component) component->sceneObject().setActive(shown);
}

} // namespace

// ------------------------------------------------------------------ life

void Player::onCreate() {
    // Comes before SetSkin, which reads the selected skin and the matter from the same hub.
    GameSet::instance().SetGameConfig();
    SetSkin();
}

void Player::onStart() {
    if (GameManager* manager = Manager()) manager->player = this;
    // Repeats what SetSkin did at creation; the lists are cleared and refilled, so no body is
    // entered twice.
    AddRoll();
    Rig = sceneObject().getComponent<engine::Rigidbody>();
    ChatPop();
}

void Player::onPhysicsStep() {
    PollDeath();
    // A winner loses his sideways speed but keeps y and z here; on the ground, ProbeGround then
    // clears z as well.
    if (isWin && Rig) {
        glm::vec3 v = Rig->velocity();
        Rig->setVelocity(glm::vec3(0.f, v.y, v.z));
    }
    if (CutOver && Canvans1) Canvans1->setActive(false);
    ProbeGround();
    CheckFall();
}

// ------------------------------------------------------------------ skin

void Player::SetSkin() {
    if (engine::SceneObject* old = nowModel.get()) engine::world().destroy(*old);
    // Cleared before the early returns below, so a missing skin leaves him with no model and no
    // animator instead of references to the old ones.
    nowModel.reset();
    ani.reset();

    GameSet& hub = GameSet::instance();
    const std::string& skinId = hub.userData.nowSkinId;
    const SkinConfig* skin = hub.matter ? hub.matter->GetSkinConfig(skinId) : nullptr;
    if (!skin) {
        engine::log::error(std::string(texts::kLogHeroNoSkin) + skinId);
        return;
    }
    engine::SceneObject* model = ResourceManager::Instance().LoadRes<engine::SceneObject>(skin->skin_Url);
    if (!model) {
        engine::log::error(std::string(texts::kLogHeroNoSkinModel) + skin->skin_Url);
        return;
    }
    // The loaded object serves as a template. The hero wears a clone parented to him, and that
    // clone is what the next SetSkin destroys.
    engine::SceneObject& worn = engine::data::clone(*model, &transform());
    worn.name = skin->ID;
    worn.transform().localPosition = kModelOffset;
    nowModel = worn;
    ani = worn.getComponentInChildren<engine::Animator>();
    worn.transform().setEulerAngles(glm::vec3(0.f, kModelYaw, 0.f));

    // The blood marker settles on its first frame; look for the emitter once it has.
    ExtendFun::DelayDoSecond(*this, kBloodLookupDelay, [self = engine::Ref<Player>(this)] {
        if (!self) return;
        // The search starts from the animator he has now, so a skin changed during the delay
        // yields the new skin's emitter. The emitter must sit on the marker's own object;
        // otherwise BloodP is empty and the blood steps at death are skipped.
        Blood* marker = nullptr;
        if (engine::Animator* animator = self->ani.get()) marker = animator->sceneObject().getComponentInChildren<Blood>();
        self->BloodP = marker ? marker->sceneObject().getComponent<engine::ParticleSystem>() : nullptr;
    });

    engine::Transform* waist = worn.transform().find(texts::kWaistRopeName);
    WRope = waist ? &waist->sceneObject() : nullptr;
    getWrope();
    // The lists still refer to the previous model, so the bodies and colliders of the new one are
    // gathered here.
    AddRoll();
}

void Player::getWrope() {
    Wrope1.reset();
    Wrope2.reset();
    if (!WRope) return;
    std::vector<engine::MeshRenderer*> renderers = WRope->getComponentsInChildren<engine::MeshRenderer>();
    // The first two renderers found under the rope are the ones recoloured; further ones keep
    // their material.
    if (renderers.size() > 0) Wrope1 = renderers[0];
    if (renderers.size() > 1) Wrope2 = renderers[1];
    GameManager* manager = Manager();
    // An index outside the list, such as 3 with three materials, leaves the rope with the material
    // of its model. The cast to an unsigned index comes after the negative test.
    if (!manager || manager->mer < 0 || std::size_t(manager->mer) >= manager->WropeMeterial.size()) return;
    const std::shared_ptr<engine::Material>& material = manager->WropeMeterial[std::size_t(manager->mer)];
    for (engine::MeshRenderer* renderer : {Wrope1.get(), Wrope2.get()})
        if (renderer) renderer->material = material;
}

// ------------------------------------------------------------------ ragdoll

void Player::AddRoll() {
    allRig.clear();
    allColl.clear();
    engine::SceneObject* model = nowModel.get();
    if (!model) return;
    for (engine::Rigidbody* body : model->getComponentsInChildren<engine::Rigidbody>()) {
        // Kinematic bodies are not moved by forces, and with their colliders off they touch
        // nothing, so the animation alone poses the model until DesRoll.
        body->isKinematic = true;
        allRig.emplace_back(body);
    }
    for (engine::Collider* collider : model->getComponentsInChildren<engine::Collider>()) {
        collider->setEnabled(false);
        allColl.emplace_back(collider);
    }
}

void Player::DesRoll() {
    // The animator stops first so that it no longer poses the bones that physics is about to move.
    // The hero's own body and colliders are then taken out before the ragdoll's are switched on,
    // so the two sets do not push each other apart.
    if (ani) ani->setEnabled(false);
    if (Rig) Rig->isKinematic = true;
    if (Coll1) Coll1->setEnabled(false);
    if (Coll2) Coll2->setEnabled(false);
    if (auto* capsule = sceneObject().getComponent<engine::CapsuleCollider>()) capsule->setEnabled(false);
    for (auto& body : allRig)
        if (body) body->isKinematic = false;
    for (auto& collider : allColl)
        if (collider) collider->setEnabled(true);
}

// ------------------------------------------------------------------ ropes

void Player::isCut() {
    // With three ropes, the first cut leaves 2 and already makes him dynamic, the second leaves 1,
    // and the third frees him. At 0 a cut does nothing.
    if (RopeHoldCount == 1) {
        // The last rope: he is free. The count stays 1.
        if (Rig) Rig->isKinematic = false;
        if (auto* link = sceneObject().getComponent<engine::rope::RigidbodyLink>()) link->setEnabled(false);
        // From here CheckFall may change the fall state, and touching ground releases the
        // attachments and drops the waist rope.
        CutOver = true;
    } else if (RopeHoldCount > 1) {
        // He now hangs on the remaining ropes as a dynamic body.
        --RopeHoldCount;
        if (Rig) Rig->isKinematic = false;
    }
}

void Player::ReleaseAttachments() {
    for (auto& attachment : allAttment)
        if (attachment) attachment->setEnabled(false);
}

void Player::DropWaistRope() {
    engine::SceneObject* rope = WRope.get();
    if (!rope) return;
    engine::Transform* parent = transform().parent();
    // Moved to the hero's grandparent, or to no parent if there is none, so that the rope no
    // longer follows him while it drops.
    rope->transform().setParent(parent ? parent->parent() : nullptr, true);
    // With the hero at height 5 the target is 5 - 2.3 = 2.7.
    const float y = transform().position().y - kWaistRopeDrop;
    engine::Ref<engine::SceneObject> dropped = rope;
    engine::tween::localMoveY(rope->transform(), y, {.duration = kWaistRopeDropSeconds}).onComplete([dropped] {
        if (dropped) dropped->setActive(false);
    });
}

// ------------------------------------------------------------------ death

void Player::PollDeath() {
    // The killer only sets the animator's flag; isDead latches it, so this block runs on one step
    // although the flag stays set.
    if (!isDead && ani && ani->getBool(texts::kAnimDead)) {
        isDead = true;
        // Stops movement still running on his transform, such as the win walk, so a dead hero is
        // not carried on.
        engine::tween::killTweensOf(transform());
        ani->setBool(texts::kAnimWalk, false);
        engine::log::info(texts::kLogHeroDead);
        GameOver();
        // Must follow GameOver, whose DesRoll makes the body kinematic. On the ground it becomes
        // dynamic again, and since it then has no capsule to rest on, gravity goes off to keep it
        // from sinking.
        if (isGround && Rig) {
            Rig->isKinematic = false;
            KeepOnlyVerticalVelocity();
            if (auto* capsule = sceneObject().getComponent<engine::CapsuleCollider>()) capsule->setEnabled(false);
            Rig->useGravity = false;
        }
    }
    if (!isDead) return;
    // Depends on isDead and not on the animator's flag, so it also runs, once, when isDead was set
    // some other way.
    if (!deathHandled) {
        deathHandled = true;
        ReleaseAttachments();
        DropWaistRope();
        ExtendFun::DelayDoSecond(*this, kLossScreenDelay, [] { ShowGameOver(false); });
    }
    KeepOnlyVerticalVelocity();
}

void Player::GameOver() {
    DesRoll();
    GameSet::instance().Shake(AllShake::btn);
    PlayConfiguredAudio(&Matter::DeadAudio_Url);
    if (BloodP) BloodP->stop();
    // The emitter is aimed three times, now and after 1 and 2 seconds, each time at a new random
    // pitch. The inner delay is started by the outer one, so the waits add up.
    AimBlood();
    ExtendFun::DelayDoSecond(*this, 1.f, [self = engine::Ref<Player>(this)] {
        if (!self) return;
        self->AimBlood();
        ExtendFun::DelayDoSecond(*self, 1.f, [self] {
            if (self) self->AimBlood();
        });
    });
}

void Player::AimBlood() {
    engine::ParticleSystem* blood = BloodP.get();
    if (!blood) return;
    // A pitch from -45 (included) down to -125 (excluded), in whole degrees.
    const int pitch = -engine::Random::range(45, 125);
    blood->transform().setEulerAngles(glm::vec3(float(pitch), -180.f, 180.f));
}

void Player::KeepOnlyVerticalVelocity() {
    if (!Rig) return;
    Rig->setVelocity(glm::vec3(0.f, Rig->velocity().y, 0.f));
}

// ------------------------------------------------------------------ ground

std::vector<engine::Collider*> Player::Probe() const {
    auto* physics = engine::world().findSystem<engine::PhysicsWorld>();
    if (!physics) return {};
    // The hero's own depth is ignored. At height 5 the box is centred at 2.6 and reaches from 2.4
    // to 2.8.
    const glm::vec3 centre = transform().position();
    return physics->overlapBox(glm::vec3(centre.x, centre.y - kProbeDrop, 0.f), kProbeHalfExtents);
}

void Player::ProbeGround() {
    const std::vector<engine::Collider*> found = Probe();
    if (found.empty()) return; // nothing below: keep the last answer
    // One ground collider among those found is enough to count as standing.
    if (std::none_of(found.begin(), found.end(), isGroundCollider)) {
        // In the air: stand upright, keeping the yaw.
        isGround = false;
        const glm::vec3 euler = transform().eulerAngles();
        transform().setEulerAngles(glm::vec3(0.f, euler.y, 0.f));
        return;
    }
    isGround = true;
    // While ropes still hold him, touching ground leaves them attached.
    if (CutOver) {
        ReleaseAttachments();
        DropWaistRope();
    }
    // Repeated on each grounded step, so sideways speed given to the body does not last while he
    // stands.
    KeepOnlyVerticalVelocity();
    // The constructor takes w first, so this is the identity: upright with yaw 0, whereas in the
    // air the yaw is kept.
    transform().setRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
}

void Player::CheckFall() {
    const std::vector<engine::Collider*> found = Probe();
    // As in ProbeGround, an empty probe changes nothing: a fall begins only when the box finds
    // colliders and none of them is ground.
    if (found.empty()) return;
    const bool onGround = std::any_of(found.begin(), found.end(), isGroundCollider);
    if (!CutOver) return; // while he hangs, the fall state never changes
    if (onGround) {
        // The animation leaves the fall at once, while isFall stays set for another 0.4 s.
        ExtendFun::DelayDoSecond(*this, kFallEndDelay, [self = engine::Ref<Player>(this)] {
            if (self) self->isFall = false;
        });
        if (ani) ani->setBool(texts::kAnimFall, false);
        // This branch runs on every grounded step; the flag limits the sound and effect to one per
        // landing, and the airborne branch below resets it.
        if (!landingSoundPlayed) {
            landingSoundPlayed = true;
            PlayConfiguredAudio(&Matter::luodiAudio_Url);
            ExtendFun::DelayDoSecond(*this, kLandingEffectDelay, [self = engine::Ref<Player>(this)] {
                if (self && self->fallEff) self->fallEff->play();
            });
        }
        return;
    }
    isFall = true;
    landingSoundPlayed = false;
    if (ani) ani->setBool(texts::kAnimFall, true);
}

// ------------------------------------------------------------------ bubble and win

void Player::ChatPop() {
    // Each round schedules the next, so the single call in onStart keeps the bubble going for as
    // long as he exists; a second call would start a second chain. Shown for 2 s of every 5, the
    // bubble is away for 3. Rounds before the game has started only reschedule.
    ExtendFun::DelayDoSecond(*this, kChatInterval, [self = engine::Ref<Player>(this)] {
        if (!self) return;
        GameManager* manager = Manager();
        if (manager && manager->isStart) {
            setShown(self->ChatText.get(), true);
            setShown(self->ChatImg.get(), true);
            // The bubble goes to the side away from the nearer screen edge.
            const float x = self->transform().position().x;
            // At x = 3 the bubble sits at -80 with scale 1, at x = -3 at 80 and mirrored; at
            // exactly 0 it keeps its last side.
            if (x != 0.f) {
                const float side = x > 0.f ? -kChatOffset : kChatOffset;
                if (self->ChatImg) {
                    self->ChatImg->transform().localScale = glm::vec3(x > 0.f ? 1.f : -1.f, 1.f, 1.f);
                    self->ChatImg->transform().localPosition = glm::vec3(side, 0.f, 0.f);
                }
                if (self->ChatText) {
                    // The text moves with the bubble but is not mirrored, so it stays readable,
                    // and it keeps its own height.
                    engine::Transform& text = self->ChatText->transform();
                    text.localPosition = glm::vec3(side, text.localPosition.y, 0.f);
                }
            }
            ExtendFun::DelayDoSecond(*self, kChatShown, [self] {
                if (!self) return;
                setShown(self->ChatText.get(), false);
                setShown(self->ChatImg.get(), false);
            });
        }
        self->ChatPop();
    });
}

// The pose lasts 2 s and the walk 1 s, so the win screen comes about 3 s after the call. He can be
// killed in between, so isDead is tested again at each stage and a dead hero never gets the win
// screen from here.
void Player::Succed() {
    if (isDead) return;
    if (ani) ani->setBool(texts::kAnimWin, true);
    ExtendFun::DelayDoSecond(*this, kWinPoseSeconds, [self = engine::Ref<Player>(this)] {
        if (!self || self->isDead) return;
        if (engine::Animator* animator = self->ani.get()) {
            animator->setBool(texts::kAnimWin, false);
            animator->setBool(texts::kAnimWalk, true);
            // SetSkin turned the model by 180 degrees towards the camera; without that turn he
            // walks into the depth with his back to it.
            animator->transform().setRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
        }
        engine::log::info(texts::kLogHeroWinWalk);
        engine::tween::moveZ(self->transform(), kWinWalkDepth, {.duration = kWinWalkSeconds}).onComplete([self] {
            engine::log::info(texts::kLogHeroWinWalkDone);
            if (self && !self->isDead) ShowGameOver(true);
        });
    });
}

HF_COMPONENT(Player, ani, nowModel, BloodP, fallEff, ChatImg, ChatText, Canvans1, Rig, isDead, isWin, isGround, CutOver,
             isWalk, isLeftWalk, isFall, RopeHoldCount, allAttment, allRig, allColl, Coll1, Coll2, WRope, Wrope1, Wrope2,
             deathHandled, landingSoundPlayed, falltimer)

} // namespace game
