/*
 * Runs a ParticleSystem through simulated frames and checks when it bursts, how its particles fly
 * and when it counts as playing. The fixture's makeSystem supplies a system with short, round
 * settings; a test may then change its public fields before play(), which fires the first burst at
 * once, before a frame has run. Tests move time on with runFrames and runSeconds, so ages and
 * burst counts can be worked out beforehand. isEmitting() ends with the cycle, while isPlaying()
 * holds on until the last particle has died, unless stop() is called.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/anim/particle_system.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override { world().reset(); }
    // Nothing is left for the world's own teardown at exit.
    void TearDown() override { world().reset(); }

    // Built in a construction scope so that the settings are in place before it wakes.
    ParticleSystem& makeSystem(bool playOnAwake = false) {
        // The scope ends as the function returns, so the component has woken by the time the
        // caller holds it. Fields a test changes afterwards take effect at its play(), not on
        // waking.
        ConstructionScope scope;
        SceneObject& o = world().createObject("effect");
        ParticleSystem& p = o.addComponent<ParticleSystem>();
        p.playOnAwake = playOnAwake;
        p.burstCount = 20;
        p.startSpeed = 4.f;
        p.startLifetime = 0.5f;
        p.startSize = 0.3f;
        p.startColour = {1.f, 0.f, 0.f, 1.f};
        p.duration = 0.2f;
        return p;
    }
};

} // namespace

TEST_F(ParticleSystemTest, BurstLeavesTheEmitterAtStartSpeed) {
    ParticleSystem& p = makeSystem();
    SceneObject& parent = world().createObject("parent");
    parent.transform().setPosition({10.f, 0.f, 0.f});
    p.transform().setParent(&parent.transform(), false);
    p.transform().localPosition = {1.f, 2.f, 3.f};
    const glm::vec3 origin{11.f, 2.f, 3.f};

    EXPECT_FALSE(p.isPlaying());
    p.play();
    ASSERT_TRUE(p.isPlaying());
    ASSERT_EQ(p.particles().size(), 20u);
    for (const Particle& particle : p.particles()) {
        EXPECT_NEAR(glm::distance(particle.position, origin), 0.f, 1e-5f) << "born at the world position";
        EXPECT_EQ(particle.size, 0.3f);
        EXPECT_EQ(particle.colour, glm::vec4(1.f, 0.f, 0.f, 1.f));
    }

    // Six frames of 1/60 s make 0.1 s, so at speed 4 each particle should be 0.4 from the origin.
    // Absolute offsets are summed because particles flying opposite ways would cancel out in a
    // plain sum.
    world().runFrames(6);
    glm::vec3 spread{0.f};
    for (const Particle& particle : p.particles()) {
        EXPECT_NEAR(particle.age, 0.1f, 1e-4f);
        EXPECT_NEAR(glm::distance(particle.position, origin), 4.f * particle.age, 1e-4f);
        spread += glm::abs(particle.position - origin);
    }
    EXPECT_GT(spread.x, 0.f);
    EXPECT_GT(spread.y, 0.f);
    EXPECT_GT(spread.z, 0.f) << "directions cover all three axes";
}

// With a single burst at time 0, stopsAfter is the later of duration and lifetime: 0.5 for 0.2 and
// 0.5, and 0.6 for 0.6 and 0.2.
struct StopCase {
    const char* name;
    float duration;
    float lifetime;
    double stopsAfter; // seconds of game time
};

class ParticleSystemStops : public ParticleSystemTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(ParticleSystemStops, ByItselfWhenEmissionHasEndedAndTheLastParticleDied) {
    const StopCase& c = GetParam();
    ParticleSystem& p = makeSystem();
    p.duration = c.duration;
    p.startLifetime = c.lifetime;
    p.play();
    // Checks 0.05 s, or three frames, on either side of the expected end: at 0.45 s and 0.55 s for
    // the first case.
    world().runSeconds(c.stopsAfter - 0.05);
    EXPECT_TRUE(p.isPlaying());
    world().runSeconds(0.1);
    EXPECT_FALSE(p.isPlaying());
    EXPECT_FALSE(p.isEmitting());
    EXPECT_TRUE(p.particles().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ParticleSystemStops,
                         ::testing::Values(StopCase{"ParticlesOutliveTheCycle", 0.2f, 0.5f, 0.5},
                                           StopCase{"CycleOutlivesTheParticles", 0.6f, 0.2f, 0.6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParticleSystemTest, NonLoopingSystemBurstsOnce) {
    ParticleSystem& p = makeSystem();
    p.startLifetime = 5.f;
    p.play();
    world().runSeconds(1.0);
    EXPECT_FALSE(p.isEmitting());
    EXPECT_TRUE(p.isPlaying()) << "its particles still live";
    EXPECT_EQ(p.particles().size(), 20u);
}

TEST_F(ParticleSystemTest, LoopingSystemBurstsEveryCycleUntilStopped) {
    ParticleSystem& p = makeSystem();
    p.loop = true;
    p.duration = 0.25f;
    p.burstCount = 5;
    p.startLifetime = 10.f;
    p.play();
    // 1.1 s lies well between the bursts due at 1.0 and 1.25, so frame rounding cannot change the
    // count, and the 10 s lifetime keeps every particle in it.
    world().runSeconds(1.1);
    EXPECT_EQ(p.particles().size(), 25u) << "bursts at 0, 0.25, 0.5, 0.75 and 1.0 s";
    EXPECT_TRUE(p.isPlaying());

    // A stopped system is no longer playing even with live particles, unlike one whose cycle ran
    // out. The next 0.5 s passes 1.25 and 1.5 s, where a loop still running would have burst
    // again.
    p.stop();
    EXPECT_FALSE(p.isPlaying());
    const glm::vec3 before = p.particles().front().position;
    world().runSeconds(0.5);
    EXPECT_EQ(p.particles().size(), 25u) << "no more bursts; live particles run out";
    EXPECT_NE(p.particles().front().position, before) << "and keep moving";
}

TEST_F(ParticleSystemTest, PlayWhilePlayingAddsNoBurst) {
    ParticleSystem& p = makeSystem();
    p.play();
    p.play();
    EXPECT_EQ(p.particles().size(), 20u);
    p.stop();
    p.play();
    EXPECT_EQ(p.particles().size(), 40u) << "a stopped system starts a new cycle";
}

TEST_F(ParticleSystemTest, LoopWithZeroDurationStillAdvances) {
    ParticleSystem& p = makeSystem();
    p.loop = true;
    p.duration = 0.f;
    p.burstCount = 1;
    p.startLifetime = 100.f;
    p.play();
    world().runSeconds(1.0);
    // A zero duration is expected to act as kMinDuration. The added 1 is the burst at time 0: a
    // minimum of 0.25 s would give 4 + 1 = 5. The tolerance of one burst allows for the truncated
    // division and for frame rounding.
    const auto expected = std::size_t(1.0 / ParticleSystem::kMinDuration) + 1;
    EXPECT_NEAR(double(p.particles().size()), double(expected), 1.0);
}

TEST_F(ParticleSystemTest, LiveParticlesAreCapped) {
    ParticleSystem& p = makeSystem();
    p.burstCount = 5000;
    p.play();
    EXPECT_EQ(p.particles().size(), ParticleSystem::kMaxParticles);
}

TEST_F(ParticleSystemTest, PlayOnAwakeFollowsTheObjectsActiveState) {
    ParticleSystem& p = makeSystem(true);
    EXPECT_TRUE(p.isPlaying()) << "woke playing";
    world().runFrames(2);

    p.sceneObject().setActive(false);
    EXPECT_FALSE(p.isPlaying());
    EXPECT_TRUE(p.particles().empty()) << "switching off clears the particles";

    // Switching on starts afresh, as waking did: 20 particles, not 40.
    p.sceneObject().setActive(true);
    EXPECT_TRUE(p.isPlaying());
    EXPECT_EQ(p.particles().size(), 20u);
}

TEST_F(ParticleSystemTest, WithoutPlayOnAwakeItWaitsForPlay) {
    ParticleSystem& p = makeSystem(false);
    world().runFrames(3);
    EXPECT_FALSE(p.isPlaying());
    EXPECT_TRUE(p.particles().empty());
}
