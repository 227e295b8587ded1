// Rope cutting: which contacts tear a rope, what the first tear of each rope does (vibration,
// the second snap sound, the release of what hangs on the far end, by its kind), and a real
// knife swept across a rope.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/level/crawling_mace.h"
#include "game/level/two_point_mace.h"
#include "game/level/axle.h"
#include "tests/game/level/rope_fixture.h"

namespace leveltest {
namespace {

// A weight hanging on one rope from a hook 5 above its rope end (26 particles, 25 elements), and
// a cutter far away from the rope, so that only the contacts a test hands in count.
class RopeCuttingTest : public RopeTest {
protected:
    // Hook at y 6 and rope end at 0.5 + 0.5 = 1 give a rope of length 5. The base SetUp must come
    // first, because it caches the solver template and makes the level and hooks nodes used here.
    void SetUp() override {
        RopeTest::SetUp();
        builder = &makeBuilder({0, 6, 0});
        weight = &makeWeight({0, 0.5f, 0});
        builder->allPos = {weight};
        knife = &makeKnife({40, 0, 0});
        steps(1);
        const auto ropes = builtRopes();
        ASSERT_EQ(ropes.size(), 1u);
        built = ropes[0];
        // Pins the numbering the tests rely on: particles 0 to 25, elements 0 to 24. A fatal
        // failure here keeps the test body from running.
        ASSERT_EQ(built.rope->activeParticleCount(), 26);
    }

    // Hands the handler one contact with `collider`, as the solver's collider event would.
    void touch(int simplex, float distance, int collider) {
        // Note the swapped order: contactEvent takes the distance first, touch takes the simplex
        // first.
        built.handler->Solver_OnCollision(*built.solver, contactEvent(distance, simplex, collider));
    }
    void cut(int simplex, float distance = 0.f) { touch(simplex, distance, colliderIndex(*knife)); }
    int shakes() const { return sdk->count("shake 0 1.00"); }

    game::CUUU* builder = nullptr;
    SceneObject* weight = nullptr;
    SceneObject* knife = nullptr;
    BuiltRope built;
};

// SimCount is the handler's limit on which particles may tear. While it is still 0, even a
// touching contact from the knife does nothing.
TEST_F(RopeCuttingTest, NothingTearsBeforeTheSimplexCountIsReadOneSecondAfterTheFirstFrame) {
    EXPECT_EQ(built.handler->SimCount, 0);
    cut(3);
    EXPECT_EQ(tornCount(*built.rope), 0);
    EXPECT_FALSE(built.handler->isFirstCut);

    // Together with the one frame run in SetUp this stays short of a second; the further 0.2 takes
    // the total past it.
    seconds(0.9);
    EXPECT_EQ(built.handler->SimCount, 0);
    seconds(0.2);
    EXPECT_EQ(built.handler->SimCount, built.solver->simplexCount());
    // One simplex per particle, so a simplex number handed to cut() is also the particle number
    // and the index of the element that particle starts.
    EXPECT_EQ(built.handler->SimCount, 26);
    cut(3);
    EXPECT_TRUE(torn(*built.rope, 3));
}

// The name becomes the suffix of the generated test, so it must be unique and hold only letters,
// digits or underscores.
struct DistanceCase {
    const char* name;
    float distance;
    bool tears;
};

class CutDistanceTest : public RopeCuttingTest, public testing::WithParamInterface<DistanceCase> {};

TEST_P(CutDistanceTest, OnlyAContactCloserThanOneHundredthTears) {
    // Set by hand instead of waiting a second. Particle 5 is far below the limit that 20 gives, so
    // the distance alone decides.
    built.handler->SimCount = 20;
    cut(5, GetParam().distance);
    EXPECT_EQ(torn(*built.rope, 5), GetParam().tears);
    EXPECT_EQ(built.handler->isFirstCut, GetParam().tears);
}

// A strict comparison made wholly in single precision would find 0.01f equal to the bound and turn
// the SingleHundredth case around.
INSTANTIATE_TEST_SUITE_P(Distances, CutDistanceTest,
                         testing::Values(DistanceCase{"Far", 0.02f, false}, DistanceCase{"JustApart", 0.011f, false},
                                         // 0.01 in single precision is just below the bound in double.
                                         DistanceCase{"SingleHundredth", 0.01f, true},
                                         DistanceCase{"Close", 0.005f, true}, DistanceCase{"Overlapping", -0.05f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ParticleCase {
    int particle;
    bool tears;
};

class CutParticleTest : public RopeCuttingTest, public testing::WithParamInterface<ParticleCase> {};

// With a count of 20 the limit is 20 - 2 = 18: particle 17 tears, 18 and 19 do not. Particle 22
// exists on this rope of 26 and starts an element, yet stays whole, so the count that was read
// sets the limit and not the rope's real length.
TEST_P(CutParticleTest, TheLastTwoParticlesCountedAtOneSecondNeverTear) {
    built.handler->SimCount = 20;
    cut(GetParam().particle);
    // Counts tears over the whole rope, so a tear at a wrong element is noticed as well.
    EXPECT_EQ(tornCount(*built.rope), GetParam().tears ? 1 : 0);
    if (GetParam().tears) {
        EXPECT_TRUE(torn(*built.rope, GetParam().particle));
    }
}

INSTANTIATE_TEST_SUITE_P(Particles, CutParticleTest,
                         testing::Values(ParticleCase{0, true}, ParticleCase{17, true}, ParticleCase{18, false},
                                         ParticleCase{19, false}, ParticleCase{22, false}),
                         [](const auto& info) { return "Particle" + std::to_string(info.param.particle); });

TEST_F(RopeCuttingTest, OnlyTheFirstTearVibratesPlaysTheSecondSnapAndReleases) {
    // Has to exist before the cut, or the message of the first tear would not be captured.
    engine::log::Capture log;
    built.handler->SimCount = 26;
    cut(10);
    EXPECT_TRUE(torn(*built.rope, 10));
    EXPECT_TRUE(built.handler->isFirstCut);
    EXPECT_EQ(shakes(), 1);
    EXPECT_EQ(timesPlayed(kSnap1), 1);
    EXPECT_EQ(timesPlayed(kSnap0), 0);
    EXPECT_TRUE(log.contains(game::texts::kLogRopeFirstCut));

    // A second tear at another element still parts the rope, but isFirstCut is already set, so the
    // vibration and sound counts below stay at 1.
    cut(4);
    EXPECT_TRUE(torn(*built.rope, 4));
    EXPECT_EQ(tornCount(*built.rope), 2);
    EXPECT_EQ(shakes(), 1);
    EXPECT_EQ(timesPlayed(kSnap1), 1);
}

TEST_F(RopeCuttingTest, NoVibrationWhenThePlayerSwitchedItOff) {
    // Changed after SetUp, which switches vibration on for each test, so the setting does not
    // carry over into the next one.
    game::GameSet::instance().userData.setData.isShakeOn = false;
    built.handler->SimCount = 26;
    cut(10);
    EXPECT_TRUE(built.handler->isFirstCut);
    // Asks for the bare word instead of using shakes(), so a vibration with other arguments would
    // be found too.
    EXPECT_EQ(sdk->count("shake"), 0);
    EXPECT_EQ(timesPlayed(kSnap1), 1);
}

TEST_F(RopeCuttingTest, AColliderWithoutTheCutterTagNeverTears) {
    // Built exactly like the knife, with the same trigger sphere and rope collider; only the tag
    // differs.
    SceneObject& wall = makeKnife({-40, 0, 0}, std::string(game::texts::kTagGround));
    built.handler->SimCount = 26;
    // Overlapping, and at a particle well inside the count, so nothing but the tag can hold the
    // tear back.
    touch(10, -0.1f, colliderIndex(wall));
    EXPECT_EQ(tornCount(*built.rope), 0);
    EXPECT_FALSE(built.handler->isFirstCut);
    EXPECT_EQ(shakes(), 0);
    EXPECT_TRUE(built.handler->lastCollisionArgs); // handled, just not cut
}

TEST_F(RopeCuttingTest, ARopeTouchingAnotherRopeCutsNothingEvenWhenItsIndexNamesTheKnife) {
    built.handler->SimCount = 26;
    // A rope-against-rope contact's second index is a simplex; here it equals the knife's collider index.
    engine::rope::CollisionEvent e = contactEvent(0.f, 5, colliderIndex(*knife));
    // The kind is the only difference from the contact that cut(5) hands in at the end.
    e.kind = engine::rope::ContactKind::particle;
    built.handler->Solver_OnCollision(*built.solver, e);
    EXPECT_EQ(tornCount(*built.rope), 0);
    EXPECT_FALSE(built.handler->isFirstCut);
    // Must be checked before the cut below, since a handled collider contact fills
    // lastCollisionArgs.
    EXPECT_FALSE(built.handler->lastCollisionArgs);
    cut(5); // the same contact against the knife does cut
    EXPECT_TRUE(torn(*built.rope, 5));
}

TEST_F(RopeCuttingTest, ContactsOutsideTheRegistryTheSimplicesOrTheElementsAreSkipped) {
    // Lifts the count limit far above the 26 real particles, so that particle 25 is not already
    // turned away by it.
    built.handler->SimCount = 1000;
    touch(3, 0.f, 9999);                  // no such collider
    touch(3, 0.f, -1);
    cut(5000);                            // no such simplex
    cut(-1);
    EXPECT_FALSE(built.handler->lastCollisionArgs);
    // 26 particles make 25 elements, so index 25 would lie one past the last element. The contact
    // has to be dropped before the elements are read.
    cut(25);                              // the last particle starts no element
    EXPECT_EQ(tornCount(*built.rope), 0);
    EXPECT_FALSE(built.handler->isFirstCut);
    EXPECT_FALSE(built.handler->lastCollisionArgs);
}

// Enabling again must bring each count back to 1, not 2: a doubled subscription would handle every
// contact twice.
TEST_F(RopeCuttingTest, ItListensToBothContactEventsOnlyWhileEnabled) {
    EXPECT_EQ(built.solver->colliderContacts.subscriberCount(), 1u);
    EXPECT_EQ(built.solver->particleContacts.subscriberCount(), 1u);
    built.handler->setEnabled(false);
    EXPECT_EQ(built.solver->colliderContacts.subscriberCount(), 0u);
    EXPECT_EQ(built.solver->particleContacts.subscriberCount(), 0u);
    built.handler->setEnabled(true);
    EXPECT_EQ(built.solver->colliderContacts.subscriberCount(), 1u);
    EXPECT_EQ(built.solver->particleContacts.subscriberCount(), 1u);
}

TEST_F(RopeCuttingTest, AKnifeSweptAcrossTheRopeCutsItAndTheWeightFalls) {
    seconds(1.5); // past the simplex count, the weight hanging still
    const float hanging = weight->transform().position().y;
    // The wide tolerance allows for the rope stretching or the weight still moving a little; the
    // later check compares with the measured height, not with 0.5.
    EXPECT_NEAR(hanging, 0.5f, 0.5f);
    // Sweeps x from -2 to 2 in 21 frames, at a height between hook and weight. Each step of 0.2 is
    // smaller than the blade's radius of 0.3, so the knife cannot jump over the rope between two
    // frames.
    for (int i = 0; i <= 20; ++i) {
        knife->transform().setPosition({-2.f + 0.2f * float(i), 3.5f, 0.f});
        steps(1);
    }
    EXPECT_TRUE(built.handler->isFirstCut);
    EXPECT_GE(tornCount(*built.rope), 1);
    // The sweep may tear several elements, but only the first tear vibrates.
    EXPECT_EQ(shakes(), 1);
    // The sweep ends at x = 2, so the knife is taken well away from the loose rope before the fall
    // is measured.
    knife->transform().setPosition({40, 0, 0});
    seconds(0.5);
    // Half a second of free fall at 9.81 covers about 1.2, so a drop of 0.5 leaves room for a
    // slower start.
    EXPECT_LT(weight->transform().position().y, hanging - 0.5f);
}

// Relies on the SetUp frame and the 21 sweep frames together lasting less than one second.
TEST_F(RopeCuttingTest, AKnifeSweptDuringTheFirstSecondLeavesTheRopeWhole) {
    for (int i = 0; i <= 20; ++i) {
        knife->transform().setPosition({-2.f + 0.2f * float(i), 3.5f, 0.f});
        steps(1);
    }
    EXPECT_EQ(tornCount(*built.rope), 0);
    EXPECT_FALSE(built.handler->isFirstCut);
    // Without this check, a sweep that missed the rope would pass as well.
    EXPECT_TRUE(built.handler->lastCollisionArgs); // the knife did touch it
}

// ---------------------------------------------------------------- release by kind

class FirstCutReleaseTest : public RopeTest {
protected:
    // One rope from a hook to `anchor`, cut once at particle 5 after the simplex count is read.
    BuiltRope hangAndCut(SceneObject& anchor) {
        game::CUUU& builder = makeBuilder({0, 8, 0});
        builder.allPos = {&anchor};
        steps(1);
        auto ropes = builtRopes();
        // ASSERT macros need a function returning void, so this one expects and then returns early
        // by hand.
        EXPECT_EQ(ropes.size(), 1u);
        if (ropes.empty()) return {};
        BuiltRope rope = ropes.back();
        // Stands in for the one-second wait; particle 5 lies well inside the full count.
        rope.handler->SimCount = rope.solver->simplexCount();
        SceneObject& knife = makeKnife({40, 0, 0});
        rope.handler->Solver_OnCollision(*rope.solver, contactEvent(0.f, 5, colliderIndex(knife)));
        EXPECT_TRUE(rope.handler->isFirstCut);
        return rope;
    }
    // Carries no body, collider or rope link, unlike makeWeight. The tests add what their kind
    // needs before hangAndCut builds the rope.
    SceneObject& hangingThing(const std::string& name, glm::vec3 at, Transform* parent = nullptr) {
        SceneObject& o = engine::world().createObject(name, parent ? parent : &level->transform());
        o.transform().setPosition(at);
        addRopePoint(o, {0, 0.5f, 0});
        return o;
    }
};

TEST_F(FirstCutReleaseTest, AnAxleStartsToSpinAndKeepsTheRopeEnd) {
    SceneObject& axleObject = engine::world().createObject("Axle", &level->transform());
    auto& axle = axleObject.addComponent<game::zhuanzhou>();
    SceneObject& arm = engine::world().createObject("Arm", &axleObject.transform());
    // The rope holds the seat, two levels below the axle, so the release has to find the axle
    // among the ancestors of the attached object.
    SceneObject& seat = hangingThing("Seat", {0, 2, 0}, &arm.transform());
    BuiltRope rope = hangAndCut(seat);
    EXPECT_TRUE(axle.isZhuan);
    EXPECT_TRUE(rope.handler->Tar2->enabled());
    // A copy by value, needed because the axle turns during the steps that follow.
    const glm::quat before = axleObject.transform().rotation();
    steps(5);
    EXPECT_NE(axleObject.transform().rotation(), before);
}

TEST_F(FirstCutReleaseTest, ATwoPointMaceLetsGoAndOnlyItsOwnMotionMovesIt) {
    SceneObject& maceObject = hangingThing("MaceB", {0, 2, 0});
    auto& body = maceObject.addComponent<engine::Rigidbody>();
    maceObject.addComponent<engine::rope::RigidbodyLink>();
    auto& twoPoint = maceObject.addComponent<game::maceB>();
    BuiltRope rope = hangAndCut(maceObject);
    EXPECT_TRUE(twoPoint.isZhuan);
    EXPECT_FALSE(rope.handler->Tar2->enabled());
    // No gravity and a kinematic body: once the rope end is let go, physics does not make the mace
    // fall.
    EXPECT_FALSE(body.useGravity);
    EXPECT_TRUE(body.isKinematic);
}

TEST_F(FirstCutReleaseTest, ACrawlingMaceLetsGoWithItsBodyUnchanged) {
    SceneObject& maceObject = hangingThing("Mace", {0, 2, 0});
    auto& body = maceObject.addComponent<engine::Rigidbody>();
    // Set before the cut so that a release which cleared it would be noticed. Gravity staying on
    // is what separates this case from the two-point mace.
    body.isKinematic = true;
    maceObject.addComponent<engine::rope::RigidbodyLink>();
    auto& crawler = maceObject.addComponent<game::mace>();
    BuiltRope rope = hangAndCut(maceObject);
    EXPECT_TRUE(crawler.isZhuan);
    EXPECT_FALSE(rope.handler->Tar2->enabled());
    EXPECT_TRUE(body.useGravity);
    EXPECT_TRUE(body.isKinematic);
}

TEST_F(FirstCutReleaseTest, AnythingElseOnlyTears) {
    SceneObject& weight = makeWeight({0, 2, 0});
    BuiltRope rope = hangAndCut(weight);
    // The far end stays attached, so the weight keeps the piece of rope below the tear.
    EXPECT_TRUE(rope.handler->Tar2->enabled());
    EXPECT_EQ(tornCount(*rope.rope), 1);
    EXPECT_EQ(sdk->count("shake 0 1.00"), 1);
}

// Two ropes hold one hero. Each handler keeps its own isFirstCut, so each rope reports once, and
// CutOver is set only when the second one is cut.
TEST_F(FirstCutReleaseTest, EachRopesFirstCutTellsTheHeroOnce) {
    Hero hero = makeHero({0, 3, 0});
    addRopePoint(*hero.object, {0, 0.5f, 0});
    game::CUUU& left = makeBuilder({-2, 8, 0}, "Left");
    game::CUUU& right = makeBuilder({2, 8, 0}, "Right");
    left.allPos = {hero.object};
    right.allPos = {hero.object};
    steps(1);
    const auto ropes = builtRopes();
    ASSERT_EQ(ropes.size(), 2u);
    SceneObject& knife = makeKnife({40, 0, 0});
    for (const BuiltRope& r : ropes) r.handler->SimCount = r.solver->simplexCount();
    auto cutAt = [&](const BuiltRope& r, int particle) {
        r.handler->Solver_OnCollision(*r.solver, contactEvent(0.f, particle, colliderIndex(knife)));
    };

    cutAt(ropes[0], 5);
    EXPECT_EQ(hero.player->RopeHoldCount, 1);
    EXPECT_FALSE(hero.player->CutOver);
    // Were this reported again, the hold count would drop while the other rope still carries the
    // hero.
    cutAt(ropes[0], 8); // the same rope again: no second release
    EXPECT_EQ(hero.player->RopeHoldCount, 1);
    EXPECT_FALSE(hero.player->CutOver);
    cutAt(ropes[1], 5);
    EXPECT_TRUE(hero.player->CutOver);
    // The hero lets go of his attachments himself, on landing or death.
    for (const auto& attachment : hero.player->allAttment) EXPECT_TRUE(attachment->enabled());
    // Vibration and sound go by rope and not by hero: three cuts on two ropes give two of each.
    EXPECT_EQ(sdk->count("shake 0 1.00"), 2);
    EXPECT_EQ(timesPlayed(kSnap1), 2);
}

} // namespace
} // namespace leveltest
