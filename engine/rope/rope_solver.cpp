/*
 * Steps its ropes together and handles contacts between particles of different ropes. beginStep()
 * fixes the settings and finds the close pairs; each substep then predicts, projects and finishes,
 * with the pairs solved after the ropes' own constraints. endStep() gathers the contacts and
 * raiseEvents() hands them out once. Ropes share one index space of solver particles, and the
 * simplex list numbers the active ones, so relayout() must run whenever the set of ropes or a
 * capacity changes.
 */
#include "engine/rope/rope_solver.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/world.h"
#include "engine/rope/rope.h"
#include "engine/rope/rope_world.h"

namespace engine::rope {

RopeSolver::~RopeSolver() {
    for (Rope* rope : ropes_) rope->solver_.reset();
}

void RopeSolver::onEnable() { world().system<RopeWorld>().add(*this); }

void RopeSolver::onDisable() {
    if (auto* ropes = world().findSystem<RopeWorld>()) ropes->remove(*this);
    // Drops the contacts of a step whose events were not raised yet.
    stepped_ = false;
}

int RopeSolver::simplexOf(int solverParticle) const {
    if (solverParticle < 0 || solverParticle >= int(simplexOfParticle_.size())) return -1;
    return simplexOfParticle_[std::size_t(solverParticle)];
}

Rope* RopeSolver::ropeOf(int solverParticle, int* localIndex) const {
    for (Rope* rope : ropes_) {
        // Each rope owns the range from its offset up to its capacity, pooled particles included:
        // with capacities 121 and 50, solver particle 130 is local 9 of the second rope. When no
        // rope matches, localIndex is left unwritten.
        const int local = solverParticle - rope->offset_;
        if (local >= 0 && local < rope->particleCapacity()) {
            if (localIndex) *localIndex = local;
            return rope;
        }
    }
    return nullptr;
}

void RopeSolver::addRope(Rope& rope) {
    if (std::find(ropes_.begin(), ropes_.end(), &rope) == ropes_.end()) ropes_.push_back(&rope);
    relayout();
}

void RopeSolver::removeRope(Rope& rope) {
    std::erase(ropes_, &rope);
    relayout();
}

void RopeSolver::relayout() {
    int offset = 0;
    simplices_.clear();
    for (Rope* rope : ropes_) {
        // Offsets advance by capacity, not by active count, so activating a pooled particle moves
        // no other rope. Capacities 5 and 4 with 3 and 2 active give offsets 0 and 5 and simplices
        // 0, 1, 2, 5, 6; solver particle 5 is then simplex 3, and inactive particle 3 maps to -1.
        rope->offset_ = offset;
        for (int i = 0; i < rope->activeParticleCount(); ++i) simplices_.push_back(offset + i);
        offset += rope->particleCapacity();
    }
    simplexOfParticle_.assign(std::size_t(offset), -1);
    for (std::size_t s = 0; s < simplices_.size(); ++s) simplexOfParticle_[std::size_t(simplices_[s])] = int(s);
    // Pairs point at ropes, and one of those may just have been removed.
    pairs_.clear();
}

void RopeSolver::appendSimplex(int solverParticle) {
    if (solverParticle < 0 || solverParticle >= int(simplexOfParticle_.size())) return;
    // The new simplex goes at the end, so existing simplex indices stay valid, but the list is
    // then no longer in particle order.
    simplexOfParticle_[std::size_t(solverParticle)] = int(simplices_.size());
    simplices_.push_back(solverParticle);
}

// ---------------------------------------------------------------- the step

void RopeSolver::beginStep(const StepContext& worldContext) {
    context_ = worldContext;
    context_.gravity = gravity;
    context_.damping = std::max(damping, 0.f);
    context_.bendCompliance = std::max(bendCompliance, 0.f);
    context_.collisionMargin = collisionMargin;
    for (Rope* rope : ropes_) rope->beginStep(context_);
    // Searched once per step and reused by its substeps, which is why the reach of a pair includes
    // the way both particles can travel in dt at their present speed.
    findParticlePairs();
}

void RopeSolver::predict(float h, float t) {
    for (Rope* rope : ropes_) rope->predict(h, t, context_);
}

void RopeSolver::project(int iteration, float t) {
    for (Rope* rope : ropes_) rope->project(iteration, t, context_);
    solveParticlePairs(iteration);
}

void RopeSolver::finishSubstep(float h) {
    for (Rope* rope : ropes_) rope->finishSubstep(h);
}

void RopeSolver::endStep() {
    colliderEvent_.contacts.clear();
    particleEvent_.contacts.clear();
    for (Rope* rope : ropes_) rope->collectContacts(context_, colliderEvent_.contacts);
    for (const ParticlePair& pair : pairs_) {
        // minDistance is the smallest gap measured during the step, while the point and normal
        // below come from the final positions. A pair that was never measured still holds infinity
        // and is skipped.
        if (!(pair.minDistance < context_.collisionMargin)) continue;
        const glm::vec3 xa = pair.ropeA->position(pair.a), xb = pair.ropeB->position(pair.b);
        const glm::vec3 d = xa - xb;
        const float length = glm::length(d);
        const glm::vec3 normal = length > 1e-9f ? d / length : glm::vec3(0.f, 1.f, 0.f);
        particleEvent_.contacts.push_back({pair.minDistance, simplexOf(pair.ropeA->solverIndex(pair.a)),
                                           simplexOf(pair.ropeB->solverIndex(pair.b)),
                                           xb + normal * pair.ropeB->radius(pair.b), normal});
    }
    stepped_ = true;
}

void RopeSolver::raiseEvents() {
    if (!stepped_) return;
    stepped_ = false;
    // A handler may change or destroy this solver. The local copies keep both events intact while
    // handlers run, and self is tested before the second event member is touched.
    const Ref<RopeSolver> self(this);
    const CollisionEvent colliders = colliderEvent_;
    const CollisionEvent particles = particleEvent_;
    colliderContacts.raise(*this, colliders);
    if (self) particleContacts.raise(*this, particles);
}

namespace {

bool overlaps(const glm::vec3& lowA, const glm::vec3& highA, const glm::vec3& lowB, const glm::vec3& highB) {
    return lowA.x <= highB.x && lowB.x <= highA.x && lowA.y <= highB.y && lowB.y <= highA.y && lowA.z <= highB.z &&
           lowB.z <= highA.z;
}

} // namespace

// Two passes, so the cost grows with the particles and with the pairs that really are close, not
// with the square of the particles: the ropes' boxes (every particle grown by its reach) are
// tested against each other, and only where two boxes overlap are the particles inside the
// overlap swept along x. The exact reach test follows, and the pairs are put back in rope and
// particle order, so the solve order, and with it the result, does not depend on the search.
void RopeSolver::findParticlePairs() {
    pairs_.clear();
    if (ropes_.size() < 2) return;
    const float dt = context_.dt;
    const float halfMargin = context_.collisionMargin * 0.5f;
    reach_.resize(ropes_.size());
    boxes_.resize(ropes_.size());
    for (std::size_t r = 0; r < ropes_.size(); ++r) {
        const Rope& rope = *ropes_[r];
        std::vector<Reach>& reach = reach_[r];
        reach.clear();
        // The inverted box overlaps nothing, so a rope without active particles is passed over.
        Box box{glm::vec3(std::numeric_limits<float>::infinity()), glm::vec3(-std::numeric_limits<float>::infinity())};
        for (int i = 0; i < rope.activeParticleCount(); ++i) {
            // A little slack, so float rounding never drops a pair that the exact test keeps.
            const float extent = (rope.radius(i) + halfMargin + glm::length(rope.velocity(i)) * dt) * 1.001f + 1e-5f;
            const glm::vec3 x = rope.position(i);
            reach.push_back({x, extent});
            box.low = glm::min(box.low, x - extent);
            box.high = glm::max(box.high, x + extent);
        }
        boxes_[r] = box;
    }

    for (std::size_t ra = 0; ra < ropes_.size(); ++ra) {
        for (std::size_t rb = ra + 1; rb < ropes_.size(); ++rb) {
            const Box& boxA = boxes_[ra];
            const Box& boxB = boxes_[rb];
            if (!overlaps(boxA.low, boxA.high, boxB.low, boxB.high)) continue;
            sweep_.clear();
            const auto gather = [&](std::size_t rope, const Box& other, bool second) {
                const std::vector<Reach>& reach = reach_[rope];
                for (std::size_t i = 0; i < reach.size(); ++i) {
                    const glm::vec3 low = reach[i].position - reach[i].extent;
                    const glm::vec3 high = reach[i].position + reach[i].extent;
                    if (overlaps(low, high, other.low, other.high)) sweep_.push_back({low.x, high.x, second, int(i)});
                }
            };
            gather(ra, boxB, false);
            gather(rb, boxA, true);
            std::sort(sweep_.begin(), sweep_.end(),
                      [](const SweepEntry& p, const SweepEntry& q) { return p.low < q.low; });
            Rope& a = *ropes_[ra];
            Rope& b = *ropes_[rb];
            const std::size_t first = pairs_.size();
            for (std::size_t s = 0; s < sweep_.size(); ++s) {
                // Entries are sorted by low, so the first one starting beyond this entry's high
                // ends the search. For the intervals 0 to 2, 1 to 3 and 2.5 to 4, the first is
                // compared with the second only.
                for (std::size_t t = s + 1; t < sweep_.size() && sweep_[t].low <= sweep_[s].high; ++t) {
                    if (sweep_[t].second == sweep_[s].second) continue;
                    // Whichever entry starts first, i belongs to rope a and j to rope b.
                    const int i = sweep_[s].second ? sweep_[t].particle : sweep_[s].particle;
                    const int j = sweep_[s].second ? sweep_[s].particle : sweep_[t].particle;
                    if (!filter::collide(a.filter(i), b.filter(j))) continue;
                    // Radii of 0.05 each, a margin of 0.01, speeds of 2 and 1 and a dt of 0.02
                    // give a reach of 0.1 + 0.01 + 0.06 = 0.17.
                    const float reach = a.radius(i) + b.radius(j) + context_.collisionMargin +
                                        (glm::length(a.velocity(i)) + glm::length(b.velocity(j))) * dt;
                    const glm::vec3 d = a.position(i) - b.position(j);
                    if (glm::dot(d, d) > reach * reach) continue;
                    pairs_.push_back({&a, i, &b, j, std::numeric_limits<float>::infinity()});
                }
            }
            // The rope pairs come in order; within one, the sweep mixes the particles.
            std::sort(pairs_.begin() + std::ptrdiff_t(first), pairs_.end(),
                      [](const ParticlePair& p, const ParticlePair& q) { return p.a != q.a ? p.a < q.a : p.b < q.b; });
        }
    }
}

void RopeSolver::solveParticlePairs(int iteration) {
    for (ParticlePair& pair : pairs_) {
        glm::vec3& xa = pair.ropeA->particles_.position[std::size_t(pair.a)];
        glm::vec3& xb = pair.ropeB->particles_.position[std::size_t(pair.b)];
        const glm::vec3 d = xa - xb;
        const float length = glm::length(d);
        const float distance = length - pair.ropeA->radius(pair.a) - pair.ropeB->radius(pair.b);
        // Measured in the first iteration of a substep, before this pair's own correction hides
        // how deep the overlap was.
        if (iteration == 0) pair.minDistance = std::min(pair.minDistance, distance);
        const float wa = pair.ropeA->solveInvMass_[std::size_t(pair.a)];
        const float wb = pair.ropeB->solveInvMass_[std::size_t(pair.b)];
        // Pairs only push apart. Coinciding centres give no direction to push in, and two
        // particles without inverse mass cannot move and would make the divisor zero.
        if (distance >= 0.f || length < 1e-9f || wa + wb == 0.f) continue;
        // Splits the overlap by inverse mass. With centres 0.08 apart, radii of 0.05, wa = 1 and
        // wb = 3, the overlap is 0.02 and the correction is 0.005 long, so a moves 0.005 and b
        // 0.015. Later pairs already see the moved positions, so the order of the pairs affects
        // the result.
        const glm::vec3 correction = d * (-distance / (length * (wa + wb)));
        xa += wa * correction;
        xb -= wb * correction;
    }
}

} // namespace engine::rope

#include "engine/data/component_fields.h"

namespace engine::rope {
HF_COMPONENT(RopeSolver, gravity, damping, bendCompliance, collisionMargin)
} // namespace engine::rope
