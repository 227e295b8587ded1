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
    stepped_ = false;
}

int RopeSolver::simplexOf(int solverParticle) const {
    if (solverParticle < 0 || solverParticle >= int(simplexOfParticle_.size())) return -1;
    return simplexOfParticle_[std::size_t(solverParticle)];
}

Rope* RopeSolver::ropeOf(int solverParticle, int* localIndex) const {
    for (Rope* rope : ropes_) {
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
        rope->offset_ = offset;
        for (int i = 0; i < rope->activeParticleCount(); ++i) simplices_.push_back(offset + i);
        offset += rope->particleCapacity();
    }
    simplexOfParticle_.assign(std::size_t(offset), -1);
    for (std::size_t s = 0; s < simplices_.size(); ++s) simplexOfParticle_[std::size_t(simplices_[s])] = int(s);
    pairs_.clear();
}

void RopeSolver::appendSimplex(int solverParticle) {
    if (solverParticle < 0 || solverParticle >= int(simplexOfParticle_.size())) return;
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
    const Ref<RopeSolver> self(this);
    const CollisionEvent colliders = colliderEvent_;
    const CollisionEvent particles = particleEvent_;
    colliderContacts.raise(*this, colliders);
    if (self) particleContacts.raise(*this, particles);
}

void RopeSolver::findParticlePairs() {
    pairs_.clear();
    const float dt = context_.dt;
    for (std::size_t ra = 0; ra < ropes_.size(); ++ra) {
        for (std::size_t rb = ra + 1; rb < ropes_.size(); ++rb) {
            Rope& a = *ropes_[ra];
            Rope& b = *ropes_[rb];
            for (int i = 0; i < a.activeParticleCount(); ++i) {
                for (int j = 0; j < b.activeParticleCount(); ++j) {
                    if (!filter::collide(a.filter(i), b.filter(j))) continue;
                    const float reach = a.radius(i) + b.radius(j) + context_.collisionMargin +
                                        (glm::length(a.velocity(i)) + glm::length(b.velocity(j))) * dt;
                    const glm::vec3 d = a.position(i) - b.position(j);
                    if (glm::dot(d, d) > reach * reach) continue;
                    pairs_.push_back({&a, i, &b, j, std::numeric_limits<float>::infinity()});
                }
            }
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
        if (iteration == 0) pair.minDistance = std::min(pair.minDistance, distance);
        const float wa = pair.ropeA->solveInvMass_[std::size_t(pair.a)];
        const float wb = pair.ropeB->solveInvMass_[std::size_t(pair.b)];
        if (distance >= 0.f || length < 1e-9f || wa + wb == 0.f) continue;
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
