// The axle, the plank and the two maces: placement, spin and turn rates, the stopper, the
// maces' corners, waiting, laps, speeds, texture scroll and their kill.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/transform.h"
#include "game/level/plank.h"
#include "game/level/kill_protocol.h"
#include "game/level/crawling_mace.h"
#include "game/level/two_point_mace.h"
#include "game/level/axle.h"
#include "tests/game/level/hero_fixture.h"

namespace leveltest {
namespace {

using engine::SceneObject;
using engine::Transform;
using game::texts::kAnimDead;
using game::texts::kStateDeath;

// The angle of a transform about the world depth axis, in (-180, 180].
float rollOf(const Transform& t) {
    // An unturned transform has its right axis along +x, so the axis's direction in the xy plane
    // is the roll: after a quarter turn it is (0, 1) and atan2 gives 90. This holds for rotations
    // about z, the kind these tests measure with it.
    const glm::vec3 right = t.right();
    return glm::degrees(std::atan2(right.y, right.x));
}

// q and -q describe the same rotation, hence the absolute value. The dot product is the cosine of
// half the angle between the two, so the tolerance accepts a difference of about half a degree.
bool sameRotation(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 1.f - 1e-5f; }

glm::vec2 xy(const Transform& t) { return glm::vec2(t.position()); }

class MechanismTest : public LevelTest {
protected:
    // Without a parent the object goes under the map, so that it belongs to the level the fixture
    // has set up.
    SceneObject& make(const std::string& name, Transform* parent = nullptr) {
        return engine::world().createObject(name, parent ? parent : &map->transform());
    }

    // A mace on a box of local position `box` and scale `scale`, its corner markers beside it.
    template <class Mace>
    Mace& makeMace(glm::vec3 at, glm::vec2 box, glm::vec3 scale, int markers) {
        // The box, the mace and the markers are siblings under one holder, so the marker positions
        // the mace writes and its own path share one local space. The holder is also the parent
        // that the two-point mace tilts.
        SceneObject& holder = make("MaceHolder");
        SceneObject& cube = make("Cube", &holder.transform());
        cube.transform().localPosition = glm::vec3(box, 0.f);
        SceneObject& body = make("Mace", &holder.transform());
        body.transform().setPosition(at);
        auto& trigger = body.addComponent<engine::BoxCollider>();
        // As a trigger the mace overlaps creatures without pushing them away.
        trigger.isTrigger = true;
        auto& mace = body.addComponent<Mace>();
        mace.Cube = &cube.transform();
        mace.CubeSC = scale;
        mace.Pos1 = &make("Pos1", &holder.transform()).transform();
        mace.Pos2 = &make("Pos2", &holder.transform()).transform();
        // The third and fourth markers are named for game::mace alone; if constexpr drops this
        // branch for game::maceB, so that type need not have such members.
        if constexpr (std::is_same_v<Mace, game::mace>) {
            if (markers == 4) {
                mace.Pos3 = &make("Pos3", &holder.transform()).transform();
                mace.Pos4 = &make("Pos4", &holder.transform()).transform();
            }
        }
        return mace;
    }

    // A creature with a tag, an animator and a kinematic body standing at `at`.
    SceneObject& makeCreature(const std::string& tag, glm::vec3 at) {
        SceneObject& creature = make("Creature");
        creature.tag = tag;
        creature.transform().setPosition(at);
        // Kinematic, so neither gravity nor contacts carry the creature away from the spot where
        // it should meet the mace.
        creature.addComponent<engine::Rigidbody>().isKinematic = true;
        creature.addComponent<engine::BoxCollider>().size = glm::vec3(0.5f);
        // The animator sits on a child, as a separate model object, so whoever kills the creature
        // has to look below the object that was touched.
        make("Model", &creature.transform()).addComponent<engine::Animator>();
        return creature;
    }
};

// ------------------------------------------------------------------ axle

TEST_F(MechanismTest, TheAxleSeatsItsObjectsOnTheirArmPointsTurnedByTheirAngles) {
    SceneObject& axle = make("Axle");
    SceneObject& arm1 = make("Arm1", &axle.transform());
    arm1.transform().localPosition = glm::vec3(2.f, 0.f, 0.f);
    SceneObject& arm2 = make("Arm2", &axle.transform());
    arm2.transform().localPosition = glm::vec3(-2.f, 1.f, 0.f);
    SceneObject& first = make("First");
    // The first object starts displaced and the second starts turned, so the checks show that the
    // old local pose is replaced and not added to.
    first.transform().setPosition(glm::vec3(9.f, 9.f, 9.f));
    SceneObject& second = make("Second");
    second.transform().setEulerAngles(glm::vec3(10.f, 20.f, 30.f));
    auto& a = axle.addComponent<game::zhuanzhou>();
    // Held still, so that the arm points keep the places the world position check at the end
    // relies on.
    a.isZhuan = false;
    a.Obj01 = &first;
    a.JD01 = 30;
    a.Par01 = &arm1.transform();
    a.Obj02 = &second;
    a.JD02 = 45;
    a.Par02 = &arm2.transform();
    steps(1);
    EXPECT_EQ(first.transform().parent(), &arm1.transform());
    EXPECT_EQ(first.transform().localPosition, glm::vec3(0.f));
    EXPECT_TRUE(sameRotation(first.transform().localRotation, engine::quatFromEuler(glm::vec3(0.f, 0.f, 30.f))));
    EXPECT_EQ(second.transform().parent(), &arm2.transform());
    EXPECT_EQ(second.transform().localPosition, glm::vec3(0.f));
    EXPECT_TRUE(sameRotation(second.transform().localRotation, engine::quatFromEuler(glm::vec3(0.f, 0.f, 45.f))));
    // The axle is unturned at the origin and the object has no offset from its arm point, so its
    // world position equals the arm's local one.
    EXPECT_LT(glm::distance(second.transform().position(), glm::vec3(-2.f, 1.f, 0.f)), 1e-5f);
}

// One row: roll is speed times steps times the 0.02 s step. For example, 90 degrees per second
// over 25 steps, which is 0.5 s, gives 45. A negative speed gives a negative roll.
struct AxleSpin {
    int speed;
    int steps;
    float roll;
};

class AxleSpins : public MechanismTest, public testing::WithParamInterface<AxleSpin> {};

TEST_P(AxleSpins, AboutItsForwardAxisAtItsSpeedOnlyWhileSpinning) {
    const AxleSpin& c = GetParam();
    SceneObject& axle = make("Axle");
    auto& a = axle.addComponent<game::zhuanzhou>();
    a.ZhuanSpeed = c.speed;
    a.isZhuan = false; // held by a rope
    // The time spent held must not count: the roll measured afterwards covers c.steps and nothing
    // of these 30 steps.
    steps(30);
    EXPECT_TRUE(sameRotation(axle.transform().rotation(), glm::quat(1.f, 0.f, 0.f, 0.f)));
    a.isZhuan = true; // the rope's first cut
    steps(c.steps);
    EXPECT_NEAR(rollOf(axle.transform()), c.roll, 1e-2f);
    // The forward axis has not moved, so the whole turn was about that axis.
    EXPECT_NEAR(glm::dot(axle.transform().forward(), glm::vec3(0.f, 0.f, 1.f)), 1.f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, AxleSpins,
                         testing::Values(AxleSpin{-50, 50, -50.f}, AxleSpin{90, 25, 45.f}, AxleSpin{-50, 10, -10.f}));

// ------------------------------------------------------------------ plank

class PlankTurns : public MechanismTest, public testing::WithParamInterface<bool> {};

TEST_P(PlankTurns, AtAHundredDegreesPerSecondInTheSenseOfIsS) {
    const bool isS = GetParam();
    SceneObject& plank = make("Plank");
    auto& b = plank.addComponent<game::ban>();
    b.isS = isS;
    steps(20);
    EXPECT_NEAR(rollOf(plank.transform()), 0.f, 1e-4f) << "still until told to turn";
    b.Zhuan();
    // The sense is set by the call itself, before any step: isS gives -1, which is a falling roll,
    // and otherwise it is 1.
    EXPECT_EQ(b.shun, isS ? -1 : 1);
    steps(10);
    // Ten steps are 0.2 s, and at 100 degrees per second that makes 20 degrees.
    EXPECT_NEAR(rollOf(plank.transform()), isS ? -20.f : 20.f, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Senses, PlankTurns, testing::Bool());

class PlankStops : public MechanismTest, public testing::WithParamInterface<bool> {
protected:
    // A long kinematic plank turning up on its right, and a light box above its right end.
    game::ban& makePlankAndBlock(const std::string& blockTag) {
        SceneObject& plank = make("Plank");
        plank.addComponent<engine::Rigidbody>().isKinematic = true;
        plank.addComponent<engine::BoxCollider>().size = glm::vec3(4.f, 0.2f, 1.f);
        auto& b = plank.addComponent<game::ban>();
        // With isS off the roll grows, so the right end rises towards the block.
        b.isS = false;
        SceneObject& block = make("Block");
        block.tag = blockTag;
        block.transform().setPosition(glm::vec3(1.8f, 0.9f, 0.f));
        auto& body = block.addComponent<engine::Rigidbody>();
        // Without gravity the block hangs in place until the plank reaches it, and it does not
        // rest on the plank from the start.
        body.useGravity = false;
        block.addComponent<engine::BoxCollider>().size = glm::vec3(0.2f);
        return b;
    }
};

TEST_P(PlankStops, OnlyAtAPlankStopAndTurnsAgainWhenToldTo) {
    const bool isStopper = GetParam();
    game::ban& b = makePlankAndBlock(isStopper ? std::string(game::texts::kTagPlankStop) : "Untagged");
    steps(1);
    b.Zhuan();
    steps(50); // half a turn's worth of time: the block is met after about 25 degrees
    const float roll = rollOf(b.transform());
    if (isStopper) {
        EXPECT_FALSE(b.isZhuan);
        // The block's centre is seen from the pivot at atan(0.9 / 1.8), about 26.6 degrees. The
        // wide bounds allow for the thickness of both bodies and for the step in which contact is
        // noticed.
        EXPECT_GT(roll, 15.f);
        EXPECT_LT(roll, 40.f);
        steps(10);
        EXPECT_FLOAT_EQ(rollOf(b.transform()), roll) << "it stays where it stopped";
        // The block may still be touching the plank, yet the new order holds: ten more steps add
        // the full 20 degrees to the angle where it stopped.
        b.Zhuan();
        steps(10);
        EXPECT_NEAR(rollOf(b.transform()), roll + 20.f, 1e-2f);
    } else {
        EXPECT_TRUE(b.isZhuan);
        // The full 50 steps at 2 degrees each: an ordinary block is met on the way but costs the
        // plank no angle.
        EXPECT_NEAR(roll, 100.f, 1e-2f);
    }
}

INSTANTIATE_TEST_SUITE_P(BlockKinds, PlankStops, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Stopper" : "Other"; });

// ------------------------------------------------------------------ crawling mace

TEST_F(MechanismTest, TheCrawlingMacePlacesItsCornersAroundItsBox) {
    // With the box at the origin and a scale of 4 by 2, the corners lie half of that away, at x =
    // ±2 and y = ±1. The markers run counterclockwise from the top left, which is the order in
    // which the mace visits them.
    auto& m = makeMace<game::mace>(glm::vec3(2.f, 1.f, 0.f), glm::vec2(0.f), glm::vec3(4.f, 2.f, 1.f), 4);
    steps(1);
    // The box takes its size from CubeSC; the corners below follow from the same numbers.
    EXPECT_EQ(m.Cube->localScale, glm::vec3(4.f, 2.f, 1.f));
    EXPECT_EQ(m.Pos1->localPosition, glm::vec3(-2.f, 1.f, 0.f));
    EXPECT_EQ(m.Pos2->localPosition, glm::vec3(-2.f, -1.f, 0.f));
    EXPECT_EQ(m.Pos3->localPosition, glm::vec3(2.f, -1.f, 0.f));
    EXPECT_EQ(m.Pos4->localPosition, glm::vec3(2.f, 1.f, 0.f));
}

TEST_F(MechanismTest, AWaitingMaceStaysAndStartsAtMostHalfASecondAfterRelease) {
    auto& m = makeMace<game::mace>(glm::vec3(2.f, 1.f, 0.f), glm::vec2(0.f), glm::vec3(4.f, 2.f, 1.f), 4);
    // Not a multiple of half a second, so the release falls inside a waiting period of that length
    // and not on its edge.
    seconds(3.13);
    EXPECT_EQ(xy(m.transform()), glm::vec2(2.f, 1.f));
    m.isZhuan = true;
    // The first leg leads left from x = 2, so any smaller x means the mace has set off. The search
    // gives up after 2 s, well beyond the allowed wait.
    const double waited = secondsUntil([&] { return m.transform().position().x < 2.f; }, 2);
    EXPECT_LE(waited, 0.5 + 0.05);
}

TEST_F(MechanismTest, TheCrawlingMaceRunsLeftDownRightUpTurningAQuarterAtEachCorner) {
    // The mace starts on the top right corner, so its first leg is the whole top edge and the
    // times below can be counted from a corner.
    auto& m = makeMace<game::mace>(glm::vec3(2.f, 1.f, 0.f), glm::vec2(0.f), glm::vec3(4.f, 2.f, 1.f), 4);
    // Released before its first step, so no waiting time enters the schedule.
    m.isZhuan = true;
    const Transform& t = m.transform();
    const double start = now();
    // Runs on to a moment counted from the start, not for a duration, so rounding to whole steps
    // does not add up over the lap.
    auto at = [&](double s) { seconds(s - (now() - start)); };
    // Edges of 4, 2, 4 and 2 units at 1.5 units per second; a 0.4 s turn after each.
    const double top = 4 / 1.5, side = 2 / 1.5, turn = 0.4;
    at(1.0);
    // One second at 1.5 units per second from x = 2 leads to 0.5. The tolerance covers a step or
    // two of 0.03 units.
    EXPECT_NEAR(t.position().x, 0.5f, 0.05f);
    EXPECT_EQ(t.position().y, 1.f);
    // Halfway through the turn the mace must stand on the corner: it turns first and then sets off
    // along the next edge.
    at(top + turn / 2);
    EXPECT_LT(glm::distance(xy(t), glm::vec2(-2.f, 1.f)), 1e-3f);
    at(top + turn + side / 2);
    EXPECT_NEAR(rollOf(t), 90.f, 1e-2f);
    // Going down the left side changes y alone, so x can be compared exactly.
    EXPECT_EQ(t.position().x, -2.f);
    at(top + turn + side + turn / 2);
    EXPECT_LT(glm::distance(xy(t), glm::vec2(-2.f, -1.f)), 1e-3f);
    at(top + turn + side + turn + top / 2);
    // Half a turn may be read as 180 or -180 depending on rounding, hence the absolute value.
    EXPECT_NEAR(std::abs(rollOf(t)), 180.f, 1e-2f);
    EXPECT_EQ(t.position().y, -1.f);
    at(2 * (top + turn) + side + turn / 2);
    EXPECT_LT(glm::distance(xy(t), glm::vec2(2.f, -1.f)), 1e-3f);
    at(2 * (top + turn) + side + turn + side / 2);
    // Three quarter turns are 270 degrees, which rollOf reports as -90.
    EXPECT_NEAR(rollOf(t), -90.f, 1e-2f);
    // A lap takes 2 * (2.667 + 0.4 + 1.333 + 0.4) = 9.6 s; at 9.4 s the mace is back on its first
    // corner, in the middle of the fourth turn.
    at(2 * (top + turn + side + turn) - turn / 2);
    EXPECT_LT(glm::distance(xy(t), glm::vec2(2.f, 1.f)), 1e-3f);
    // One second into the second lap the four quarter turns have added up to no roll, and x should
    // be near 0.5 again.
    at(2 * (top + turn + side + turn) + 1.0);
    EXPECT_NEAR(rollOf(t), 0.f, 1e-2f);
    EXPECT_LT(t.position().x, 1.f) << "the next lap";
}

// ------------------------------------------------------------------ two-point mace

class TwoPointMaceSpeeds : public MechanismTest, public testing::WithParamInterface<bool> {};

TEST_P(TwoPointMaceSpeeds, RunsBothLegsAtTwoWithIs41AndOneAndAHalfWithout) {
    const bool is41 = GetParam();
    const float speed = is41 ? 2.f : 1.5f;
    // It starts in the middle of the box and not on a corner, so the way to the first marker is a
    // slanted leg of sqrt(2 * 2 + 1 * 1), about 2.24 units.
    auto& m = makeMace<game::maceB>(glm::vec3(0.f), glm::vec2(0.f), glm::vec3(4.f, 2.f, 1.f), 2);
    m.is41 = is41;
    m.isZhuan = true;
    steps(1);
    EXPECT_EQ(m.Pos1->localPosition, glm::vec3(-2.f, 1.f, 0.f));
    EXPECT_EQ(m.Pos2->localPosition, glm::vec3(2.f, 1.f, 0.f));
    // The clock starts after the step that placed the markers; the tolerances absorb what the mace
    // may have moved in that step.
    const double start = now();
    seconds(0.5);
    // The path starts at the origin and is straight so far, so the distance from the origin is the
    // distance run: 1 unit at speed 2, 0.75 at 1.5.
    EXPECT_NEAR(glm::length(m.transform().position()), speed * 0.5f, speed * 0.03f);
    const float toFirst = std::sqrt(5.f);
    secondsUntil([&] { return glm::distance(xy(m.transform()), glm::vec2(-2.f, 1.f)) < 1e-4f; }, 5);
    EXPECT_NEAR(now() - start, toFirst / speed, 0.05);
    secondsUntil([&] { return glm::distance(xy(m.transform()), glm::vec2(2.f, 1.f)) < 1e-4f; }, 5);
    // At speed 2 this is 6.24 / 2, about 3.12 s. The tolerance widens from leg to leg because each
    // arrival is rounded to a step.
    EXPECT_NEAR(now() - start, (toFirst + 4.f) / speed, 0.08);
    secondsUntil([&] { return glm::distance(xy(m.transform()), glm::vec2(-2.f, 1.f)) < 1e-4f; }, 5);
    EXPECT_NEAR(now() - start, (toFirst + 8.f) / speed, 0.12) << "and back again";
    EXPECT_NEAR(rollOf(m.transform()), 0.f, 1e-4f) << "it does not turn";
}

INSTANTIATE_TEST_SUITE_P(Is41, TwoPointMaceSpeeds, testing::Bool());

TEST_F(MechanismTest, TheTwoPointMaceTiltsItsParentAndWaitsUntilReleased) {
    auto& m = makeMace<game::maceB>(glm::vec3(0.f), glm::vec2(0.f), glm::vec3(4.f, 2.f, 1.f), 2);
    m.CubeJD = 30;
    // Its release flag is left unset, so in two seconds the mace may tilt its parent but not
    // travel.
    seconds(2);
    EXPECT_TRUE(sameRotation(m.transform().parent()->rotation(), engine::quatFromEuler(glm::vec3(0.f, 0.f, 30.f))));
    // It sits on the parent's own origin, so the tilt leaves its position exactly where it was.
    EXPECT_EQ(m.transform().position(), glm::vec3(0.f));
}

// ------------------------------------------------------------------ both maces

TEST_F(MechanismTest, BothMacesScrollTheirTextureFromTheFirstFrameReleasedOrNot) {
    auto crawling = material("crawl");
    // A start offset other than zero shows that the scroll is added to the material's own value
    // and that x is left alone.
    crawling->setTextureOffset(game::texts::kMaceScrollTexture, glm::vec2(0.25f, 0.5f));
    auto twoPoint = material("two");
    auto& m = makeMace<game::mace>(glm::vec3(2.f, 1.f, 0.f), glm::vec2(0.f), glm::vec3(4.f, 2.f, 1.f), 4);
    m.mer = crawling;
    auto& b = makeMace<game::maceB>(glm::vec3(0.f), glm::vec2(0.f), glm::vec3(4.f, 2.f, 1.f), 2);
    b.mer = twoPoint;
    // This mace is released and the crawling one is not, yet both scroll at the same rate.
    b.isZhuan = true;
    steps(10);
    const glm::vec2 crawled = crawling->textureOffset(game::texts::kMaceScrollTexture);
    EXPECT_FLOAT_EQ(crawled.x, 0.25f);
    // Ten steps of 0.02 s at 5 per second add 1, so y goes from 0.5 to 1.5.
    EXPECT_NEAR(crawled.y, 0.5f + 10 * 5 * kStep, 1e-4f);
    EXPECT_NEAR(twoPoint->textureOffset(game::texts::kMaceScrollTexture).y, 10 * 5 * kStep, 1e-4f);
    // The mace's own copy of the offset stays equal to what it wrote to the material.
    EXPECT_EQ(m.zz, crawled);
}

struct Victim {
    const char* tag;
    bool dies;
};

class MaceKills : public MechanismTest, public testing::WithParamInterface<Victim> {};

TEST_P(MaceKills, CharactersAndMonstersWhetherMovingOrNot) {
    const Victim& v = GetParam();
    makeMace<game::mace>(glm::vec3(2.f, 1.f, 0.f), glm::vec2(0.f), glm::vec3(4.f, 2.f, 1.f), 4);
    // Eight units away from the first mace, so each creature meets one mace and the two kills are
    // checked separately.
    makeMace<game::maceB>(glm::vec3(10.f, 0.f, 0.f), glm::vec2(0.f), glm::vec3(4.f, 2.f, 1.f), 2);
    SceneObject& nearCrawling = makeCreature(v.tag, glm::vec3(2.f, 1.f, 0.f));
    SceneObject& nearTwoPoint = makeCreature(v.tag, glm::vec3(10.f, 0.f, 0.f));
    // Neither mace has been released, so these kills come from maces that stand still.
    steps(2);
    for (SceneObject* creature : {&nearCrawling, &nearTwoPoint}) {
        engine::Animator& animator = *game::AnimatorOf(*creature);
        // A kill shows in two places, the dead flag and the death state, and an untagged object
        // must show neither.
        EXPECT_EQ(animator.getBool(kAnimDead), v.dies);
        EXPECT_EQ(animator.currentState() == kStateDeath, v.dies);
    }
}

INSTANTIATE_TEST_SUITE_P(Tags, MaceKills,
                         testing::Values(Victim{game::texts::kTagCharacter.data(), true}, Victim{game::texts::kTagMonster.data(), true},
                                         Victim{"Untagged", false}),
                         [](const testing::TestParamInfo<Victim>& info) { return std::string(info.param.tag); });

TEST_F(MechanismTest, AMaceStrikesACharacterThatIsDeadAlready) {
    makeMace<game::mace>(glm::vec3(2.f, 1.f, 0.f), glm::vec2(0.f), glm::vec3(4.f, 2.f, 1.f), 4);
    // Created far from the mace, so that it can be marked dead before the two touch.
    SceneObject& dead = makeCreature(std::string(game::texts::kTagCharacter), glm::vec3(30.f, 0.f, 0.f));
    engine::Animator& animator = *game::AnimatorOf(dead);
    animator.setBool(kAnimDead, true);
    // A state other than death: if the mace passed over creatures already marked dead, the
    // animator would still be in this one at the end.
    animator.play("Lying");
    steps(1);
    dead.transform().setPosition(glm::vec3(2.f, 1.f, 0.f));
    steps(2);
    EXPECT_EQ(animator.currentState(), kStateDeath);
    EXPECT_TRUE(animator.getBool(kAnimDead));
}

} // namespace
} // namespace leveltest
