#pragma once
// A walk zone on the ground. The hero who enters it turns to its side and, from then on, walks
// that way at `Speed` while he stands on the ground, may walk and is neither falling, dead nor
// winning, until he reaches the side limit. The direction belongs to the last zone he entered.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace game {

class Player;

class Walkpos final : public engine::Behaviour {
public:
    bool isLeft = true;
    engine::Ref<engine::SceneObject> Oth; // hidden on the zone's first frame
    engine::Ref<Player> PlayerWalk;       // the hero that entered; kept for good
    int Speed = 5;
    float stepTimer = 0; // seconds since the last footstep

    // Side limits of the walk in world x, and the time between footsteps.
    static constexpr float kLeftLimit = -8.5f;
    static constexpr float kRightLimit = 8.5f;
    static constexpr float kFootstepSeconds = 0.3f;

    void onStart() override;
    void onPhysicsStep() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    bool MayWalk(const Player& hero) const;
};

} // namespace game
