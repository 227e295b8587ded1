#pragma once
// Root motion: animation clips that carry a root velocity and a turn rate, blended by one float
// parameter of the animator. Scene data writes one clip as
//   {"threshold": 1, "velocity": [0, 0, 1.4], "turnRate": 0}
// with the velocity in the object's own axes (units per second) and the turn rate in degrees per
// second about the world's up axis.
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace engine {

struct RootMotionClip {
    float threshold = 0.f; // the parameter value at which this clip plays alone
    glm::vec3 velocity{0.f};
    float turnRate = 0.f;
};

// The clips' motion at a parameter value: linear between the two clips around it, the nearest
// clip's own beyond the ends. No clips give no motion. The clips need not be sorted.
RootMotionClip blendRootMotion(const std::vector<RootMotionClip>& clips, float value);

// Throws nlohmann::json exceptions on a malformed clip (the scene loader reports them).
void from_json(const nlohmann::json& json, RootMotionClip& clip);

// A component that takes over the root motion of the animator on its object: once the animator has
// computed the frame's root position and rotation it calls onAnimatorMove on each such component
// instead of moving the object itself.
class RootMotionReceiver {
public:
    virtual ~RootMotionReceiver() = default;
    virtual void onAnimatorMove() = 0;
};

} // namespace engine
