/*
 * Steps the registered rope solvers together and later raises their events. A physics step
 * captures colliders and bodies, runs the substeps phase by phase over all solvers, then writes
 * the bodies back. The solver list is not owned: add and remove only keep pointers.
 */
#include "engine/rope/rope_world.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/rope/flush_denormals.h"
#include "engine/rope/rope_solver.h"

namespace engine::rope {

void RopeWorld::add(RopeSolver& solver) {
    // Adding a solver twice would step it twice.
    if (std::find(solvers_.begin(), solvers_.end(), &solver) == solvers_.end()) solvers_.push_back(&solver);
}

void RopeWorld::remove(RopeSolver& solver) { std::erase(solvers_, &solver); }

void RopeWorld::onPhysicsStep(float dt) {
    if (solvers_.empty() || dt <= 0.f) return;
    // Both counts are public fields; below 1 they would leave no substep to run or divide by zero.
    const int substepCount = std::max(substeps, 1);
    const int iterationCount = std::max(iterations, 1);
    const float h = dt / float(substepCount);
    const FlushDenormals fastFloats;

    colliders_.capture();
    const PhysicsWorld* physics = world().findSystem<PhysicsWorld>();
    bodies_.begin(physics ? physics->gravity() : glm::vec3(0.f));
    StepContext context;
    context.dt = dt;
    context.substeps = substepCount;
    context.iterations = iterationCount;
    context.bodies = &bodies_;
    context.colliders = &colliders_;
    const std::vector<RopeSolver*> solvers = solvers_;
    for (RopeSolver* s : solvers) s->beginStep(context);

    for (int step = 0; step < substepCount; ++step) {
        // The share of the step reached when this substep ends: with 4 substeps 0.25, 0.5, 0.75
        // and 1.
        const float t = float(step + 1) / float(substepCount);
        bodies_.predict(h);
        for (RopeSolver* s : solvers) s->predict(h, t);
        for (int i = 0; i < iterationCount; ++i)
            for (RopeSolver* s : solvers) s->project(i, t);
        for (RopeSolver* s : solvers) s->finishSubstep(h);
        bodies_.finishSubstep(h);
    }
    for (RopeSolver* s : solvers) s->endStep();
    bodies_.writeBack();
    bodies_.clear();
}

void RopeWorld::onPhysicsEvents() {
    // Walks a copy, so the list may change while events are raised; the look into the live list
    // skips solvers removed meanwhile.
    const std::vector<RopeSolver*> solvers = solvers_;
    for (RopeSolver* s : solvers)
        if (std::find(solvers_.begin(), solvers_.end(), s) != solvers_.end()) s->raiseEvents();
}

} // namespace engine::rope
