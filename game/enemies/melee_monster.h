#pragma once
// A melee monster: patrols between two points, scans a long box every 0.2 s, runs up to a
// character and strikes it 0.5 s after arriving. Bait draws it too: it runs up, strikes at
// nothing, silences the music and stands idle for good. One gate (`isCheack`) decides whether it
// may take a target and whether a patrol step may walk. The level's wall hides targets at least
// as far away as it is. It dies when its animator's dead flag is set (seen in its scan): it
// leaves the battle music and freezes; a dead monster with `isCM` stays a body that a live
// character or the knock-tagged objects can knock out of the scene.
#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/colliders.h"
#include "game/flow/manager_roles.h"

namespace game {

class Guaiwu final : public engine::Behaviour, public MusicNoteCarrier {
public:
    engine::Ref<engine::Transform> RightPos; // only x is used
    engine::Ref<engine::Transform> LeftPos;  // only x is used
    engine::Ref<engine::SceneObject> NORPos;
    engine::Ref<engine::SceneObject> NOLPos;
    engine::Ref<engine::Animator> ani;
    engine::Ref<engine::ParticleSystem> BloodP;
    engine::Ref<engine::BoxCollider> Coll;
    engine::Ref<engine::Transform> AttPos;
    bool isCheack = true;
    bool isWalk = false;
    float walkSpeed = 2.f;
    float AttSpeed = 2.f;
    engine::Ref<engine::Transform> wall;
    bool isCM = false;
    bool is50 = false;
    engine::Ref<engine::ParticleSystem> nowMusic;

    static constexpr float kScanSeconds = 0.2f;
    static constexpr glm::vec3 kScanHalfExtents{36.f, 3.f, 3.f};
    static constexpr float kWallWindow = 3.f;
    static constexpr float kWideWallWindow = 3.5f;
    static constexpr float kReach = 3.f;          // the run ends this far short of the target
    static constexpr float kStrikeDelay = 0.5f;   // from arriving to the kill
    static constexpr float kGateReopen = 1.f;     // from the kill
    static constexpr float kPatrolAgain = 2.f;    // from the gate opening, after a cat

    void Walk01();
    void Walk02();
    void GetAttack();
    void zhedang(engine::Collider& now);
    void OKAtt(engine::Collider& now);
    void Resetani();

    void SetMusicNote(engine::ParticleSystem& note) override { nowMusic = &note; }

    void onStart() override;
    void onContactEnter(const engine::Collision& collision) override;

private:
    bool IsDead() const;
    void Walk(bool right);
    void Die();
    void TakeBait(float baitX);
    void RunAt(engine::Collider& target, float targetX);
    void Strike(const engine::Ref<engine::Collider>& target);
    void SetWalk(bool on);
};

} // namespace game
