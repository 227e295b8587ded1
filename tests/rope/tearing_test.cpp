/*
 * Checks how a rope is parted at an element and what happens to the pieces. tear() gives the
 * element a new end particle from the pool at once, but the constraints keep the old link until
 * rebuildConstraintsFromElements() runs, so the tests call the two in that order. They look at
 * both the element data and the simulated motion.
 */
#include <gtest/gtest.h>

#include "rope_fixture.h"

namespace hf::test {
namespace {

using TearingTest = RopeTest;

TEST_F(TearingTest, TearPartsTheRopeAndTheBodyFallsUnderGravity) {
    engine::Rigidbody& body = linkedBody("Body", {0, 6, 0}, 1.f);
    BuiltRope built = hangBody(body, {0, 10, 0});
    seconds(1.f);
    ASSERT_NEAR(body.transform().position().y, 6.f, 0.05f);

    ASSERT_TRUE(built.rope.tear(10));
    built.rope.rebuildConstraintsFromElements();
    const float before = body.transform().position().y;
    seconds(0.5f);
    const float drop = before - body.transform().position().y;
    // Free fall for 0.5 s covers half of 9.81 * 0.25, about 1.23 units.
    EXPECT_NEAR(drop, 0.5f * 9.81f * 0.25f, 0.2f);
    // The upper part still hangs from the hook; the lower part went with the body.
    EXPECT_LT(glm::distance(built.rope.position(0), glm::vec3(0, 10, 0)), 1e-4f);
    EXPECT_LT(glm::distance(built.rope.position(20), body.transform().position()), 0.01f);
    // Neighbours rest 0.2 apart, so a gap above 0.5 shows that the link is gone.
    EXPECT_GT(glm::distance(built.rope.position(10), built.rope.position(11)), 0.5f);
}

TEST_F(TearingTest, TearUsesAPooledParticleForTheNewEnd) {
    BuiltRope built = makeRope({0, 0, 0}, {4, 0, 0});
    ASSERT_EQ(built.rope.activeParticleCount(), 21);
    ASSERT_TRUE(built.rope.tear(7));
    EXPECT_EQ(built.rope.activeParticleCount(), 22);
    const rope::Element& e = built.rope.elements()[7];
    EXPECT_EQ(e.first, 7);
    // Particles 0 to 20 were in use, so the new end is 21; element 7 now ends there while element
    // 8 still starts at 8.
    EXPECT_EQ(e.second, 21);
    EXPECT_EQ(built.rope.elements()[8].first, 8);
    EXPECT_EQ(built.rope.position(21), built.rope.position(8));
    // The new end and the particle it split from share its mass.
    EXPECT_FLOAT_EQ(built.rope.invMass(21), 20.f);
    EXPECT_FLOAT_EQ(built.rope.invMass(8), 20.f);
    // The new particle is a simplex of its own.
    ASSERT_EQ(built.solver.simplexCount(), 22);
    EXPECT_EQ(built.solver.simplices()[21], built.rope.solverIndex(21));

    built.rope.rebuildConstraintsFromElements();
    const auto pieces = built.rope.pieces();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].front(), 0);
    EXPECT_EQ(pieces[0].back(), 21);
    EXPECT_EQ(pieces[1].front(), 8);
    EXPECT_EQ(pieces[1].back(), 20);
}

TEST_F(TearingTest, TearIsRefusedWhereItCannotPartTheRope) {
    // The pool holds a single particle, so only the first tear can succeed.
    BuiltRope built = makeRope(blueprint({0, 0, 0}, {4, 0, 0}, rope::filter::kDefault, 0.5f, 1));
    EXPECT_FALSE(built.rope.tear(-1));
    EXPECT_FALSE(built.rope.tear(20)); // 20 elements: 0..19
    ASSERT_TRUE(built.rope.tear(3));
    EXPECT_FALSE(built.rope.tear(3)); // already parted there
    EXPECT_FALSE(built.rope.tear(4)); // the only pooled particle is used
    EXPECT_EQ(built.rope.activeParticleCount(), 22);
}

TEST_F(TearingTest, UntornRopeKeepsItsLengthWhileATornOneComesApart) {
    BuiltRope built = makeRope({0, 10, 0}, {0, 6, 0});
    engine::SceneObject& hook = anchor("Hook", {0, 10, 0});
    attach(built.rope, hook.transform(), 0, rope::AttachmentKind::Static);
    built.rope.tear(15);
    seconds(0.2f); // constraints not rebuilt yet: the old element still holds
    // The limit is just above the rest length of 0.2.
    EXPECT_LT(glm::distance(built.rope.position(15), built.rope.position(16)), 0.25f);
    built.rope.rebuildConstraintsFromElements();
    seconds(0.5f);
    EXPECT_GT(glm::distance(built.rope.position(15), built.rope.position(16)), 1.f);
    // Fifteen elements of 0.2 make 3 units, with 0.1 percent allowed for stretch.
    EXPECT_LE(glm::distance(built.rope.position(0), built.rope.position(15)), 3.f * 1.001f);
}

} // namespace
} // namespace hf::test
