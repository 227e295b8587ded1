#pragma once
// What one solver step needs to know besides the ropes themselves.
#include <glm/glm.hpp>

namespace engine::rope {

class BodyCouplings;
class ColliderRegistry;

struct StepContext {
    float dt = 0;
    int substeps = 1;
    int iterations = 1;
    glm::vec3 gravity{0.f};
    float damping = 0;
    float bendCompliance = 0;
    float collisionMargin = 0;
    BodyCouplings* bodies = nullptr;
    const ColliderRegistry* colliders = nullptr;
};

} // namespace engine::rope
