#pragma once
// The rigid bodies that ropes pull on during one rope step, shared by every solver so that two
// ropes holding one body act on it together.
//
// The physics world has already moved the body through this step when the ropes run, so the
// body's motion is taken back to where the step began (position - velocity * dt) and replayed
// in the rope substeps with the body treated as one more particle: its mass against the
// particles', its frozen axes kept, and its gravity given substep by substep like the
// particles' (given all at once, the body would bounce on the rope at the step rate).
// Afterwards the body gets the resulting position and velocity.
// Only the body's position is coupled; rope pull does not turn it.
#include <glm/glm.hpp>
#include <vector>

namespace engine {
class Rigidbody;
}

namespace engine::rope {

struct CoupledBody {
    Rigidbody* body = nullptr;
    glm::vec3 placed{0.f};   // where the physics world left it this step
    glm::vec3 position{0.f}; // during the substeps
    glm::vec3 previous{0.f};
    glm::vec3 velocity{0.f};
    glm::vec3 gravity{0.f};
    float invMass = 0;
    glm::vec3 axes{1.f}; // 0 on a frozen axis
};

class BodyCouplings {
public:
    // Starts a step in which the physics world's gravity is `gravity`.
    void begin(const glm::vec3& gravity) {
        bodies_.clear();
        gravity_ = gravity;
    }
    void clear() { bodies_.clear(); }
    // The index of the body's entry for this step, adding it on first use.
    int acquire(Rigidbody& body, float dt);
    CoupledBody& operator[](int index) { return bodies_[std::size_t(index)]; }
    std::size_t size() const { return bodies_.size(); }

    void predict(float h);
    void finishSubstep(float h);
    // Hands the result to the bodies.
    void writeBack();

private:
    std::vector<CoupledBody> bodies_;
    glm::vec3 gravity_{0.f};
};

} // namespace engine::rope
