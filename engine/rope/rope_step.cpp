// One solver step of a rope: position-based dynamics in substeps.
//
// Per step: attachments pin particles to their targets or couple them to rigid bodies, tethers
// are laid from pinned particles along the rope (a particle may be no farther from a pinned
// particle than the rope length between them, which keeps a loaded rope from stretching), and
// the colliders near the rope are picked. Per substep: gravity and damping (what lets a rope
// come to rest), then a fixed number of iterations over bending, collision, coupling, tether
// and distance constraints, then velocities from the change of position.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/rope/body_coupling.h"
#include "engine/rope/collider_registry.h"
#include "engine/rope/particle_attachment.h"
#include "engine/rope/rigidbody_link.h"
#include "engine/rope/rope.h"
#include "engine/rope/rope_solver.h"

namespace engine::rope {
namespace {

constexpr float kMaxSpeed = 200.f; // units per second; a guard against runaway input
constexpr float kTiny = 1e-12f; // keeps a division by a squared length finite
constexpr float kTinyLength = 1e-6f; // an element shorter than this has no direction
constexpr float kSlackSpread = 0.1f; // the most a slack element spreads per solve, of its rest length
constexpr int kSlackPasses = 3; // chain solves per piece and iteration while elements turn slack

} // namespace

void Rope::beginStep(const StepContext& context) {
    revision_ = nextStamp(); // the particles move in this step
    substepH_ = context.dt / float(context.substeps);
    solveInvMass_.assign(particles_.invMass.begin(), particles_.invMass.end());
    std::fill(solveInvMass_.begin() + activeCount_, solveInvMass_.end(), 0.f);
    applyAttachments(context);
    buildTethers();
    prepareConstraints(context);
    prepareChainMasses(context);
    findCandidates(context);
}

void Rope::bind(ParticleAttachment& attachment) const {
    const Transform* target = attachment.target.get();
    const auto& group = attachment.particleGroup.particleIndices;
    if (!target) return;
    if (attachment.boundTarget_ == target && attachment.boundLayout_ == layout_ && attachment.boundParticles_ == group)
        return;
    attachment.boundTarget_ = target;
    attachment.boundLayout_ = layout_;
    attachment.boundParticles_ = group;
    attachment.offsets_.clear();
    for (int p : group)
        attachment.offsets_.push_back(p >= 0 && p < activeCount_
                                          ? target->inverseTransformPoint(particles_.position[std::size_t(p)])
                                          : glm::vec3(0.f));
}

void Rope::applyAttachments(const StepContext& context) {
    pins_.clear();
    couplings_.clear();
    for (const auto& ref : attachments_) {
        ParticleAttachment* attachment = ref.get();
        if (!attachment || !attachment->isActiveAndEnabled()) continue;
        const Transform* target = attachment->target.get();
        if (!target) continue;
        bind(*attachment);
        const auto& group = attachment->boundParticles_;

        Rigidbody* body = nullptr;
        if (attachment->kind == AttachmentKind::Dynamic)
            if (RigidbodyLink* link = RigidbodyLink::of(*target)) body = link->coupledBody();
        const int bodyIndex = body ? context.bodies->acquire(*body, context.dt) : -1;

        for (std::size_t k = 0; k < group.size(); ++k) {
            const int p = group[k];
            if (p < 0 || p >= activeCount_) continue;
            const glm::vec3 point = target->transformPoint(attachment->offsets_[k]);
            if (bodyIndex < 0) {
                solveInvMass_[std::size_t(p)] = 0.f;
                pins_.push_back({p, particles_.position[std::size_t(p)], point});
            } else {
                couplings_.push_back({p, bodyIndex, point - (*context.bodies)[bodyIndex].placed});
            }
        }
    }
}

void Rope::buildTethers() {
    tethers_.clear();
    const auto couplingOf = [this](int particle) {
        for (std::size_t c = 0; c < couplings_.size(); ++c)
            if (couplings_[c].particle == particle) return int(c);
        return -1;
    };
    // Tethers from every particle (and every body it is coupled to) to an anchor: a pinned
    // particle, or in a piece that nothing pins, the attachment point of a coupled body.
    const auto addTethers = [&](int particle, int anchor, int anchorCoupling, float length) {
        tethers_.push_back({particle, -1, anchor, anchorCoupling, length});
        for (std::size_t c = 0; c < couplings_.size(); ++c)
            if (couplings_[c].particle == particle && int(c) != anchorCoupling)
                tethers_.push_back({particle, int(c), anchor, anchorCoupling, length});
    };
    const auto pinned = [this](int p) { return solveInvMass_[std::size_t(p)] == 0.f; };

    chains_.clear();
    chainArc_.clear();
    chainEnds_.clear();
    pieceReference_.clear();
    pieceAnchored_.clear();
    pieceHeld_.clear();
    std::size_t k = 0;
    while (k < distances_.size()) {
        // One piece: a run of constraints that share their ends.
        const std::size_t start = chains_.size();
        chains_.push_back(distances_[k].a);
        chainArc_.push_back(0.f);
        for (; k < distances_.size(); ++k) {
            if (distances_[k].a != chains_.back()) break;
            chains_.push_back(distances_[k].b);
            chainArc_.push_back(chainArc_.back() + distances_[k].rest);
        }
        const std::size_t end = chains_.size();
        chainEnds_.push_back(end);
        pieceReference(start, end);

        bool anyPinned = false, anyCoupled = false;
        for (std::size_t i = start; i < end && !anyPinned; ++i) anyPinned = pinned(chains_[i]);
        for (std::size_t i = start; i < end && !anyCoupled; ++i) anyCoupled = couplingOf(chains_[i]) >= 0;
        pieceHeld_.push_back(anyPinned || anyCoupled);
        // Which coupling, if any, makes particle i an anchor; -2 for a pinned particle.
        const auto anchorKind = [&](std::size_t i) {
            if (anyPinned) return pinned(chains_[i]) ? -2 : -1;
            return couplingOf(chains_[i]);
        };
        int anchor = -1, anchorCoupling = -1;
        float anchorArc = 0;
        for (std::size_t i = start; i < end; ++i) {
            const int kind = anchorKind(i);
            if (anchor >= 0 && !(anyPinned && kind == -2)) addTethers(chains_[i], anchor, anchorCoupling, chainArc_[i] - anchorArc);
            if (kind != -1) anchor = chains_[i], anchorCoupling = std::max(kind, -1), anchorArc = chainArc_[i];
        }
        anchor = -1;
        for (std::size_t i = end; i-- > start;) {
            const int kind = anchorKind(i);
            if (anchor >= 0 && !(anyPinned && kind == -2)) addTethers(chains_[i], anchor, anchorCoupling, anchorArc - chainArc_[i]);
            if (kind != -1) anchor = chains_[i], anchorCoupling = std::max(kind, -1), anchorArc = chainArc_[i];
        }
    }
}

void Rope::pieceReference(std::size_t start, std::size_t end) {
    // Damping slows a piece relative to what holds it (the mean velocity of its pinned
    // particles), or, when nothing pins it, relative to its own mean velocity: a piece that
    // hangs comes to rest, a piece that was cut loose still falls freely.
    glm::vec3 pinned(0.f), all(0.f);
    float pinnedCount = 0, mass = 0;
    for (std::size_t i = start; i < end; ++i) {
        const auto p = std::size_t(chains_[i]);
        if (solveInvMass_[p] == 0.f) {
            pinned += particles_.velocity[p];
            ++pinnedCount;
        } else {
            const float m = 1.f / solveInvMass_[p];
            all += m * particles_.velocity[p];
            mass += m;
        }
    }
    pieceAnchored_.push_back(pinnedCount > 0);
    pieceReference_.push_back(pinnedCount > 0 ? pinned / pinnedCount : mass > 0 ? all / mass : glm::vec3(0.f));
}

void Rope::findCandidates(const StepContext& context) {
    candidates_.clear();
    if (!context.colliders || activeCount_ == 0) return;
    const float slack = context.collisionMargin + glm::length(context.gravity) * context.dt * context.dt;
    const auto particleBounds = [&](std::size_t i) {
        const glm::vec3 p = particles_.position[i];
        const glm::vec3 q = p + particles_.velocity[i] * context.dt;
        Bounds b{glm::min(p, q), glm::max(p, q)};
        b.expand(particles_.radius[i] + slack);
        return b;
    };
    Bounds rope = particleBounds(0);
    for (int i = 1; i < activeCount_; ++i) rope.include(particleBounds(std::size_t(i)));

    const auto& entries = context.colliders->entries();
    for (std::size_t c = 0; c < entries.size(); ++c) {
        const auto& entry = entries[c];
        if (!entry.active) continue;
        Bounds shape = boundsOf(entry.previous);
        shape.include(boundsOf(entry.current));
        if (!shape.overlaps(rope)) continue;
        for (int i = 0; i < activeCount_; ++i) {
            if (!filter::collide(particles_.filter[std::size_t(i)], entry.filter)) continue;
            if (!shape.overlaps(particleBounds(std::size_t(i)))) continue;
            candidates_.push_back({i, int(c), std::numeric_limits<float>::infinity(), glm::vec3(0.f), glm::vec3(0.f)});
        }
    }
}

void Rope::predict(float h, float t, const StepContext& context) {
    for (int i = 0; i < activeCount_; ++i) {
        const auto k = std::size_t(i);
        particles_.previous[k] = particles_.position[k];
        if (solveInvMass_[k] != 0.f) particles_.velocity[k] += context.gravity * h;
    }
    damp(h, context);
    for (int i = 0; i < activeCount_; ++i) {
        const auto k = std::size_t(i);
        if (solveInvMass_[k] == 0.f) continue;
        glm::vec3& v = particles_.velocity[k];
        const float speed2 = glm::dot(v, v);
        if (speed2 > kMaxSpeed * kMaxSpeed) v *= kMaxSpeed / std::sqrt(speed2);
        particles_.position[k] += v * h;
    }
    for (const Pin& pin : pins_) particles_.position[std::size_t(pin.particle)] = glm::mix(pin.from, pin.to, t);
}

void Rope::damp(float h, const StepContext& context) {
    const float keep = 1.f / (1.f + context.damping * h);
    std::size_t start = 0;
    for (std::size_t piece = 0; piece < chainEnds_.size(); ++piece) {
        glm::vec3& reference = pieceReference_[piece];
        for (std::size_t i = start; i < chainEnds_[piece]; ++i) {
            const auto p = std::size_t(chains_[i]);
            if (solveInvMass_[p] != 0.f)
                particles_.velocity[p] = reference + (particles_.velocity[p] - reference) * keep;
        }
        if (!pieceAnchored_[piece]) reference += context.gravity * h; // a falling piece's mean falls too
        start = chainEnds_[piece];
    }
}

void Rope::project(int iteration, float t, const StepContext& context) {
    // Light bending once per substep, tethers once in the last iteration. The distance solve
    // comes last: whatever ran after it would leave elements stretched (a collider pushing out
    // a rope wrapped over an edge next to its anchor, a tether pulling a whipping end in). What
    // it leaves in a collider is pushed out by the next iteration, and it carries the coupled
    // bodies along with their particles, so the couplings stay closed.
    if (iteration == 0) solveBends();
    solveCollisions(iteration, t, context);
    solveCouplings(context);
    if (iteration + 1 == context.iterations) solveTethers(context);
    solveDistances(context);
}

void Rope::prepareConstraints(const StepContext& context) {
    const float* w = solveInvMass_.data();
    // Bending pulls the middle particle towards the centroid of the three, as one compliant
    // (XPBD) projection per substep. With h3 = middle - centroid the correction is linear in h3.
    const float alpha = context.bendCompliance / (substepH_ * substepH_);
    for (Bend& b : bends_) {
        const float denominator = (w[b.a] + 4.f * w[b.b] + w[b.c]) / 9.f + alpha;
        const float k = denominator > 0.f ? 1.f / (3.f * denominator) : 0.f;
        b.ka = w[b.a] * k;
        b.kb = 2.f * w[b.b] * k;
        b.kc = w[b.c] * k;
    }
}

void Rope::prepareChainMasses(const StepContext& context) {
    // A particle coupled to a body moves with it in the distance solve: their masses add up,
    // along the body's free axes only. A light rope end then pulls a heavy body the little it
    // should instead of leaving it behind, and the coupling stays closed.
    chainInvMass_.resize(solveInvMass_.size());
    for (std::size_t p = 0; p < solveInvMass_.size(); ++p) chainInvMass_[p] = glm::vec3(solveInvMass_[p]);
    for (const Coupling& c : couplings_) {
        const CoupledBody& body = (*context.bodies)[c.body];
        const float w = solveInvMass_[std::size_t(c.particle)];
        const float sum = w + body.invMass;
        chainInvMass_[std::size_t(c.particle)] = sum > 0.f ? (w * body.invMass / sum) * body.axes : glm::vec3(0.f);
    }
}

void Rope::solveDistances(const StepContext& context) {
    // Each piece is a chain, so its distance constraints, linearised about where the particles
    // are, form a tridiagonal system J W J^T lambda = -C, solved exactly in one sweep (Thomas
    // algorithm). Unlike constraint-by-constraint projection, a correction reaches the whole
    // chain at once: a fast-whipping end or a light particle beside a pinned or heavy one is
    // pulled back to length in the same iteration, whatever the number of elements.
    //
    // A rope pulls but cannot push. In a piece that nothing holds, an element that the whole
    // chain's solution would push apart is slack: it is released and the chain solved again
    // without it, so a piece that lands on its end gives way instead of standing like a rod. The
    // test is the multiplier in the solution of the whole chain, not the element's length: an
    // element left a little short by a collision in a loaded rope still carries the pull, and
    // the correction still travels through it.
    glm::vec3* x = particles_.position.data();
    const std::size_t count = distances_.size();
    chainNormal_.resize(count);
    chainUpper_.resize(count);
    chainRight_.resize(count);
    chainError_.resize(count);
    chainLambda_.resize(count);
    chainSlack_.assign(count, 0);
    coupledStart_.clear();
    for (const Coupling& c : couplings_) coupledStart_.push_back(x[c.particle]);
    std::size_t start = 0;
    for (std::size_t piece = 0; start < count; ++piece) {
        std::size_t end = start + 1;
        while (end < count && distances_[end].a == distances_[end - 1].b) ++end;
        for (std::size_t k = start; k < end; ++k) {
            const glm::vec3 d = x[distances_[k].b] - x[distances_[k].a];
            const float length = std::sqrt(glm::dot(d, d));
            chainNormal_[k] = length > kTinyLength ? d * (1.f / length) : glm::vec3(0.f);
            chainError_[k] = distances_[k].rest - length; // -C, the error to take away
        }
        // A piece that is pinned or holds a body stays a chain that pushes as well as pulls:
        // it carries a pin's correction through an element that a collision left short, and
        // what it holds moves as it always has. Only a piece that nothing holds goes slack.
        const bool mayGoSlack = !pieceHeld_[piece];
        for (int pass = 0; pass < kSlackPasses; ++pass) {
            solveChain(start, end);
            if (!mayGoSlack) break;
            bool released = false;
            for (std::size_t k = start; k < end; ++k) {
                if (chainLambda_[k] <= 0.f || chainError_[k] <= 0.f) continue;
                chainSlack_[k] = 1;
                chainLambda_[k] = 0.f; // what stays pushing after the last pass is not applied
                released = true;
            }
            if (!released) break;
        }
        for (std::size_t k = start; k < end; ++k) {
            const Distance& c = distances_[k];
            const glm::vec3 impulse = chainNormal_[k] * chainLambda_[k];
            x[c.a] -= chainInvMass_[c.a] * impulse;
            x[c.b] += chainInvMass_[c.b] * impulse;
        }
        if (mayGoSlack) spreadSlack(start, end, context);
        start = end;
    }
    // The coupled bodies go where their particles went.
    for (std::size_t i = 0; i < couplings_.size(); ++i) {
        const Coupling& c = couplings_[i];
        (*context.bodies)[c.body].position += x[c.particle] - coupledStart_[i];
    }
}

void Rope::spreadSlack(std::size_t start, std::size_t end, const StepContext& context) {
    // A slack element keeps its length by giving way across gravity, never by lifting against
    // it: a rope pressed together along its length buckles and lies down. Its ends move apart
    // along the element's level direction until it is at rest length again; an element that
    // stands exactly upright has none, and leans to a fixed side. All moves are found from where
    // the particles are before any of them is made, so that a column leans as a whole, from its
    // first particle to its last, instead of folding at every joint.
    glm::vec3* x = particles_.position.data();
    const float g = std::sqrt(glm::dot(context.gravity, context.gravity));
    const glm::vec3 down = g > 0.f ? context.gravity / g : glm::vec3(0.f);
    glm::vec3 side = glm::cross(down, glm::vec3(0.f, 0.f, 1.f));
    if (glm::dot(side, side) < 0.5f) side = glm::cross(down, glm::vec3(1.f, 0.f, 0.f));
    side = glm::dot(side, side) > 0.f ? glm::normalize(side) : glm::vec3(0.f);
    chainSpread_.resize(2 * (end - start));
    for (std::size_t k = start; k < end; ++k) {
        glm::vec3* spread = &chainSpread_[2 * (k - start)];
        spread[0] = spread[1] = glm::vec3(0.f);
        if (!chainSlack_[k]) continue;
        const Distance& c = distances_[k];
        const float wa = solveInvMass_[std::size_t(c.a)], wb = solveInvMass_[std::size_t(c.b)];
        const glm::vec3 d = x[c.b] - x[c.a];
        const float d2 = glm::dot(d, d);
        if (wa + wb <= 0.f || d2 >= c.rest * c.rest) continue;
        // The lean follows the lower neighbour, so that what lands first sets the way the rest
        // lies down; then the element's own, then the fixed side.
        std::size_t lower = k;
        const auto height = [&](std::size_t e) { return -glm::dot(x[distances_[e].a] + x[distances_[e].b], down); };
        if (k > start) lower = k - 1;
        if (k + 1 < end && (lower == k || height(k + 1) < height(lower))) lower = k + 1;
        glm::vec3 level = levelOf(lower, down);
        if (glm::dot(level, level) == 0.f) level = levelOf(k, down);
        if (glm::dot(level, level) == 0.f) level = side;
        // The move s >= 0 along the level direction with |d + s level| = rest.
        const float along = glm::dot(d, level);
        const float move = std::min(-along + std::sqrt(std::max(along * along - d2 + c.rest * c.rest, 0.f)),
                                    kSlackSpread * c.rest);
        spread[0] = -(wa / (wa + wb)) * move * level;
        spread[1] = (wb / (wa + wb)) * move * level;
    }
    for (std::size_t k = start; k < end; ++k) {
        x[distances_[k].a] += chainSpread_[2 * (k - start)];
        x[distances_[k].b] += chainSpread_[2 * (k - start) + 1];
    }
}

glm::vec3 Rope::levelOf(std::size_t element, const glm::vec3& down) const {
    // The unit direction of an element across gravity, from its first particle to its second;
    // zero for an element that stands upright.
    const Distance& c = distances_[element];
    const glm::vec3 d = particles_.position[std::size_t(c.b)] - particles_.position[std::size_t(c.a)];
    const glm::vec3 level = d - glm::dot(d, down) * down;
    const float length = std::sqrt(glm::dot(level, level));
    return length > kTinyLength * c.rest ? level / length : glm::vec3(0.f);
}

void Rope::solveChain(std::size_t start, std::size_t end) {
    // Forward elimination. Neighbouring elements k - 1 and k share particle a of k, which couples
    // them by -n_k-1 . (W_a n_k). A slack element's row is lambda = 0, which cuts the chain there.
    const glm::vec3* w = chainInvMass_.data();
    float previousUpper = 0.f, previousRight = 0.f;
    for (std::size_t k = start; k < end; ++k) {
        const Distance& c = distances_[k];
        const glm::vec3& n = chainNormal_[k];
        const glm::vec3 wa = w[c.a] * n, wb = w[c.b] * n;
        const float lower = k > start ? -glm::dot(chainNormal_[k - 1], wa) : 0.f;
        const float upper = k + 1 < end ? -glm::dot(wb, chainNormal_[k + 1]) : 0.f;
        const float diagonal = glm::dot(n, wa) + glm::dot(n, wb) - lower * previousUpper;
        if (!chainSlack_[k] && diagonal > kTiny) {
            chainUpper_[k] = upper / diagonal;
            chainRight_[k] = (chainError_[k] - lower * previousRight) / diagonal;
        } else {
            // Slack, both ends held, or no direction: this element does not move its particles.
            chainUpper_[k] = 0.f;
            chainRight_[k] = 0.f;
        }
        previousUpper = chainUpper_[k];
        previousRight = chainRight_[k];
    }
    // Back substitution gives each element's multiplier.
    float next = 0.f;
    for (std::size_t k = end; k-- > start;) {
        chainLambda_[k] = chainRight_[k] - chainUpper_[k] * next;
        next = chainLambda_[k];
    }
}

void Rope::solveBends() {
    // Bends k and k + 3 share no particle: three independent sets.
    glm::vec3* x = particles_.position.data();
    constexpr float third = 1.f / 3.f;
    for (std::size_t set = 0; set < 3; ++set) {
        for (std::size_t k = set; k < bends_.size(); k += 3) {
            const Bend& b = bends_[k];
            const glm::vec3 h3 = x[b.b] - (x[b.a] + x[b.b] + x[b.c]) * third;
            x[b.a] += b.ka * h3;
            x[b.b] -= b.kb * h3;
            x[b.c] += b.kc * h3;
        }
    }
}

void Rope::solveCouplings(const StepContext& context) {
    for (const Coupling& c : couplings_) {
        CoupledBody& body = (*context.bodies)[c.body];
        glm::vec3& x = particles_.position[std::size_t(c.particle)];
        const float w = solveInvMass_[std::size_t(c.particle)];
        const float wsum = w + body.invMass;
        if (wsum <= 0.f) continue;
        const glm::vec3 correction = (x - (body.position + c.offset)) / wsum;
        x -= w * correction;
        body.position += body.invMass * correction * body.axes;
    }
}

void Rope::solveTethers(const StepContext& context) {
    for (const Tether& t : tethers_) {
        if (t.anchorCoupling >= 0) {
            solveBodyAnchoredTether(t, context);
            continue;
        }
        // A pinned anchor does not give: the particle, or the coupled body, takes all of it.
        const glm::vec3 anchor = particles_.position[std::size_t(t.anchor)];
        if (t.coupling < 0) {
            glm::vec3& x = particles_.position[std::size_t(t.particle)];
            const glm::vec3 d = x - anchor;
            const float d2 = glm::dot(d, d);
            if (d2 > t.length * t.length) x = anchor + d * (t.length / std::sqrt(d2));
        } else {
            const Coupling& c = couplings_[std::size_t(t.coupling)];
            CoupledBody& body = (*context.bodies)[c.body];
            const glm::vec3 d = body.position + c.offset - anchor;
            const float d2 = glm::dot(d, d);
            if (d2 > t.length * t.length) body.position -= d * (1.f - t.length / std::sqrt(d2)) * body.axes;
        }
    }
}

void Rope::solveBodyAnchoredTether(const Tether& t, const StepContext& context) {
    // Both ends give, by their inverse masses (a body only along its free axes).
    const Coupling& anchorCoupling = couplings_[std::size_t(t.anchorCoupling)];
    CoupledBody& anchorBody = (*context.bodies)[anchorCoupling.body];
    const glm::vec3 anchor = anchorBody.position + anchorCoupling.offset;
    const glm::vec3 anchorGive = anchorBody.invMass * anchorBody.axes;
    CoupledBody* body = t.coupling >= 0 ? &(*context.bodies)[couplings_[std::size_t(t.coupling)].body] : nullptr;
    if (body == &anchorBody) return; // both ends on one body: nothing to pull together
    glm::vec3& x = particles_.position[std::size_t(t.particle)];
    const glm::vec3 point = body ? body->position + couplings_[std::size_t(t.coupling)].offset : x;
    const glm::vec3 give = body ? body->invMass * body->axes : glm::vec3(solveInvMass_[std::size_t(t.particle)]);

    const glm::vec3 d = point - anchor;
    const float d2 = glm::dot(d, d);
    if (d2 <= t.length * t.length) return;
    const glm::vec3 excess = d * (1.f - t.length / std::sqrt(d2));
    const glm::vec3 sum = give + anchorGive;
    const glm::vec3 share = glm::vec3(sum.x > 0.f ? give.x / sum.x : 0.f, sum.y > 0.f ? give.y / sum.y : 0.f,
                                      sum.z > 0.f ? give.z / sum.z : 0.f);
    const glm::vec3 anchorShare = glm::vec3(sum.x > 0.f ? 1.f - share.x : 0.f, sum.y > 0.f ? 1.f - share.y : 0.f,
                                            sum.z > 0.f ? 1.f - share.z : 0.f);
    if (body) body->position -= excess * share;
    else x -= excess * share;
    anchorBody.position += excess * anchorShare;
}

void Rope::solveCollisions(int iteration, float t, const StepContext& context) {
    const auto& entries = context.colliders->entries();
    for (Candidate& c : candidates_) {
        const auto& entry = entries[std::size_t(c.collider)];
        const ShapePose shape = blend(entry.previous, entry.current, t);
        glm::vec3& x = particles_.position[std::size_t(c.particle)];
        const SurfaceDistance s = distanceTo(shape, x);
        const float distance = s.distance - particles_.radius[std::size_t(c.particle)];
        if (iteration == 0) {
            // A sweeping collider also touches what lies on its path from the step's start.
            const SurfaceDistance reach = entry.sweep ? sweptDistance(entry.previous, shape, x) : s;
            const float reachDistance = reach.distance - particles_.radius[std::size_t(c.particle)];
            if (reachDistance < c.minDistance) {
                c.minDistance = reachDistance;
                c.point = reach.point;
                c.normal = reach.normal;
            }
        }
        if (distance < 0.f && !entry.trigger && solveInvMass_[std::size_t(c.particle)] > 0.f) x -= distance * s.normal;
    }
}

void Rope::finishSubstep(float h) {
    for (int i = 0; i < activeCount_; ++i) {
        const auto k = std::size_t(i);
        particles_.velocity[k] = (particles_.position[k] - particles_.previous[k]) / h;
    }
}

void Rope::collectContacts(const StepContext& context, std::vector<Contact>& out) const {
    const RopeSolver* s = solver_.get();
    for (const Candidate& c : candidates_) {
        if (!(c.minDistance < context.collisionMargin)) continue;
        out.push_back({c.minDistance, s ? s->simplexOf(solverIndex(c.particle)) : -1, c.collider, c.point, c.normal});
    }
}

} // namespace engine::rope
