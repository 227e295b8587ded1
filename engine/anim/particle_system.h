#pragma once
// A CPU particle emitter: each cycle of `duration` seconds starts with a burst of `burstCount`
// particles thrown from the object's world position in random directions; particles move in
// world space and die after their lifetime. The renderer draws `particles()`.
//
// play() starts a cycle (nothing when already playing); without `loop` the emission ends after
// one cycle, and the system stops by itself once its last particle has died. stop() ends
// emission and playing at once and lets the live particles run out. Switching the object off
// stops the system and clears its particles; with `playOnAwake` it plays again when switched
// on. Time is game time.
#include <cstdint>
#include <glm/glm.hpp>
#include <random>
#include <vector>

#include "engine/core/component.h"

namespace engine {

struct Particle {
    glm::vec3 position{0.f};
    glm::vec3 velocity{0.f};
    float age = 0;
    float lifetime = 0;
    float size = 0;
    glm::vec4 colour{1.f};
};

class ParticleSystem final : public Behaviour {
public:
    // Shortest cycle: a looping system with a zero duration would otherwise burst without end.
    static constexpr float kMinDuration = 0.05f;
    // Live particles never exceed this; a burst beyond it is cut short.
    static constexpr std::size_t kMaxParticles = 1000;

    float duration = 1.f;
    bool loop = false;
    bool playOnAwake = true;
    int burstCount = 10;
    float startLifetime = 1.f;
    float startSpeed = 5.f;
    float startSize = 1.f;
    glm::vec4 startColour{1.f};

    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    // True while cycles still start bursts (from play() to the end of a non-looping cycle).
    bool isEmitting() const { return emitting_; }
    const std::vector<Particle>& particles() const { return particles_; }

    void onEnable() override;
    void onDisable() override;
    // After the frame hooks and tweens, so bursts start where the object has moved to.
    void onLateFrame() override;

private:
    void burst();
    void simulate(float dt);

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float cycleTime_ = 0;
    // Its own source, so that effects do not shift the game's draws; seeded by the object's
    // slot so that systems made in the same order throw the same particles in every run.
    std::minstd_rand random_{slot() + 1u};
};

} // namespace engine
