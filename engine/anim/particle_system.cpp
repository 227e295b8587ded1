/*
 * Emits bursts of particles in random directions and ages them each late frame. Playing and
 * emitting are separate: a one-shot system stops emitting after one cycle but keeps playing until
 * its last particle dies.
 */
#include "engine/anim/particle_system.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace engine {

void ParticleSystem::play() {
    if (playing_) return;
    playing_ = true;
    emitting_ = true;
    cycleTime_ = 0;
    burst();
}

// Living particles are kept and go on ageing; only onDisable removes them.
void ParticleSystem::stop() {
    playing_ = false;
    emitting_ = false;
}

void ParticleSystem::onEnable() {
    if (playOnAwake) play();
}

void ParticleSystem::onDisable() {
    stop();
    particles_.clear();
}

void ParticleSystem::onLateFrame() {
    const float dt = Time::deltaTime();
    // Runs before any new burst, so particles born this frame start at age 0.
    simulate(dt);
    if (emitting_) {
        cycleTime_ += dt;
        // The lower bound matters to the loop below, which would never end with a zero duration.
        const float cycle = std::max(duration, kMinDuration);
        if (loop) {
            // A long frame may span several cycles; each starts its burst.
            while (cycleTime_ >= cycle) {
                cycleTime_ -= cycle;
                burst();
            }
        } else if (cycleTime_ >= cycle) {
            emitting_ = false;
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::simulate(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::burst() {
    const glm::vec3 origin = transform().position();
    std::uniform_real_distribution<float> unit(-1.f, 1.f);
    std::uniform_real_distribution<float> turn(0.f, glm::two_pi<float>());
    // Clamping before the subtraction keeps the unsigned result from wrapping; a full system emits
    // nothing.
    const std::size_t room = kMaxParticles - std::min(kMaxParticles, particles_.size());
    const std::size_t count = std::min<std::size_t>(std::max(burstCount, 0), room);
    for (std::size_t i = 0; i < count; ++i) {
        // Uniform on the unit sphere: uniform height, uniform angle around it.
        const float z = unit(random_);
        const float angle = turn(random_);
        // Rounding could push the difference just below zero, and the square root would then be
        // NaN.
        const float r = std::sqrt(std::max(0.f, 1.f - z * z));
        const glm::vec3 direction{r * std::cos(angle), r * std::sin(angle), z};
        Particle p;
        p.position = origin;
        p.velocity = direction * startSpeed;
        p.lifetime = startLifetime;
        p.size = startSize;
        p.colour = startColour;
        particles_.push_back(p);
    }
}

} // namespace engine
