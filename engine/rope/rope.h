#pragma once
// A rope: a chain of particles simulated by the RopeSolver on its object or above it.
//
// Assigning a blueprint sets the rope up from its own copy: the blueprint's particles become
// the rope's first particles (index i along the path), followed by its pooled particles, which
// stay inactive until tearing needs them. Element i joins particle i to particle i + 1 at the
// blueprint's spacing. Tearing an element gives it a pooled particle as its new end, so the
// rope parts there; rebuilding the constraints makes the solver follow the elements again.
//
// A rope's particles have solver indices offset + local index; the solver's first rope has
// offset 0, so for it the two are the same.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/rope/contact.h"
#include "engine/rope/rope_blueprint.h"
#include "engine/rope/step_context.h"

namespace engine::rope {

class RopeSolver;
class ParticleAttachment;

struct Element {
    int first = 0;
    int second = 0;
    float restLength = 0;
};

class Rope final : public Behaviour {
public:
    ~Rope() override;

    void setBlueprint(const RopeBlueprint& blueprint);
    // The rope's own copy, or null before one was assigned.
    const RopeBlueprint* blueprint() const { return blueprint_.get(); }
    RopeSolver* solver() const;

    int activeParticleCount() const { return activeCount_; }
    int particleCapacity() const { return int(particles_.position.size()); }
    const glm::vec3& position(int particle) const { return particles_.position[std::size_t(particle)]; }
    const glm::vec3& velocity(int particle) const { return particles_.velocity[std::size_t(particle)]; }
    float invMass(int particle) const { return particles_.invMass[std::size_t(particle)]; }
    float radius(int particle) const { return particles_.radius[std::size_t(particle)]; }
    int filter(int particle) const { return particles_.filter[std::size_t(particle)]; }
    const glm::vec4& color(int particle) const { return particles_.color[std::size_t(particle)]; }
    int solverIndex(int particle) const { return offset_ + particle; }

    const std::vector<Element>& elements() const { return elements_; }
    // Parts the rope at the element; false when the index is out of range, the rope already
    // parted there, or no pooled particle is left.
    bool tear(int elementIndex);
    // Distance and bending constraints from the current elements.
    void rebuildConstraintsFromElements();
    // Chains of particles joined by constraints, in element order (for renderers).
    std::vector<std::vector<int>> pieces() const;
    // Changes whenever the particles may have moved or the pieces changed (a step, a tear, a new
    // blueprint); unique across ropes, so a renderer can tell whether what it built is current.
    std::uint64_t revision() const { return revision_; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class RopeSolver;
    friend class ParticleAttachment;

    struct Particles {
        std::vector<glm::vec3> position, previous, velocity;
        std::vector<float> invMass, radius;
        std::vector<int> filter;
        std::vector<glm::vec4> color;
        void resize(std::size_t n);
        void copy(int from, int to);
    };
    struct Distance {
        int a, b;
        float rest;
    };
    struct Bend {
        int a, b, c;              // b in the middle
        float ka = 0, kb = 0, kc = 0; // correction factors for this step
    };
    struct Pin {
        int particle;
        glm::vec3 from, to; // moves from one to the other over the step
    };
    struct Coupling {
        int particle;
        int body;         // entry in the step's body couplings
        glm::vec3 offset; // attachment point relative to the body
    };
    struct Tether {
        int particle;       // a particle, or with coupling >= 0 the attachment point of that coupling
        int coupling;
        int anchor;         // a pinned particle, or with anchorCoupling >= 0 the attachment point of that
        int anchorCoupling; // coupling (a piece that only bodies hold)
        float length;       // the rope length between them: the most they may be apart
    };
    struct Candidate {
        int particle;
        int collider;
        float minDistance;
        glm::vec3 point, normal;
    };

    static std::uint64_t nextStamp(); // for layouts and revisions: never repeats in a process
    void addAttachment(ParticleAttachment& attachment);
    // Takes the attachment's particles' offsets from its target, when not yet done for this
    // target, group and set of particles.
    void bind(ParticleAttachment& attachment) const;
    void removeAttachment(ParticleAttachment& attachment);
    void load();

    // The solver's step, in order.
    void beginStep(const StepContext& context);
    void predict(float h, float t, const StepContext& context);
    void project(int iteration, float t, const StepContext& context);
    void finishSubstep(float h);
    void damp(float h, const StepContext& context);
    void pieceReference(std::size_t start, std::size_t end);
    void collectContacts(const StepContext& context, std::vector<Contact>& out) const;

    void applyAttachments(const StepContext& context);
    void buildTethers();
    void findCandidates(const StepContext& context);
    void prepareConstraints(const StepContext& context);
    void prepareChainMasses(const StepContext& context);
    void solveDistances(const StepContext& context);
    void solveChain(std::size_t start, std::size_t end); // one piece's multipliers into chainLambda_
    void spreadSlack(std::size_t start, std::size_t end, const StepContext& context);
    glm::vec3 levelOf(std::size_t element, const glm::vec3& down) const;
    void solveBends();
    void solveCouplings(const StepContext& context);
    void solveTethers(const StepContext& context);
    void solveBodyAnchoredTether(const Tether& t, const StepContext& context);
    void solveCollisions(int iteration, float t, const StepContext& context);

    std::unique_ptr<RopeBlueprint> blueprint_;
    Ref<RopeSolver> solver_;
    Particles particles_;
    int generatedCount_ = 0; // particles from the blueprint; the pool follows
    int activeCount_ = 0;
    int offset_ = 0;         // solver index of particle 0
    float restLength_ = 0;
    std::uint64_t layout_ = 0; // changes with every new set of particles
    std::uint64_t revision_ = 0;
    std::vector<Element> elements_;
    std::vector<Distance> distances_;
    std::vector<Bend> bends_;
    std::vector<Ref<ParticleAttachment>> attachments_;

    // Per-step working data.
    float substepH_ = 0;
    std::vector<float> solveInvMass_; // 0 while pinned
    std::vector<Pin> pins_;
    std::vector<Coupling> couplings_;
    std::vector<Tether> tethers_;
    std::vector<Candidate> candidates_;
    std::vector<int> chains_;           // the particles of every piece, piece after piece
    std::vector<float> chainArc_;       // rope length from the piece's start to each of them
    std::vector<std::size_t> chainEnds_; // where each piece ends in chains_
    std::vector<glm::vec3> pieceReference_; // velocity each piece is damped towards
    std::vector<bool> pieceAnchored_;
    std::vector<bool> pieceHeld_; // pinned, or coupled to a body
    std::vector<glm::vec3> chainInvMass_; // per particle in the distance solve, a coupled body's mass added
    std::vector<glm::vec3> chainNormal_;  // the distance solve's scratch, one entry per constraint
    std::vector<float> chainUpper_, chainRight_;
    std::vector<float> chainError_, chainLambda_;
    std::vector<unsigned char> chainSlack_; // elements released in this solve: they would push
    std::vector<glm::vec3> chainSpread_;    // how far a slack element moves its two ends
    std::vector<glm::vec3> coupledStart_; // where each coupled particle stood before the distance solve
};

} // namespace engine::rope
