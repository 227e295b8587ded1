// Rope builders: one rope per anchor on the first frame, each with its own solver under the
// builder's grandparent, a two-point blueprint, two attachments, and the wiring to the cutting
// handler, the hero and an axle; and the slide along a beam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "game/level/axle.h"
#include "tests/game/level/rope_fixture.h"
#include "tests/support/vector_expect.h"

namespace leveltest {
namespace {

using engine::rope::AttachmentKind;

using RopeBuilderTest = RopeTest;

// The beam is handled apart from the ropes, so an empty anchor list must not skip it. With no rope
// built, the solver and actor links stay empty too.
TEST_F(RopeBuilderTest, AnEmptyBuilderBuildsNothingButStillSetsItsBeam) {
    game::CUUU& builder = makeBuilder({0, 6, 0});
    SceneObject& beam = engine::world().createObject("Beam", &level->transform());
    builder.DongWood = &beam;
    steps(3);
    EXPECT_FALSE(beam.activeSelf()); // not sliding: the beam is hidden
    EXPECT_TRUE(builtRopes().empty());
    EXPECT_TRUE(builder.nowPos.empty());
    EXPECT_TRUE(builder.blueprint.empty());
    EXPECT_FALSE(builder.ropeSolver);
    EXPECT_FALSE(builder.ropeActor);
}

TEST_F(RopeBuilderTest, ARopeRunsFromTheBuilderToTheAnchorsEndPointWithTheConfiguredSettings) {
    game::CUUU& builder = makeBuilder({1, 6, 0});
    SceneObject& weight = makeWeight({1, 2, 0});
    builder.allPos = {&weight};
    // One step is enough, since the ropes are built in the builder's first frame. The tests below
    // rely on this as well.
    steps(1);

    const auto ropes = builtRopes();
    ASSERT_EQ(ropes.size(), 1u);
    const BuiltRope& built = ropes[0];
    ASSERT_TRUE(built.rope && built.handler);
    // The solver is a copy of the template under the builder's grandparent.
    EXPECT_EQ(built.solver->transform().parent(), &level->transform());
    EXPECT_EQ(builder.ropeSolver.get(), built.solver);
    // The builder's own links point at the rope just built; with several anchors they end up at
    // the last one.
    EXPECT_EQ(builder.ropeActor.get(), built.rope);

    const engine::rope::RopeBlueprint* own = built.rope->blueprint();
    ASSERT_TRUE(own);
    EXPECT_FLOAT_EQ(own->resolution, 0.5f);
    EXPECT_EQ(own->pooledParticles, 100);
    const auto& points = own->path.controlPoints();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_VEC3_NEAR(points[0].position, glm::vec3(1, 6, 0), 1e-5f);
    // The path ends at the weight's end point, half a unit above its centre at y = 2, and not at
    // the centre.
    EXPECT_VEC3_NEAR(points[1].position, glm::vec3(1, 2.5f, 0), 1e-5f);
    EXPECT_EQ(points[0].name, game::texts::kRopeStartControlName);
    EXPECT_EQ(points[1].name, game::texts::kRopeEndControlName);
    // Both control points share their settings and differ in position and name alone. Zero
    // tangents leave the path straight between them.
    for (const auto& point : points) {
        EXPECT_EQ(point.filter, -0xFFFF);
        EXPECT_FLOAT_EQ(point.mass, 0.1f);
        EXPECT_FLOAT_EQ(point.rotationalMass, 0.1f);
        EXPECT_FLOAT_EQ(point.thickness, 0.1f);
        EXPECT_EQ(point.normal, glm::vec3(0, 1, 0));
        EXPECT_EQ(point.inTangent, glm::vec3(0.f));
        EXPECT_EQ(point.outTangent, glm::vec3(0.f));
        EXPECT_EQ(point.color, glm::vec4(1.f));
    }
    // One particle group for each control point. The attachments checked below take their
    // particles from these groups, the first for the start and the second for the end.
    ASSERT_EQ(own->groups().size(), 2u);
    EXPECT_GT(built.rope->activeParticleCount(), 10);

    // The start follows the builder; the far end pulls the weight and is the handler's.
    ASSERT_EQ(built.attachments.size(), 2u);
    EXPECT_EQ(built.attachments[0]->target.get(), &builder.transform());
    // Static holds the rope's start to the builder without the rope pulling back; Dynamic at the
    // far end lets the rope's force act on the weight.
    EXPECT_EQ(built.attachments[0]->kind, AttachmentKind::Static);
    EXPECT_EQ(built.attachments[0]->particleGroup.particleIndices, own->groups()[0].particleIndices);
    EXPECT_EQ(built.attachments[1]->target.get(), &weight.transform());
    EXPECT_EQ(built.attachments[1]->kind, AttachmentKind::Dynamic);
    EXPECT_EQ(built.attachments[1]->particleGroup.particleIndices, own->groups()[1].particleIndices);
    // The handler must hold the far attachment and not the first one, since that is the end that
    // carries the weight.
    EXPECT_EQ(built.handler->Tar2.get(), built.attachments[1]);

    const auto* look = built.rope->sceneObject().getComponent<engine::MeshRenderer>();
    EXPECT_EQ(look->material, manager->ropeMeterial[1]); // the selected rope material (mer = 1)
    const engine::rope::ExtrudedRopeRenderer* tube = builder.ropeRenderer.get();
    ASSERT_TRUE(tube);
    EXPECT_EQ(tube->uvScale, glm::vec2(1, 1));
    EXPECT_FALSE(tube->normalizeV);
    EXPECT_FLOAT_EQ(tube->uvAnchor, 1.f);
    EXPECT_FLOAT_EQ(tube->thicknessScale, 15.f);
    ASSERT_TRUE(builder.ropeCursor);
    EXPECT_FLOAT_EQ(builder.ropeCursor->cursorMu, 0.f);
    EXPECT_TRUE(builder.ropeCursor->direction);

    // The weight hangs on the rope instead of falling.
    seconds(3);
    // Under earthlike gravity a free body would drop more than 40 units in 3 s, so staying within
    // 0.6 of its start means the rope carries it. The margin leaves room for stretch and swing.
    EXPECT_NEAR(weight.transform().position().y, 2.f, 0.6f);
}

TEST_F(RopeBuilderTest, AnAnchorIsReplacedByTheObjectBelowItThatTheRopePulls) {
    game::CUUU& builder = makeBuilder({0, 6, 0});
    SceneObject& holder = engine::world().createObject("Holder", &level->transform());
    holder.transform().setPosition({0, 2, 0});
    Transform& end = addRopePoint(holder, {0, 1, 0});
    SceneObject& body = makeWeight({0, 2, 0}, "Body");
    // Keeps its world position while changing parent, so the body stays at the holder's place.
    body.transform().setParent(&holder.transform(), true);
    builder.allPos = {&holder};
    steps(1);

    ASSERT_EQ(builder.allPos.size(), 1u);
    // The builder rewrites its own list: the entry that named the holder now names the body below
    // it. Code that reads allPos after the first frame sees the pulled object.
    EXPECT_EQ(builder.allPos[0].get(), &body);
    ASSERT_EQ(builder.nowPos.size(), 1u);
    EXPECT_EQ(builder.nowPos[0].get(), &end); // the end point of the anchor as the scene gave it
    const auto ropes = builtRopes();
    ASSERT_EQ(ropes.size(), 1u);
    EXPECT_EQ(ropes[0].attachments[1]->target.get(), &body.transform());
    // The holder is at y = 2 and its end point 1 above it, so the rope ends at y = 3 even though
    // it pulls another object.
    EXPECT_VEC3_NEAR(ropes[0].rope->blueprint()->path.controlPoints()[1].position, glm::vec3(0, 3, 0), 1e-5f);
}

TEST_F(RopeBuilderTest, AnAnchorUnderAnAxleStaysItselfAndHoldsTheAxleStill) {
    game::CUUU& builder = makeBuilder({0, 6, 0});
    SceneObject& axleObject = engine::world().createObject("Axle", &level->transform());
    axleObject.transform().setPosition({0, 2, 0});
    auto& axle = axleObject.addComponent<game::zhuanzhou>();
    SceneObject& arm = engine::world().createObject("Arm", &axleObject.transform());
    SceneObject& anchor = engine::world().createObject("Seat", &arm.transform());
    addRopePoint(anchor, {0, 0.5f, 0});
    // The hero below it would be taken for the pulled object of a free anchor; under an axle
    // the anchor stays itself.
    Hero hero = makeHero({0, 2, 0});
    // Puts the hero where the search for a pulled object would find him, so the axle above is what
    // must make the difference.
    hero.transform().setParent(&anchor.transform(), true);
    builder.allPos = {&anchor};
    steps(1);

    EXPECT_EQ(builder.allPos[0].get(), &anchor);
    // Building the rope clears the axle's spin flag, so the axle stands still until a cut sets it
    // again.
    EXPECT_FALSE(axle.isZhuan);
    const auto ropes = builtRopes();
    ASSERT_EQ(ropes.size(), 1u);
    EXPECT_EQ(ropes[0].attachments[1]->target.get(), &anchor.transform());
    // The rope is fastened to the seat and not to the hero, so it does not count as one of the
    // ropes that hold him.
    EXPECT_EQ(hero.player->RopeHoldCount, 0);
    const glm::quat still = axleObject.transform().rotation();
    steps(10);
    // Compared exactly: a spinning axle would have changed its rotation within these ten steps.
    EXPECT_EQ(axleObject.transform().rotation(), still);
}

TEST_F(RopeBuilderTest, ThreeAnchorsGiveThreeWorkingRopesAndOnlyTheLastBlueprintLives) {
    game::CUUU& builder = makeBuilder({0, 6, 0});
    SceneObject& a = makeWeight({-2, 2, 0}, "A");
    SceneObject& b = makeWeight({0, 2, 0}, "B");
    SceneObject& c = makeWeight({2, 2, 0}, "C");
    builder.allPos = {&a, &b, &c};
    steps(1);

    // There is a slot for each anchor, but the first two are empty again once the next rope has
    // been built. The ropes go on working because each one holds its own copy of the blueprint.
    ASSERT_EQ(builder.blueprint.size(), 3u);
    EXPECT_FALSE(builder.blueprint[0]);
    EXPECT_FALSE(builder.blueprint[1]);
    ASSERT_TRUE(builder.blueprint[2]);
    EXPECT_EQ(builder.nowPos.size(), 3u);
    const auto ropes = builtRopes();
    ASSERT_EQ(ropes.size(), 3u);
    EXPECT_EQ(builder.ropeActor.get(), ropes[2].rope);
    // Each rope kept its own copy: its far end is its own anchor's end point.
    const SceneObject* anchors[] = {&a, &b, &c};
    // The anchors stand at x = -2, 0 and 2, which is -2 + 2i. A blueprint shared between the ropes
    // would give all three the same end point.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(ropes[i].attachments[1]->target.get(), &anchors[i]->transform());
        EXPECT_VEC3_NEAR(ropes[i].rope->blueprint()->path.controlPoints()[1].position,
                         glm::vec3(-2.f + 2.f * float(i), 2.5f, 0), 1e-5f);
    }
    seconds(3);
    // They start at y = 2, and an anchor without a working rope would be far below 1 after 3 s.
    for (const SceneObject* anchor : anchors) EXPECT_GT(anchor->transform().position().y, 1.f) << anchor->name;
}

// The same two ropes reached in two ways, so the hero's count must go up per rope and not per
// builder.
struct TwoRopesCase {
    const char* name;
    bool twoBuilders;
};

class HeroOnTwoRopesTest : public RopeTest, public testing::WithParamInterface<TwoRopesCase> {};

TEST_P(HeroOnTwoRopesTest, TheHeroCountsBothRopesAndKeepsBothFarEnds) {
    Hero hero = makeHero({0, 3, 0});
    addRopePoint(*hero.object, {0, 0.5f, 0});
    game::CUUU& left = makeBuilder({-2, 7, 0}, "Left");
    if (GetParam().twoBuilders) {
        game::CUUU& right = makeBuilder({2, 7, 0}, "Right");
        left.allPos = {hero.object};
        right.allPos = {hero.object};
    } else {
        // The same object listed twice is not merged: each entry gets a rope of its own.
        left.allPos = {hero.object, hero.object};
    }
    steps(1);

    EXPECT_EQ(hero.player->RopeHoldCount, 2);
    const auto ropes = builtRopes();
    ASSERT_EQ(ropes.size(), 2u);
    // The list of far ends has to match the count, one entry for each rope and in the order the
    // ropes were built.
    ASSERT_EQ(hero.player->allAttment.size(), 2u);
    EXPECT_EQ(hero.player->allAttment[0].get(), ropes[0].attachments[1]);
    EXPECT_EQ(hero.player->allAttment[1].get(), ropes[1].attachments[1]);
}

INSTANTIATE_TEST_SUITE_P(Ropes, HeroOnTwoRopesTest,
                         testing::Values(TwoRopesCase{"TwoBuilders", true}, TwoRopesCase{"OneBuilderTwoAnchors", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The builder's object name is the input here; start and kind are what the builder derives from
// it.
struct StartCase {
    std::string name;
    glm::vec3 start;
    AttachmentKind kind;
};

class RopeStartTest : public RopeTest, public testing::WithParamInterface<StartCase> {};

TEST_P(RopeStartTest, AReservedNameStartsAtTheRightEndOfTheBoxAndPullsTheBuilder) {
    const StartCase& c = GetParam();
    game::CUUU& builder = makeBuilder({1, 6, 0}, c.name);
    // Four units wide, so the right end lies 2 from the centre: 1 + 2 = 3 for the reserved names,
    // while any other name starts at the centre, x = 1.
    builder.transform().localScale = glm::vec3(4, 0.5f, 1);
    SceneObject& weight = makeWeight({1, 2, 0});
    builder.allPos = {&weight};
    steps(1);

    const auto ropes = builtRopes();
    ASSERT_EQ(ropes.size(), 1u);
    EXPECT_VEC3_NEAR(ropes[0].rope->blueprint()->path.controlPoints()[0].position, c.start, 1e-5f);
    // A Dynamic start lets the rope pull the builder itself; the target is the builder in either
    // case.
    EXPECT_EQ(ropes[0].attachments[0]->kind, c.kind);
    EXPECT_EQ(ropes[0].attachments[0]->target.get(), &builder.transform());
}

INSTANTIATE_TEST_SUITE_P(Names, RopeStartTest,
                         testing::Values(StartCase{std::string(game::texts::kDynamicBuilderName1), {3, 6, 0}, AttachmentKind::Dynamic},
                                         StartCase{std::string(game::texts::kDynamicBuilderName2), {3, 6, 0}, AttachmentKind::Dynamic},
                                         StartCase{"Hook", {1, 6, 0}, AttachmentKind::Static}),
                         [](const auto& info) { return info.param.name; });

TEST_F(RopeBuilderTest, ASlidingBuilderRunsBetweenItsBeamEndsAndItsRopesFollow) {
    SceneObject& beam = engine::world().createObject("Beam", &hooks->transform());
    beam.transform().localScale = glm::vec3(3, 0.2f, 1);
    // Hidden beforehand, so the check after the first step shows that a sliding builder turns its
    // beam on.
    beam.setActive(false);
    game::CUUU& builder = makeBuilder({0, 6, 0});
    builder.DongWood = &beam;
    builder.isDong = true;
    SceneObject& weight = makeWeight({0, 2, 0});
    builder.allPos = {&weight};
    steps(1);
    EXPECT_TRUE(beam.activeSelf());

    // 0.4 s to reach +1 at 2.5 units per second, then 0.8 s over to -1, and so on.
    float lowest = 0, highest = 0;
    // -1 marks an end not reached yet; each time is written once, on the first visit.
    double firstAtTop = -1, firstAtBottom = -1;
    const double start = now();
    std::vector<float> xs;
    // 2.5 s covers the way out, the way to -1 and the way back to +1, which is 0.4 + 0.8 + 0.8 = 2
    // s, so overshoot would show at both ends.
    while (now() - start < 2.5) {
        steps(1);
        const float x = builder.transform().localPosition.x;
        xs.push_back(x);
        lowest = std::min(lowest, x), highest = std::max(highest, x);
        if (firstAtTop < 0 && x > 1.f - 1e-3f) firstAtTop = now() - start;
        if (firstAtBottom < 0 && x < -1.f + 1e-3f) firstAtBottom = now() - start;
    }
    EXPECT_GT(xs.front(), 0.f); // first towards +1
    // The step before the loop built the rope without moving the builder, so the first sample is a
    // single step's travel: 2.5 * 0.02 = 0.05.
    EXPECT_NEAR(xs.front(), 2.5f * kStep, 1e-3f);
    EXPECT_NEAR(highest, 1.f, 1e-4f);
    EXPECT_NEAR(lowest, -1.f, 1e-4f);
    EXPECT_NEAR(firstAtTop, 0.4, 0.03);
    // From +1 to -1 is 2 units, or 0.8 s, on top of the first 0.4 s.
    EXPECT_NEAR(firstAtBottom, 1.2, 0.03);

    // The rope's start is pinned to the builder wherever it is.
    const auto ropes = builtRopes();
    ASSERT_EQ(ropes.size(), 1u);
    const auto& group = ropes[0].attachments[0]->particleGroup.particleIndices;
    ASSERT_FALSE(group.empty());
    // The first particle is compared in world space with the builder's place after the slide; the
    // margin is one step's travel.
    EXPECT_NEAR(ropes[0].rope->position(group[0]).x, builder.transform().position().x, 0.05f);
}

TEST_F(RopeBuilderTest, ABuilderWithoutABeamNeverSlides) {
    game::CUUU& builder = makeBuilder({0, 6, 0});
    // The slide flag is set but there is no beam to give the ends of the run, so x must stay
    // exactly 0.
    builder.isDong = true;
    steps(30);
    EXPECT_EQ(builder.transform().localPosition.x, 0.f);
}

// A rope that is not built does not hold the hero, or he could never be released.
TEST_F(RopeBuilderTest, OnlyRopesThatWereBuiltHoldTheHero) {
    Hero bare = makeHero({0, 3, 0}); // no end point under him
    makeBuilder({-2, 7, 0}, "Left").allPos = {bare.object};
    // So far away that the builder refuses to make the rope although the end point exists, a
    // different failure from the hero without one.
    Hero far = makeHero({1e6f, 3, 0});
    addRopePoint(*far.object, {0, 0.5f, 0});
    // Must be in place before the step, since the error is logged while the ropes are being built.
    engine::log::Capture capture;
    makeBuilder({2, 7, 0}, "Right").allPos = {far.object};
    steps(1);
    // The count may go up only after a rope really exists; a count raised for a failed rope would
    // have no cut to bring it down again.
    EXPECT_EQ(bare.player->RopeHoldCount, 0);
    EXPECT_EQ(far.player->RopeHoldCount, 0);
    EXPECT_TRUE(capture.contains("no rope is built", engine::log::Level::Error));
    // A further step must not bring the ropes about later: building is not tried again with
    // success.
    steps(1);
    EXPECT_TRUE(builtRopes().empty());
}

TEST_F(RopeBuilderTest, AnAnchorWithoutAnEndPointGetsNoRopeAndTheOthersKeepTheirPlaces) {
    game::CUUU& builder = makeBuilder({0, 6, 0});
    SceneObject& bare = engine::world().createObject("Bare", &level->transform());
    SceneObject& weight = makeWeight({0, 2, 0});
    builder.allPos = {&bare, &weight};
    steps(1);

    // A skipped anchor still takes an empty slot in both lists, so index i means the same anchor
    // in allPos, nowPos and blueprint. Dropping the slot would pair the weight with the wrong
    // entry.
    ASSERT_EQ(builder.nowPos.size(), 2u);
    EXPECT_FALSE(builder.nowPos[0]);
    ASSERT_EQ(builder.blueprint.size(), 2u);
    EXPECT_FALSE(builder.blueprint[0]);
    EXPECT_TRUE(builder.blueprint[1]);
    const auto ropes = builtRopes();
    // The list of built ropes has no gap, so the weight's rope comes first here although its
    // anchor is second.
    ASSERT_EQ(ropes.size(), 1u);
    EXPECT_EQ(ropes[0].attachments[1]->target.get(), &weight.transform());
}

} // namespace
} // namespace leveltest
