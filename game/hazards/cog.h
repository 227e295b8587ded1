#pragma once
// A falling cog. Until it has touched the ground it kills every character and monster it hits,
// dead or not. Landing makes it kinematic (unless `chGrpund` leaves it dynamic); a grounded cog
// kills the next creature it meets, freezes, tips its visible part flat in 0.5 s and is switched
// off 2 s after that, ignoring every later contact.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace game {

class cog final : public engine::Behaviour {
public:
    bool isOnce = false; // struck on the ground
    engine::Ref<engine::Transform> rotionObj;
    bool isGround = false;
    bool chGrpund = false;

    static constexpr float kTipSeconds = 0.5f;
    static constexpr float kLieSeconds = 2.f;
    // Where the tipped visible part lies: world height, and its rotation.
    static constexpr float kLyingHeight = 0.1f;
    static constexpr glm::vec3 kLyingRotation{90.f, 0.f, 0.f};

    void onContactEnter(const engine::Collision& collision) override;

private:
    void StrikeOnGround(const engine::SceneObject& victim);
};

} // namespace game
