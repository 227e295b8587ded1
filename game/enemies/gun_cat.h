#pragma once
// A gun cat: patrols between two points, scans a long flat box every 0.2 s, turns to a target and
// shoots a bullet that flies along x. A character (the hero, another cat) dies when the bullet
// arrives; a monster is shot at and lives. The level's wall hides targets at least as far away as
// it is. The cat dies when its animator's dead flag is set (seen in its scan): it leaves the
// battle music and freezes once on the ground; a dead cat with `isCM` stays a body that a live
// character or monster can knock out of the scene.
#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/colliders.h"
#include "game/flow/manager_roles.h"

namespace game {

class Cat final : public engine::Behaviour, public MusicNoteCarrier {
public:
    engine::Ref<engine::Transform> RightPos; // only x is used
    engine::Ref<engine::Transform> LeftPos;  // only x is used
    engine::Ref<engine::SceneObject> NORPos;
    engine::Ref<engine::SceneObject> NOLPos;
    engine::Ref<engine::Animator> ani;
    bool isAtt = false;
    engine::Ref<engine::Transform> NowPlayer;
    engine::Ref<engine::SceneObject> bulletObj;
    engine::Ref<engine::Transform> BulletPar;
    engine::Ref<engine::Transform> GUNPos;
    engine::Ref<engine::Transform> AttPos;
    engine::Ref<engine::ParticleSystem> BloodP;
    bool isWalk = false;
    bool checkWalk = false;
    engine::Ref<engine::Transform> wall;
    bool isGround = false;
    bool isCM = false;
    bool is58 = false;
    bool is44 = false;
    engine::Ref<engine::ParticleSystem> nowMusic;
    int airCheckCount = 0;

    static constexpr float kScanSeconds = 0.2f;
    static constexpr glm::vec3 kScanHalfExtents{36.f, 1.5f, 3.f};
    static constexpr float kWallWindow = 2.5f;
    static constexpr float kPatrolSpeed = 1.f;
    static constexpr float kBulletSpeed = 50.f;
    static constexpr float kShotDelay = 0.2f;
    static constexpr float kIdleAfterShot = 0.7f;
    static constexpr int kMaxAirChecks = 100;
    // The ground probe: a box this far above the cat's origin, at depth 0.
    static constexpr float kProbeRise = 0.5f;
    static constexpr glm::vec3 kProbeHalfExtents{0.3f, 1.f, 0.1f};

    void Walk01();
    void Walk02();
    void GetAttack();
    void zhedang(engine::Collider& now);
    void OKAtt(engine::Collider& now);
    void Attack(engine::Collider& oth);
    void CheckG();

    void SetMusicNote(engine::ParticleSystem& note) override { nowMusic = &note; }

    void onCreate() override;
    void onStart() override;
    void onPhysicsStep() override;
    void onContactEnter(const engine::Collision& collision) override;

private:
    bool IsDead() const;
    // One patrol leg towards `goal`, tweened under `id`; `next` is the other leg.
    void Walk(const engine::Ref<engine::Transform>& goal, std::string_view id, void (Cat::*next)());
    void TurnTowards(float x);
    // A bullet from the template at the muzzle under the bullets' parent, or null.
    engine::SceneObject* MakeBullet();
    void ShootAtMonster(const engine::Ref<engine::SceneObject>& monster);
    void Die();
};

} // namespace game
