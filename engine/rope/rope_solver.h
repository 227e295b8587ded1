#pragma once
// A rope solver: simulates the ropes on its object and below it, each physics step (driven by
// the RopeWorld system, after the physics world has stepped).
//
// The simplex list has one simplex per active particle, giving its solver particle index: the
// ropes' particles in rope order, then pooled particles in the order tearing activates them.
// After every step the solver raises two events, each with the contacts of that step:
// colliderContacts (particles against registered colliders; bodyB is the collider-registry
// index) and particleContacts (particles of one rope against those of another rope of this
// solver; bodyB is the other particle's simplex). A rope does not collide with itself.
#include <glm/glm.hpp>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/rope/contact.h"
#include "engine/rope/event.h"
#include "engine/rope/step_context.h"

namespace engine::rope {

class Rope;
class RopeWorld;

class RopeSolver final : public Behaviour {
public:
    glm::vec3 gravity{0.f, -9.81f, 0.f};
    float damping = 2.f;           // rate (per second) at which ropes lose motion relative to what holds them
    float bendCompliance = 0.05f;  // softness of bending; 0 keeps the rope straight
    float collisionMargin = 0.02f; // contacts closer than this are reported

    using ContactEvent = Event<RopeSolver&, const CollisionEvent&>;
    ContactEvent colliderContacts;
    ContactEvent particleContacts;

    const std::vector<Rope*>& ropes() const { return ropes_; }
    const std::vector<int>& simplices() const { return simplices_; }
    int simplexCount() const { return int(simplices_.size()); }
    // The simplex of a solver particle, or -1 for an inactive or unknown one.
    int simplexOf(int solverParticle) const;
    // The rope holding a solver particle (and the particle's index in it), or null.
    Rope* ropeOf(int solverParticle, int* localIndex = nullptr) const;

    ~RopeSolver() override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class Rope;
    friend class RopeWorld;

    void addRope(Rope& rope);
    void removeRope(Rope& rope);
    // Solver indices and simplices after ropes came, went or changed their particles.
    void relayout();
    void appendSimplex(int solverParticle);

    // The step, driven by the rope world for all solvers together.
    void beginStep(const StepContext& world);
    void predict(float h, float t);
    void project(int iteration, float t);
    void finishSubstep(float h);
    void endStep();
    void raiseEvents();

    // Particle pairs of different ropes that may touch during the step.
    struct ParticlePair {
        Rope* ropeA;
        int a;
        Rope* ropeB;
        int b;
        float minDistance;
    };
    // What the pair search knows of one particle: where it is and how far it may reach.
    struct Reach {
        glm::vec3 position;
        float extent; // radius, half the margin and the distance it may travel this step
    };
    struct Box {
        glm::vec3 low, high;
    };
    struct SweepEntry {
        float low, high; // along x
        bool second;     // of the second rope of the pair
        int particle;
    };
    void findParticlePairs();
    void solveParticlePairs(int iteration);

    std::vector<Rope*> ropes_;
    std::vector<int> simplices_;
    std::vector<int> simplexOfParticle_;
    CollisionEvent colliderEvent_;
    CollisionEvent particleEvent_{ContactKind::particle, {}};
    StepContext context_;
    std::vector<ParticlePair> pairs_;
    std::vector<std::vector<Reach>> reach_; // per rope, reused between steps
    std::vector<Box> boxes_;
    std::vector<SweepEntry> sweep_;
    bool stepped_ = false; // the events of a step are waiting to be raised
};

} // namespace engine::rope
