#pragma once
// A rope blueprint: the recipe a rope is set up from. Particles are laid evenly along the path,
// `thickness / resolution` apart (thickness averaged over the control points), so a higher
// resolution gives more particles. Each particle takes mass, thickness (its radius), collision
// filter and colour from the path where it lies. `pooledParticles` spare particles are kept
// inactive for tearing.
//
// Positions are world coordinates: a rope simulates in world space.
// A rope takes its own copy of a blueprint, so the original may be changed or destroyed after.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/object.h"
#include "engine/rope/rope_path.h"

namespace engine::rope {

// The most particles one rope may have, pooled ones included. A longer path is refused:
// generate() lays out no particle and tooLong() is true, so a control point moved far away
// cannot slow every frame down or run the memory out. The shipped ropes have about a hundred.
inline constexpr int kDefaultMaxParticlesPerRope = 10000;
void setMaxParticlesPerRope(int count);
int maxParticlesPerRope();

// What generate() makes: the rope's particles in order along the path.
struct GeneratedParticles {
    std::vector<glm::vec3> positions;
    std::vector<float> invMasses; // 0 for a massless (fixed) particle
    std::vector<float> radii;
    std::vector<int> filters;
    std::vector<glm::vec4> colors;
    float restLength = 0; // between neighbours

    std::size_t size() const { return positions.size(); }
    void reserve(std::size_t count) {
        positions.reserve(count);
        invMasses.reserve(count);
        radii.reserve(count);
        filters.reserve(count);
        colors.reserve(count);
    }
};

class RopeBlueprint final : public Object {
public:
    float resolution = 1.f;
    int pooledParticles = 100;
    RopePath path;

    RopeBlueprint() = default;
    RopeBlueprint(const RopeBlueprint& other); // a new object with the same contents
    RopeBlueprint& operator=(const RopeBlueprint&) = delete;

    // Lays out the particles along the path and fills in the groups' particle indices (each
    // group gets the particle nearest its control point).
    void generate();
    bool generated() const { return generated_; }
    // The last generate() refused the path: it needs more than maxParticlesPerRope() particles
    // (or its length is not a finite number). wantedParticles() says how many it asked for.
    bool tooLong() const { return tooLong_; }
    double wantedParticles() const { return wantedParticles_; }
    const GeneratedParticles& particles() const { return particles_; }
    const std::vector<ParticleGroup>& groups() const { return path.groups(); }
    float length() const { return length_; }

private:
    GeneratedParticles particles_;
    float length_ = 0;
    bool generated_ = false;
    bool tooLong_ = false;
    double wantedParticles_ = 0;
};

} // namespace engine::rope
