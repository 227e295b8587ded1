#pragma once
// The rope system: steps every enabled rope solver in the physics step, after the physics world,
// and raises their contact events with the other contact hooks. Solvers step together, substep
// by substep, so that ropes sharing a rigid body pull on it at the same time. It also keeps the
// collider registry.
#include <vector>

#include "engine/core/system.h"
#include "engine/rope/body_coupling.h"
#include "engine/rope/collider_registry.h"

namespace engine::rope {

class RopeSolver;

class RopeWorld final : public System {
public:
    // Substeps per physics step and constraint iterations per substep.
    int substeps = 4;
    int iterations = 2;

    int order() const override { return 0; } // after the physics world (-100)
    void onPhysicsStep(float fixedDelta) override;
    void onPhysicsEvents() override;

    ColliderRegistry& colliders() { return colliders_; }
    const std::vector<RopeSolver*>& solvers() const { return solvers_; }

    void add(RopeSolver& solver);
    void remove(RopeSolver& solver);

private:
    std::vector<RopeSolver*> solvers_;
    ColliderRegistry colliders_;
    BodyCouplings bodies_;
};

} // namespace engine::rope
