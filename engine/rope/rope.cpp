/*
 * Holds a rope's particles and the elements joining them, and keeps them in step with the solver
 * it belongs to. setBlueprint() generates the particles, and load() lays them out in a chain with
 * spare slots behind for tearing. tear() edits the elements alone;
 * rebuildConstraintsFromElements() then derives the distance and bend constraints, which pieces()
 * reads too. Fresh stamps in `layout_` and `revision_` tell caches that the rope changed.
 */
#include "engine/rope/rope.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/rope/particle_attachment.h"
#include "engine/rope/rope_solver.h"
#include "engine/rope/rope_texts.h"

namespace engine::rope {
// One counter serves all ropes, so two ropes do not get the same stamp, even if one is later
// created at another's address. Stamps start at 1, which leaves 0 free for caches that have not
// been built.
std::uint64_t Rope::nextStamp() {
    static std::uint64_t last = 0;
    return ++last;
}

// Resets all the values, including those of slots that existed before. Pooled slots keep an
// inverse mass of 0 until tear() copies a particle into them.
void Rope::Particles::resize(std::size_t n) {
    position.assign(n, glm::vec3(0.f));
    previous.assign(n, glm::vec3(0.f));
    velocity.assign(n, glm::vec3(0.f));
    invMass.assign(n, 0.f);
    radius.assign(n, 0.f);
    filter.assign(n, 0);
    color.assign(n, glm::vec4(1.f));
}

void Rope::Particles::copy(int from, int to) {
    const auto f = std::size_t(from), t = std::size_t(to);
    position[t] = position[f];
    previous[t] = previous[f];
    velocity[t] = velocity[f];
    invMass[t] = invMass[f];
    radius[t] = radius[f];
    filter[t] = filter[f];
    color[t] = color[f];
}

Rope::~Rope() {
    if (RopeSolver* s = solver_.get()) s->removeRope(*this);
}

RopeSolver* Rope::solver() const { return solver_.get(); }

void Rope::setBlueprint(const RopeBlueprint& source) {
    blueprint_ = std::make_unique<RopeBlueprint>(source);
    blueprint_->generate();
    if (blueprint_->tooLong()) {
        const double wanted = blueprint_->wantedParticles();
        // Converting a double that is infinite or too large for the integer type is undefined, so
        // such counts are put into words.
        const std::string count = std::isfinite(wanted) && wanted < 1e15 ? std::to_string(static_cast<long long>(wanted))
                                                                          : std::string("more than can be counted");
        log::error(std::string(texts::kTooManyParticles) + sceneObject().name + " (" + count + " wanted, at most " +
                   std::to_string(maxParticlesPerRope()) + ")");
    }
    load();
    // The solver lays out its particles again after load(), when the new arrays and counts are in
    // place.
    if (RopeSolver* s = solver_.get()) s->relayout();
}

// Active particles come first and the pool after them. With 10 generated and 5 pooled, slots 0 to
// 9 are active, 10 to 14 are spare, and 9 elements join neighbours. A path that is too long gets
// no pool.
void Rope::load() {
    const GeneratedParticles& g = blueprint_->particles();
    if (g.size() == 0 && !blueprint_->tooLong()) log::warning(std::string(texts::kEmptyPath) + sceneObject().name);
    generatedCount_ = int(g.size());
    activeCount_ = generatedCount_;
    restLength_ = g.restLength;
    const int pooled = blueprint_->tooLong() ? 0 : std::max(blueprint_->pooledParticles, 0);
    particles_.resize(g.size() + std::size_t(pooled));
    for (std::size_t i = 0; i < g.size(); ++i) {
        particles_.position[i] = particles_.previous[i] = g.positions[i];
        particles_.invMass[i] = g.invMasses[i];
        particles_.radius[i] = g.radii[i];
        particles_.filter[i] = g.filters[i];
        particles_.color[i] = g.colors[i];
    }
    elements_.clear();
    elements_.reserve(std::size_t(std::max(generatedCount_ - 1, 0)));
    for (int i = 0; i + 1 < generatedCount_; ++i) elements_.push_back({i, i + 1, restLength_});
    rebuildConstraintsFromElements();
    layout_ = nextStamp();
    revision_ = nextStamp();
}

// Parts the rope at the element's second particle. With 10 generated particles, tearing element 3,
// {3, 4}, makes it {3, 10}, while element 4 still starts at particle 4. The distance and bend
// constraints keep the old ends until rebuildConstraintsFromElements() runs, so call that after
// tearing. Returns false, changing nothing, for a bad index, an element already parted or an empty
// pool.
bool Rope::tear(int elementIndex) {
    if (elementIndex < 0 || elementIndex >= int(elements_.size())) return false;
    Element& element = elements_[std::size_t(elementIndex)];
    if (element.second >= generatedCount_) return false; // already parted here
    if (activeCount_ >= particleCapacity()) {
        log::warning(std::string(texts::kPoolEmpty) + sceneObject().name);
        return false;
    }
    // The new end takes the old end's place and half its mass.
    const int end = activeCount_++;
    // The copy carries position and velocity along, so the new end starts exactly where the old
    // one is and moves with it.
    particles_.copy(element.second, end);
    float& w = particles_.invMass[std::size_t(element.second)];
    // Half the mass is twice the inverse mass: 10 becomes 20 on both ends. An inverse mass of 0
    // stays 0, so a fixed particle leaves two fixed ends.
    w *= 2.f;
    particles_.invMass[std::size_t(end)] = w;
    element.second = end;
    if (RopeSolver* s = solver_.get()) s->appendSimplex(solverIndex(end));
    revision_ = nextStamp();
    return true;
}

void Rope::rebuildConstraintsFromElements() {
    revision_ = nextStamp();
    distances_.clear();
    bends_.clear();
    distances_.reserve(elements_.size());
    bends_.reserve(elements_.size());
    for (std::size_t k = 0; k < elements_.size(); ++k) {
        const Element& e = elements_[k];
        distances_.push_back({e.first, e.second, e.restLength});
        // A bend needs two elements that share a particle. After a tear the next element no longer
        // starts where this one ends, so none spans the gap.
        if (k + 1 < elements_.size() && elements_[k + 1].first == e.second)
            bends_.push_back({e.first, e.second, elements_[k + 1].second});
    }
}

// Relies on the constraints running in order along the rope: a new piece starts where one does not
// begin at the end of the last. After the tear of {3, 4} above and a rebuild, the pieces are 0, 1,
// 2, 3, 10 and 4 to 9.
std::vector<std::vector<int>> Rope::pieces() const {
    std::vector<std::vector<int>> out;
    for (std::size_t k = 0; k < distances_.size(); ++k) {
        const Distance& d = distances_[k];
        if (k == 0 || distances_[k - 1].b != d.a) out.push_back({d.a});
        out.back().push_back(d.b);
    }
    return out;
}

void Rope::addAttachment(ParticleAttachment& attachment) {
    // Removing first keeps an attachment listed once, however often it is added, as when both it
    // and the rope are enabled. It also drops references to destroyed attachments.
    removeAttachment(attachment);
    attachments_.emplace_back(attachment);
}

void Rope::removeAttachment(ParticleAttachment& attachment) {
    std::erase_if(attachments_, [&](const Ref<ParticleAttachment>& a) { return !a || a.get() == &attachment; });
}

void Rope::onEnable() {
    RopeSolver* s = sceneObject().getComponentInParent<RopeSolver>();
    if (!s) {
        log::error(std::string(texts::kNoSolver) + sceneObject().name);
        return;
    }
    solver_ = s;
    s->addRope(*this);
    // Attachments that came onto the object before the rope did.
    for (ParticleAttachment* a : sceneObject().getComponents<ParticleAttachment>())
        if (a->isActiveAndEnabled()) addAttachment(*a);
}

void Rope::onDisable() {
    if (RopeSolver* s = solver_.get()) s->removeRope(*this);
    // With the reference cleared, the destructor does not remove the rope from the solver a second
    // time.
    solver_.reset();
}

} // namespace engine::rope

#include "engine/data/component_fields.h"

namespace engine::rope {
HF_COMPONENT(Rope)
} // namespace engine::rope
