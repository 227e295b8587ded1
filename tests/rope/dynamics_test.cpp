#include <gtest/gtest.h>

#include <algorithm>

#include "rope_fixture.h"

namespace hf::test {
namespace {

using DynamicsTest = RopeTest;

// Hanging bodies of the masses and rope lengths the game uses settle and stay on the rope.
struct HangCase {
    float mass;
    float length; // 20 to 60 particles at the game's spacing of 0.2
};

class HangingBody : public RopeTest, public ::testing::WithParamInterface<HangCase> {};

TEST_P(HangingBody, HangsStillWithinAFewSecondsAndStaysAttached) {
    const HangCase c = GetParam();
    const glm::vec3 top{0, 10, 0};
    engine::Rigidbody& body = linkedBody("Body", top - glm::vec3(0, c.length, 0), c.mass);
    BuiltRope built = hangBody(body, top);
    const int end = lastParticle(built.rope);

    seconds(4.f);
    EXPECT_LT(glm::length(body.velocity()), 0.02f);
    const glm::vec3 p = body.transform().position();
    EXPECT_NEAR(p.x, 0.f, 0.01f);
    // Hanging straight down at the rope's length: loaded, but not stretched.
    EXPECT_LE(top.y - p.y, c.length * 1.001f);
    EXPECT_GT(top.y - p.y, c.length * 0.98f);
    EXPECT_LT(glm::distance(built.rope.position(end), p), 0.01f);
    EXPECT_LT(glm::distance(built.rope.position(0), top), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(MassesAndLengths, HangingBody,
                         ::testing::Values(HangCase{1.f, 3.8f}, HangCase{1.f, 11.8f}, HangCase{5.f, 3.8f},
                                           HangCase{5.f, 11.8f}, HangCase{2.5f, 8.f}));

// Rope length over its rest length, summed over its elements.
float stretchOf(const rope::Rope& r) {
    float length = 0, rest = 0;
    for (const auto& e : r.elements()) {
        length += glm::distance(r.position(e.first), r.position(e.second));
        rest += e.restLength;
    }
    return length / rest;
}

// A body hangs from a body that hangs from a hook: the lower rope has no fixed particle, only
// bodies at both ends, and must hold its length as well as a rope from a hook does.
struct BodyToBodyCase {
    const char* name;
    glm::vec3 lowerStart; // where the lower body starts (the upper one hangs at (0, 6))
    float bound;          // the most the lower rope may stretch
};

class BodyToBody : public RopeTest, public ::testing::WithParamInterface<BodyToBodyCase> {};

TEST_P(BodyToBody, RopeHeldOnlyByBodiesKeepsItsLength) {
    const BodyToBodyCase c = GetParam();
    engine::Rigidbody& upper = linkedBody("Upper", {0, 6, 0}, 2.f);
    hangBody(upper, {0, 10, 0}, "Top");
    engine::Rigidbody& lower = linkedBody("Lower", c.lowerStart, 1.f);
    BuiltRope built = makeRope(upper.transform().position(), lower.transform().position(), "Between");
    attach(built.rope, upper.transform(), 0, rope::AttachmentKind::Dynamic);
    attach(built.rope, lower.transform(), 1, rope::AttachmentKind::Dynamic);
    float worst = 0;
    for (int i = 0; i < 250; ++i) {
        step();
        worst = std::max(worst, stretchOf(built.rope));
    }
    EXPECT_LE(worst, 1.f + c.bound) << c.name;
}

INSTANTIATE_TEST_SUITE_P(AtRestAndSwinging, BodyToBody,
                         ::testing::Values(BodyToBodyCase{"hanging", {0, 2, 0}, 0.01f},
                                           BodyToBodyCase{"swinging from level", {4, 6, 0}, 0.03f}),
                         [](const auto& info) { return info.index == 0 ? "Hanging" : "Swinging"; });

TEST_F(DynamicsTest, SwingingBodyNeverStretchesTheRopeNorExplodes) {
    const glm::vec3 top{0, 10, 0};
    engine::Rigidbody& body = linkedBody("Body", {6, 10, 0}, 5.f); // starts level with the hook
    BuiltRope built = hangBody(body, top);
    float longest = 0, fastest = 0, lowest = 10;
    for (int i = 0; i < 500; ++i) {
        step();
        lowest = std::min(lowest, body.transform().position().y);
        longest = std::max(longest, glm::distance(body.transform().position(), top));
        for (int k = 0; k < built.rope.activeParticleCount(); ++k)
            fastest = std::max(fastest, glm::length(built.rope.velocity(k)));
    }
    EXPECT_LE(longest, 6.f * 1.01f);
    EXPECT_LT(fastest, 20.f); // a 6-unit fall gives about 11 units per second
    EXPECT_LT(lowest, 4.2f); // it swung through the bottom
}

TEST_F(DynamicsTest, LongRopeFallingFromLevelWhipsWithoutStretching) {
    // Held at one end and let fall from level, a long rope's free end whips through the bottom
    // of the swing many times faster than the rope near the hook.
    engine::SceneObject& hook = anchor("Hook", {0, 10, 0});
    BuiltRope built = makeRope(blueprint({0, 10, 0}, {8, 10, 0}, rope::filter::kDefault, 0.5f));
    ASSERT_GE(built.rope.activeParticleCount(), 40);
    built.solver.damping = 0.f; // nothing to take the whip's speed away
    attach(built.rope, hook.transform(), 0, rope::AttachmentKind::Static);
    float worst = 0, fastest = 0;
    for (int i = 0; i < 150; ++i) {
        step();
        worst = std::max(worst, worstElementStretch(built.rope));
        fastest = std::max(fastest, glm::length(built.rope.velocity(lastParticle(built.rope))));
    }
    EXPECT_GT(fastest, 15.f); // it did whip
    EXPECT_LE(worst, 0.03f);
}

TEST_F(DynamicsTest, HeavyBodySwingingOnALongRopeKeepsEveryElementAndStaysOnTheRopeEnd) {
    // Fifty times the mass of the rope's particles together, swinging from level on 40 elements.
    const glm::vec3 top{0, 10, 0};
    engine::Rigidbody& body = linkedBody("Body", {8, 10, 0}, 200.f);
    BuiltRope built = hangBody(body, top);
    const int end = lastParticle(built.rope);
    float worst = 0, gap = 0, lowest = top.y;
    for (int i = 0; i < 200; ++i) {
        step();
        worst = std::max(worst, worstElementStretch(built.rope));
        gap = std::max(gap, glm::distance(built.rope.position(end), body.transform().position()));
        lowest = std::min(lowest, body.transform().position().y);
    }
    EXPECT_LT(lowest, 2.5f); // it swung through the bottom
    EXPECT_LE(worst, 0.03f);
    EXPECT_LT(gap, 0.01f);
}

TEST_F(DynamicsTest, TwoRopesHoldABodyBetweenThem) {
    engine::Rigidbody& body = linkedBody("Body", {0, 6, 0}, 2.f);
    const glm::vec3 left{-3, 10, 0}, right{3, 10, 0};
    hangBody(body, left, "Left");
    hangBody(body, right, "Right");
    seconds(4.f);
    const glm::vec3 p = body.transform().position();
    EXPECT_LT(glm::length(body.velocity()), 0.02f);
    EXPECT_NEAR(p.x, 0.f, 0.01f);
    EXPECT_NEAR(p.y, 6.f, 0.1f); // both ropes taut at their length of 5
    EXPECT_LE(glm::distance(p, left), 5.f * 1.002f);
    EXPECT_LE(glm::distance(p, right), 5.f * 1.002f);
}

TEST_F(DynamicsTest, RopePullsTheBodyTowardsItsHook) {
    // Rope taut at 45 degrees: a free body would fall straight down; held, it swings inwards.
    engine::Rigidbody& body = linkedBody("Body", {3, 7, 0}, 1.f);
    const glm::vec3 top{0, 10, 0};
    BuiltRope built = hangBody(body, top);
    const float length = glm::distance(top, glm::vec3(3, 7, 0));
    seconds(0.3f);
    const glm::vec3 p = body.transform().position();
    EXPECT_LT(p.x, 2.8f);
    EXPECT_LT(body.velocity().x, -1.f);
    EXPECT_LE(glm::distance(p, top), length * 1.001f);
    EXPECT_LT(glm::distance(built.rope.position(lastParticle(built.rope)), p), 0.01f);
}

TEST_F(DynamicsTest, SwitchedOffLinkLeavesTheBodyToGravityWhileTheRopeEndFollows) {
    engine::Rigidbody& body = linkedBody("Body", {0, 6, 0}, 1.f);
    BuiltRope built = hangBody(body, {0, 10, 0});
    seconds(1.f);
    body.sceneObject().getComponent<rope::RigidbodyLink>()->setEnabled(false);
    const float before = body.transform().position().y;
    seconds(0.5f);
    const float drop = before - body.transform().position().y;
    EXPECT_NEAR(drop, 0.5f * 9.81f * 0.25f, 0.15f); // free fall
    EXPECT_LT(glm::distance(built.rope.position(lastParticle(built.rope)), body.transform().position()), 1e-3f);
}

TEST_F(DynamicsTest, DynamicAttachmentToAKinematicBodyFollowsIt) {
    engine::Rigidbody& body = linkedBody("Hero", {0, 6, 0}, 1.f);
    body.isKinematic = true;
    BuiltRope built = hangBody(body, {0, 10, 0});
    step(5);
    body.transform().setPosition({0.5f, 6.f, 0.f});
    step(3);
    EXPECT_NEAR(body.transform().position().x, 0.5f, 1e-5f); // not pulled back
    EXPECT_LT(glm::distance(built.rope.position(lastParticle(built.rope)), glm::vec3(0.5f, 6.f, 0.f)), 1e-4f);
}

TEST_F(DynamicsTest, DynamicAttachmentWithoutALinkOnlyFollowsItsTarget) {
    engine::Rigidbody& body = linkedBody("Crate", {0, 6, 0}, 1.f);
    body.sceneObject().destroyComponentImmediate(*body.sceneObject().getComponent<rope::RigidbodyLink>());
    BuiltRope built = hangBody(body, {0, 10, 0});
    seconds(0.5f);
    EXPECT_NEAR(body.transform().position().y, 6.f - 0.5f * 9.81f * 0.25f, 0.1f); // not held
    EXPECT_LT(glm::distance(built.rope.position(lastParticle(built.rope)), body.transform().position()), 1e-3f);
}

TEST_F(DynamicsTest, StaticAttachmentFollowsItsMovingTarget) {
    engine::SceneObject& hook = anchor("Hook", {0, 10, 0});
    BuiltRope built = makeRope({0, 10, 0}, {0, 8, 0});
    attach(built.rope, hook.transform(), 0, rope::AttachmentKind::Static);
    step(); // binds where the particle is now
    for (int i = 1; i <= 50; ++i) {
        hook.transform().setPosition({0.02f * float(i), 10.f, 0.f});
        step();
    }
    EXPECT_LT(glm::distance(built.rope.position(0), glm::vec3(1.f, 10.f, 0.f)), 1e-4f);
    // The free end hangs below, never farther than the rope's length.
    EXPECT_LE(glm::distance(built.rope.position(10), built.rope.position(0)), 2.f * 1.001f);
}

TEST_F(DynamicsTest, DisabledAttachmentFreesItsParticles) {
    engine::SceneObject& hook = anchor("Hook", {0, 10, 0});
    BuiltRope built = makeRope({0, 10, 0}, {2, 10, 0});
    auto& a = attach(built.rope, hook.transform(), 0, rope::AttachmentKind::Static);
    seconds(1.f);
    EXPECT_LT(glm::distance(built.rope.position(0), glm::vec3(0, 10, 0)), 1e-4f);
    a.setEnabled(false);
    seconds(0.5f);
    EXPECT_LT(built.rope.position(0).y, 9.f); // the whole rope falls
}

TEST_F(DynamicsTest, UnattachedRopeFallsFreelyUnderTheSolversGravity) {
    BuiltRope built = makeRope({0, 10, 0}, {2, 10, 0});
    seconds(0.5f); // damping slows motion relative to what holds a rope: nothing does here
    EXPECT_NEAR(built.rope.position(5).y, 10.f - 0.5f * 9.81f * 0.25f, 0.05f);
    EXPECT_NEAR(glm::distance(built.rope.position(0), built.rope.position(10)), 2.f, 0.01f);
}

} // namespace
} // namespace hf::test
