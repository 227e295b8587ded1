#pragma once
// The hero. He hangs on the ropes that rope builders tie to him, falls when the last of them gets
// its first cut, lands, is carried by walk zones, dies when a killer sets his animator's dead flag
// (he polls it every physics step) or wins at the exit door. He wears the selected skin's model,
// whose child bodies form a ragdoll at death, with a blood emitter and a waist rope that drops
// once he is free, and shows a speech bubble now and then.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render_scene/mesh_renderer.h"
#include "engine/rope/particle_attachment.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

class Player final : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> ani;
    engine::Ref<engine::SceneObject> nowModel;
    engine::Ref<engine::ParticleSystem> BloodP;
    engine::Ref<engine::ParticleSystem> fallEff;
    engine::Ref<engine::Image> ChatImg;
    engine::Ref<engine::Text> ChatText;
    engine::Ref<engine::SceneObject> Canvans1;
    engine::Ref<engine::Rigidbody> Rig;
    bool isDead = false;
    bool isWin = false;
    bool isGround = false;
    bool CutOver = false;    // released from every rope
    bool isWalk = false;     // a walk zone may move him
    bool isLeftWalk = false; // the direction of the last walk zone entered: true = left
    bool isFall = false;
    int RopeHoldCount = 0; // ropes still holding him
    std::vector<engine::Ref<engine::rope::ParticleAttachment>> allAttment;
    std::vector<engine::Ref<engine::Rigidbody>> allRig;
    std::vector<engine::Ref<engine::Collider>> allColl;
    engine::Ref<engine::BoxCollider> Coll1;
    engine::Ref<engine::BoxCollider> Coll2;
    engine::Ref<engine::SceneObject> WRope;
    engine::Ref<engine::MeshRenderer> Wrope1;
    engine::Ref<engine::MeshRenderer> Wrope2;
    bool deathHandled = false;
    bool landingSoundPlayed = false;
    float falltimer = 0;

    // The ground probe: a box this far below his centre, at depth 0, with these half-extents.
    static constexpr float kProbeDrop = 2.4f;
    static constexpr glm::vec3 kProbeHalfExtents{0.3f, 0.2f, 0.1f};

    // Puts on the selected skin's model (at creation, and when the player picks another skin).
    void SetSkin();
    void getWrope();
    // Keeps the skin's child bodies still and their colliders off / lets them loose.
    void AddRoll();
    void DesRoll();
    void CheckFall();
    // One rope that holds him got its first cut.
    void isCut();
    void GameOver();
    void ChatPop();
    // The win: a pose, then the walk into the door and the win screen.
    void Succed();

    void onCreate() override;
    void onStart() override;
    void onPhysicsStep() override;

private:
    void PollDeath();
    void ProbeGround();
    // The colliders of the ground probe, in creation order.
    std::vector<engine::Collider*> Probe() const;
    void ReleaseAttachments();
    void DropWaistRope();
    void AimBlood();
    void KeepOnlyVerticalVelocity();
};

} // namespace game
