/*
 * Checks how a rope blueprint turns a path of control points into evenly spaced particles and
 * named groups, and how a rope takes them over. Control points go into the path, flushing its
 * events brings the groups up to date, and generate() lays out the particles or, past the particle
 * limit, none. Later tests hand a blueprint to a rope and read the result back from the rope and
 * its solver. The limit is shared by all ropes, so the test that lowers it must restore it. The
 * last test covers the integer filters that decide which things may collide.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/log.h"
#include "engine/rope/collision_filter.h"
#include "rope_fixture.h"

namespace hf::test {
namespace {

using BlueprintTest = RopeTest;

TEST_F(BlueprintTest, TwoPointPathGivesEvenParticlesAndOneGroupPerPoint) {
    rope::RopeBlueprint b = blueprint({0, 5, 0}, {0, 1, 0});
    b.generate();
    const auto& p = b.particles();
    // Spacing thickness / resolution = 0.1 / 0.5 = 0.2 over 4 units.
    ASSERT_EQ(p.size(), 21u);
    // 4 units at 0.2 make 20 elements, and so 21 particles with one at each end.
    EXPECT_FLOAT_EQ(p.restLength, 0.2f);
    for (std::size_t i = 0; i < p.size(); ++i) {
        EXPECT_NEAR(p.positions[i].y, 5.f - 0.2f * float(i), 1e-4f);
        EXPECT_FLOAT_EQ(p.invMasses[i], 10.f); // mass 0.1
        EXPECT_FLOAT_EQ(p.radii[i], 0.1f);
        EXPECT_EQ(p.filters[i], -0xFFFF);
    }
    ASSERT_EQ(b.groups().size(), 2u);
    EXPECT_EQ(b.groups()[0].name, "start");
    EXPECT_EQ(b.groups()[0].particleIndices, std::vector<int>{0});
    EXPECT_EQ(b.groups()[1].name, "end");
    // The last control point owns the last particle, index 21 - 1.
    EXPECT_EQ(b.groups()[1].particleIndices, std::vector<int>{20});
}

TEST_F(BlueprintTest, ParticleCountFollowsResolutionAndThickness) {
    struct Case {
        float length, resolution, thickness;
        std::size_t particles;
    };
    // The count is length * resolution / thickness, plus one. 4 * 1 / 0.1 gives 41 and 4 * 0.5 /
    // 0.2 gives 11. 3.9 units at spacing 0.2 come to 19.5 elements, which become 20, so 21
    // particles. 0.05 units is less than one spacing but still gets a particle at each end.
    for (const Case& c : {Case{4.f, 0.5f, 0.1f, 21}, Case{4.f, 1.f, 0.1f, 41}, Case{4.f, 0.5f, 0.2f, 11},
                          Case{3.9f, 0.5f, 0.1f, 21}, Case{0.05f, 0.5f, 0.1f, 2}}) {
        rope::RopeBlueprint b;
        b.resolution = c.resolution;
        b.path.insertControlPoint(0, {.position = {0, 0, 0}, .thickness = c.thickness});
        b.path.insertControlPoint(1, {.position = {c.length, 0, 0}, .thickness = c.thickness});
        b.generate();
        EXPECT_EQ(b.particles().size(), c.particles) << c.length << " " << c.resolution << " " << c.thickness;
        // The last particle sits on the path's end even when the length is no multiple of the
        // spacing.
        EXPECT_NEAR(b.particles().positions.back().x, c.length, 1e-5f);
    }
}

TEST_F(BlueprintTest, GroupsAppearOnlyWhenPathEventsAreFlushed) {
    rope::RopeBlueprint b;
    b.path.insertControlPoint(0, {.position = {0, 0, 0}, .name = "a"});
    b.path.insertControlPoint(1, {.position = {2, 0, 0}, .name = "c"});
    // Moves "c" from index 1 to 2. The groups must follow the order along the path, not the order
    // of insertion.
    b.path.insertControlPoint(1, {.position = {1, 0, 0}, .name = "b"}); // inserted between
    EXPECT_TRUE(b.path.hasPendingEvents());
    EXPECT_TRUE(b.groups().empty());
    b.path.flushEvents();
    b.generate();
    ASSERT_EQ(b.groups().size(), 3u);
    EXPECT_EQ(b.groups()[1].name, "b");
    // at() throws if the group is empty, where operator[] would read out of bounds.
    const int middle = b.groups()[1].particleIndices.at(0);
    EXPECT_NEAR(b.particles().positions[std::size_t(middle)].x, 1.f, 1e-4f);
    EXPECT_EQ(b.groups()[2].particleIndices.at(0), int(b.particles().size()) - 1);

    b.path.clear();
    // Clearing queues events too; flushing them is enough to drop the groups, without another
    // generate().
    b.path.flushEvents();
    EXPECT_TRUE(b.groups().empty());
}

TEST_F(BlueprintTest, CurvedPathIsSampledEvenlyAlongItsLength) {
    rope::RopeBlueprint b;
    b.resolution = 1.f;
    // Both tangents point up from their points, so the path rises above the 3-unit line between
    // them.
    b.path.insertControlPoint(0, {.position = {0, 0, 0}, .outTangent = {0, 2, 0}});
    b.path.insertControlPoint(1, {.position = {3, 0, 0}, .inTangent = {0, 2, 0}});
    b.generate();
    const auto& p = b.particles().positions;
    ASSERT_GT(p.size(), 31u); // an arch is longer than its chord
    // Sampling at even steps of the curve's parameter would bunch particles where the curve is
    // slow. The tolerance covers the straight gap being slightly shorter than the arc it spans.
    for (std::size_t i = 1; i < p.size(); ++i) EXPECT_NEAR(glm::length(p[i] - p[i - 1]), b.particles().restLength, 0.01f);
    EXPECT_GT(p[p.size() / 2].y, 1.f);
}

TEST_F(BlueprintTest, APathNeedingMoreParticlesThanTheLimitLaysOutNone) {
    // Kept so that the test can put the limit back at its end.
    const int limit = rope::maxParticlesPerRope();
    EXPECT_EQ(limit, rope::kDefaultMaxParticlesPerRope);
    // Spacing 0.2: 4 units take 21 particles, and 100 more are pooled.
    for (const auto& [end, refused] : {std::pair{4.f, false}, std::pair{1e4f, true}, std::pair{1e6f, true},
                                       std::pair{std::numeric_limits<float>::infinity(), true},
                                       std::pair{std::numeric_limits<float>::quiet_NaN(), true}}) {
        rope::RopeBlueprint b = blueprint({0, 0, 0}, {end, 0, 0});
        // 1e4 units would need about 50000 particles. Infinity and NaN give no usable count at all
        // and must be refused as well.
        b.generate();
        EXPECT_EQ(b.tooLong(), refused) << end;
        EXPECT_EQ(b.particles().size(), refused ? 0u : 21u) << end;
    }
    rope::setMaxParticlesPerRope(121);
    rope::RopeBlueprint fits = blueprint({0, 0, 0}, {4, 0, 0});
    fits.generate();
    EXPECT_FALSE(fits.tooLong()) << "21 laid out and 100 pooled is exactly the limit";
    rope::RopeBlueprint pooled = blueprint({0, 0, 0}, {4, 0, 0});
    // 21 + 101 = 122, one over the limit of 121.
    pooled.pooledParticles = 101;
    pooled.generate();
    EXPECT_TRUE(pooled.tooLong()) << "pooled particles count too";
    rope::RopeBlueprint onePoint;
    onePoint.pooledParticles = 1000000000;
    // A single point has no length to lay out, so the pooled particles alone must cause the
    // refusal.
    onePoint.path.insertControlPoint(0, {.position = {0, 0, 0}});
    onePoint.generate();
    EXPECT_TRUE(onePoint.tooLong());
    // The checks above are EXPECTs, which carry on after a failure, so this line is reached even
    // then and later tests see the usual limit.
    rope::setMaxParticlesPerRope(limit);
}

TEST_F(BlueprintTest, ARopeRefusesATooLongPathWithOneErrorLineAndHasNoParticles) {
    // Must exist before the rope is built, since the error is logged during the build.
    engine::log::Capture capture;
    BuiltRope built = makeRope({0, 0, 0}, {1e6f, 0, 0});
    EXPECT_EQ(built.rope.activeParticleCount(), 0);
    EXPECT_EQ(built.rope.particleCapacity(), 0);
    const auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, engine::log::Level::Error);
    EXPECT_NE(lines[0].text.find("at most 10000"), std::string::npos) << lines[0].text;
    step(3); // an empty rope steps like any other
}

TEST_F(BlueprintTest, RopeKeepsItsOwnCopyOfTheBlueprint) {
    // Held by pointer so that it can be destroyed while the rope lives on.
    auto original = std::make_unique<rope::RopeBlueprint>(blueprint({0, 0, 0}, {4, 0, 0}));
    BuiltRope built = makeRope(*original);
    original->path.clear();
    original->path.insertControlPoint(0, {.position = {9, 9, 9}});
    // The original now describes a single point at (9, 9, 9); a rope still reading it would lose
    // its 21 particles and its second group.
    original->generate();
    original.reset(); // destroyed, as the game's builder does with earlier blueprints
    ASSERT_NE(built.rope.blueprint(), nullptr);
    EXPECT_EQ(built.rope.activeParticleCount(), 21);
    EXPECT_EQ(built.rope.particleCapacity(), 121); // 100 pooled
    EXPECT_EQ(built.rope.blueprint()->groups().size(), 2u);
    EXPECT_NEAR(built.rope.position(20).x, 4.f, 1e-4f);
}

TEST_F(BlueprintTest, RopeElementsJoinNeighbouringParticles) {
    BuiltRope built = makeRope({0, 0, 0}, {4, 0, 0});
    const auto& elements = built.rope.elements();
    ASSERT_EQ(elements.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(elements[std::size_t(i)].first, i);
        EXPECT_EQ(elements[std::size_t(i)].second, i + 1);
        EXPECT_FLOAT_EQ(elements[std::size_t(i)].restLength, 0.2f);
    }
    // One simplex per particle, giving that particle.
    ASSERT_EQ(built.solver.simplexCount(), 21);
    // Only the 21 active particles have simplices, not the 100 pooled ones.
    for (int s = 0; s < 21; ++s) EXPECT_EQ(built.solver.simplices()[std::size_t(s)], s);
}

TEST(CollisionFilter, MaskAndCategoryMustMatchBothWays) {
    namespace f = engine::rope::filter;
    struct Case {
        int a, b;
        bool collide;
    };
    // In category bit 3 and willing to meet everything.
    const int category3 = f::make(1u << 3, f::kEverything);
    // In category bit 0 and willing to meet everything except bit 3.
    const int notCategory3 = f::make(1u, f::kEverything & ~(1u << 3));
    // Each side's mask must include the other's category. notCategory3 refuses category3, and
    // though category3 would accept it, the pair fails in either order. An empty mask meets
    // nothing. notCategory3 and the default are both in bit 0, which both masks include, so they
    // collide.
    for (const Case& c : {Case{-0xFFFF, -0xFFFF, true}, Case{-0xFFFF, category3, true},
                          Case{notCategory3, category3, false}, Case{category3, notCategory3, false},
                          Case{f::make(1u, 0u), -0xFFFF, false}, Case{notCategory3, -0xFFFF, true}})
        EXPECT_EQ(f::collide(c.a, c.b), c.collide) << std::hex << c.a << " " << c.b;
    // As 32 bits, -0xFFFF is 0xFFFF0001: the mask 0xFFFF in the high half and category bit 0 in
    // the low half.
    EXPECT_EQ(f::mask(-0xFFFF), 0xFFFFu);
    EXPECT_EQ(f::categories(-0xFFFF), 1u);
}

} // namespace
} // namespace hf::test
