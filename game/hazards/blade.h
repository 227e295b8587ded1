#pragma once
// A dropping blade. From its first frame it looks every 0.5 s in a tall box below it (its x ± 1,
// from 34 below to 10 above, depth −3 to 3) for a character or monster, dead or not; on the first
// one found it leaves its parent for its grandparent, drops to 2 above the victim in 0.3 s and
// kills it. Landing on the ground ends the scan for good.
//
// With `is18` the blade hangs below a parent piece that is what lands and what a live character
// walking into the blade knocks away, and a dropped blade falls freely; without it, `isCM` makes a
// dropped blade stick to its victim.
#include "engine/core/component.h"
#include "engine/physics/colliders.h"

namespace game {

class blade final : public engine::Behaviour {
public:
    bool isOnce = false; // struck or landed: the scan has ended
    bool is18 = false;
    bool isCM = false;

    static constexpr float kScanSeconds = 0.5f;
    static constexpr float kDropSeconds = 0.3f;
    static constexpr float kAboveVictim = 2.f;
    // The scan box: centred this far below the blade, with these half-extents.
    static constexpr float kScanDrop = 12.f;
    static constexpr glm::vec3 kScanHalfExtents{1.f, 22.f, 3.f};
    // Where a knocked-away parent piece flies to, in height and depth.
    static constexpr float kKnockedHeight = 5.f;
    static constexpr float kKnockedDepth = -7.f;

    // One scan; runs again 0.5 s later until `isOnce`.
    void GetAttack();
    // The drop onto the object of `now`, then its kill.
    void Attack(engine::Collider& now);

    void onStart() override;
    void onContactEnter(const engine::Collision& collision) override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    void KnockParentAway(engine::Transform& parent);
};

} // namespace game
