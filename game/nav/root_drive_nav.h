#pragma once
// A small test driver for navigation by root motion: a right click on the scene sends the
// character to the clicked point, and an animator float parameter follows the distance left.
#include <glm/glm.hpp>

#include "engine/anim/animator.h"
#include "engine/anim/root_motion.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/nav/nav_mesh_agent.h"

namespace game {

class RootDriveNav final : public engine::Behaviour, public engine::RootMotionReceiver {
public:
    static constexpr float kRayLength = 100.f;

    // The parameter for a distance d left: 0 under 0.3, d × 0.25 up to 2, 0.5 beyond.
    static float ParameterForDistance(float d);

    glm::vec3 LastDestination() const { return _destination; }

    void onStart() override;
    void onFrame() override;
    void onAnimatorMove() override;

private:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::nav::NavMeshAgent> _navAgent;
    glm::vec3 _destination{0.f};
};

} // namespace game
