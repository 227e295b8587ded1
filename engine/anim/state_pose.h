#pragma once
// Stands in for an animation clip of one state: while the animator above it (on its object or an
// ancestor) is in `state`, the object takes the local rotation `euler` and the local offset
// `shift` from where it stood; when the animator leaves the state, the object goes back.
//   {"type": "StatePose", "state": "Death", "euler": [0, 0, 90], "shift": [0, -0.5, 0]}
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/core/component.h"

namespace engine {

class Animator;

class StatePose final : public Behaviour {
public:
    std::string state;
    glm::vec3 euler{0.f};
    glm::vec3 shift{0.f};

    void onLateFrame() override;

private:
    Animator* Driving() const;
    bool posed_ = false;
    glm::quat restRotation_{1.f, 0.f, 0.f, 0.f};
    glm::vec3 restPosition_{0.f};
};

} // namespace engine
