#pragma once
// The cannons. Every 0.5 s, for good, a cannon fires a shell at every living creature in its scan
// box that its wall does not hide; the shell flies to where the target was when it was fired and
// kills it on arrival. `dapao` fires along x, or along y with `isChui`, at characters, monsters
// and snakes; `dapao33` fires along y at characters and monsters. A cannon with `isCM`, once it
// has touched the ground, is knocked out of the scene by a live character that touches it.
// Cannons cannot die.
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/colliders.h"

namespace game {

class dapao final : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> ani;
    bool isChui = false; // vertical: tall scan box, shells fly along y
    engine::Ref<engine::SceneObject> paodanObj;
    engine::Ref<engine::Transform> paodanPar;
    engine::Ref<engine::Transform> paodanPos;
    engine::Ref<engine::Transform> AttPos;
    bool isCheack = true;
    bool is59 = false; // a vertical cannon scans the small box
    bool is33 = false; // the wall test looks at height only
    engine::Ref<engine::Transform> wall;
    bool isCM = false;
    bool isG = false;

    static constexpr glm::vec3 kHorizontalBox{36.f, 2.f, 1.f};
    static constexpr glm::vec3 kVerticalBox{2.f, 36.f, 1.f};
    static constexpr glm::vec3 kSmallVerticalBox{2.5f, 4.f, 1.f};
    static constexpr float kHeightOnlyWindow = 3.7f;
    static constexpr float kWallWindow = 3.f;

    void GetAttack();
    void zhedang(engine::Collider& now);
    void OKAtt(engine::Collider& now);

    void onStart() override;
    void onContactEnter(const engine::Collision& collision) override;
};

class dapao33 final : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> ani;
    engine::Ref<engine::SceneObject> paodanObj;
    engine::Ref<engine::Transform> paodanPar;
    engine::Ref<engine::Transform> paodanPos;
    engine::Ref<engine::Transform> AttPos;
    bool isCheack = true;
    engine::Ref<engine::Transform> wall;
    bool isCM = false;
    bool isG = false;

    static constexpr glm::vec3 kScanBox{2.f, 36.f, 1.f};
    static constexpr float kWallWindow = 3.7f;

    void GetAttack();
    void zhedang(engine::Collider& now);
    void OKAtt(engine::Collider& now);

    void onStart() override;
    void onContactEnter(const engine::Collision& collision) override;
};

} // namespace game
