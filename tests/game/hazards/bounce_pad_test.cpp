// The bounce pad: the normal and the mirrored bounce, who is bounced, the knock-away and squash by
// monsters, and the landing freeze of a pad that ropes can touch.
#include <gtest/gtest.h>

#include <vector>

#include "engine/rope/rope_collider.h"
#include "engine/tween/transform_tweens.h"
#include "game/hazards/bezier_tween.h"
#include "game/hazards/bounce_pad.h"
#include "tests/game/hazards/hazard_fixture.h"

namespace hazardtest {
namespace {

// Builds a pad with its three path markers and two planes, then drives it by contacts handed
// straight to onContactEnter or by a real fall through the physics. Characters are checked against
// the curve from BouncePath, and monsters against what happens to the pad itself. The pad's first
// frame has to run before path positions are compared, since it moves the end marker. `box`
// follows the pad built last and shows whether that pad can still be touched. Tests that loop over
// cases reset the world and call SetUp again, so nothing made in one case may be used in the next.
class BouncePadTest : public HazardTest {
protected:
    // A pad at `at` with its markers: start on the pad, apex 6 up and 1 right, end 8 to the right.
    game::Item_mushroom& makePad(glm::vec3 at, bool is44 = false) {
        SceneObject& object = make("Pad", nullptr, at);
        object.addComponent<engine::Rigidbody>().isKinematic = true;
        box = &object.addComponent<engine::BoxCollider>();
        box->size = glm::vec3(2.f, 0.5f, 2.f);
        auto& pad = object.addComponent<game::Item_mushroom>();
        pad.is44 = is44;
        pad.startPos = &make("Start", nullptr, at + glm::vec3(0.f, 0.5f, 0.f)).transform();
        pad.maxHPos = &make("Apex", nullptr, at + glm::vec3(1.f, 6.5f, 0.f)).transform();
        // The z of 3 gives the first frame something to flatten; with z 0 that check would also
        // pass on a pad that did nothing.
        pad.endPos = &make("End", nullptr, at + glm::vec3(8.f, 0.f, 3.f)).transform();
        pad.Endplane = &make("EndPlane");
        pad.MaxPlane = &make("MaxPlane");
        return pad;
    }
    game::Item_mushroom& readyPad(glm::vec3 at, bool is44 = false) {
        game::Item_mushroom& pad = makePad(at, is44);
        steps(1); // first frame
        return pad;
    }
    // The expected landing point is the curve's last sample, not its last control, so the tests
    // need not assume that the sampling reaches the control exactly.
    static glm::vec3 lastSample(const std::vector<glm::vec3>& controls) {
        game::BezierTween::BezierPath path;
        path.CreateCurve(controls);
        return path.pathPoints.back();
    }

    engine::BoxCollider* box = nullptr;
};

TEST_F(BouncePadTest, FirstFrameFlattensTheEndMarkerAndHidesThePlanes) {
    game::Item_mushroom& pad = readyPad(glm::vec3(-2.f, 0.f, 0.f));
    EXPECT_EQ(pad.endPos->position(), glm::vec3(6.f, 0.f, 0.f));
    EXPECT_FALSE(pad.Endplane->activeSelf());
    EXPECT_FALSE(pad.MaxPlane->activeSelf());
}

TEST_F(BouncePadTest, AFallingCharacterIsThrownAlongTheCurveWithItsTweensKilled) {
    readyPad(glm::vec3(-2.f, 0.f, 0.f));
    game::Item_mushroom& pad = *engine::world().findObjectsOfType<game::Item_mushroom>().front();
    makeGround(-3.f);
    SceneObject& cat = makeCreature(std::string(kTagCharacter), glm::vec3(-2.5f, 3.f, 0.f), 0.4f);
    auto& body = *cat.getComponent<engine::Rigidbody>();
    body.isKinematic = false;
    body.constraints = engine::RigidbodyConstraints::FreezeRotation;
    // The tween runs for 30 s and the wait below for at most 2 s, so it can become inactive in
    // time only by being killed. Its target is the z where the cat already stands, so it does not
    // carry the cat off the pad.
    const engine::tween::Tween patrol = engine::tween::moveZ(cat.transform(), 0.f, {.duration = 30.f});

    ASSERT_GT(secondsUntil([&] { return !patrol.isActive(); }, 2.0), 0.0);
    EXPECT_FALSE(pad.isHuan) << "it came down left of the pad";
    EXPECT_EQ(timesPlayed(kBounceSound), 1);
    const std::vector<glm::vec3> path = pad.BouncePath(false);
    // The normal path doubles the apex as a vector from the world origin, not from the pad: (-1,
    // 6.5, 0) becomes the control (-2, 13, 0).
    EXPECT_EQ(path[1], 2.f * pad.maxHPos->position());
    const double d = (pad.maxHPos->position().y - pad.startPos->position().y) / 6.0; // 1 s
    seconds(d * 0.5);
    EXPECT_GT(cat.transform().position().y, 4.f) << "up on the arc";
    // The second half of the flight plus a small margin. The tolerance of 0.3 leaves room for a
    // dynamic body; the kinematic heroes below are held to 1e-3.
    seconds(d * 0.5 + 0.02);
    EXPECT_LT(glm::distance(cat.transform().position(), lastSample(path)), 0.3f);
}

TEST_F(BouncePadTest, TheMirroredPathMirrorsAboutTheWorldCentreAndTakesTheApexItself) {
    game::Item_mushroom& pad = readyPad(glm::vec3(-2.f, 0.f, 0.f), true);
    const std::vector<glm::vec3> mirrored = pad.BouncePath(true);
    ASSERT_EQ(mirrored.size(), 4u);
    EXPECT_EQ(mirrored[0], glm::vec3(-2.f, 0.5f, 0.f));
    // The apex marker is at x -2 + 1 = -1, so its mirror is at 1. The height stays 6.5, where the
    // normal path would have 13.
    EXPECT_EQ(mirrored[1], glm::vec3(1.f, 6.5f, 0.f));
    EXPECT_EQ(mirrored[2], mirrored[1]);
    // The end marker is at x -2 + 8 = 6 and becomes -6. Only the start keeps its own x, so a
    // mirrored flight still leaves from the pad.
    EXPECT_EQ(mirrored[3], glm::vec3(-6.f, 0.f, 0.f));
}

TEST_F(BouncePadTest, WithTheSideSwitchTheSideOfTheTouchChoosesThePath) {
    struct Case {
        bool is44;
        float dx; // of the character from the pad
        bool mirrored;
    };
    // A dx of 0 counts as the right side. The last case touches on the right without the switch:
    // isHuan is still set, but the flight takes the normal path.
    for (const Case c : {Case{true, -0.5f, false}, Case{true, 0.f, true}, Case{true, 0.5f, true}, Case{false, 0.5f, false}}) {
        engine::world().reset();
        SetUp();
        game::Item_mushroom& pad = readyPad(glm::vec3(-2.f, 0.f, 0.f), c.is44);
        SceneObject& hero = makeCreature(std::string(kTagCharacter), glm::vec3(-2.f + c.dx, 0.5f, 0.f));
        pad.onContactEnter(touching(hero));
        EXPECT_EQ(pad.isHuan, c.dx >= 0.f);
        seconds(1.1);
        EXPECT_LT(glm::distance(hero.transform().position(), lastSample(pad.BouncePath(c.mirrored))), 1e-3f)
            << "is44 " << c.is44 << ", dx " << c.dx;
    }
}

TEST_F(BouncePadTest, DeadCharactersAreNotBouncedAndAnApexBelowTheStartJumpsAtOnce) {
    game::Item_mushroom& pad = readyPad(glm::vec3(-2.f, 0.f, 0.f));
    SceneObject& corpse = makeCreature(std::string(kTagCharacter), glm::vec3(-2.f, 0.5f, 0.f));
    markDeadQuietly(corpse);
    pad.onContactEnter(touching(corpse));
    steps(5);
    EXPECT_EQ(corpse.transform().position(), glm::vec3(-2.f, 0.5f, 0.f));
    EXPECT_EQ(timesPlayed(kBounceSound), 0);

    pad.maxHPos->setPosition(glm::vec3(0.f, -1.f, 0.f)); // duration (-1 - 0.5) / 6 < 0
    SceneObject& hero = makeCreature(std::string(kTagCharacter), glm::vec3(-2.f, 0.5f, 0.f));
    pad.onContactEnter(touching(hero));
    // The duration is -1.5 / 6 = -0.25 s, so one step is enough to reach the end, and the position
    // can be compared exactly.
    steps(1);
    EXPECT_EQ(hero.transform().position(), lastSample(pad.BouncePath(false)));
}

TEST_F(BouncePadTest, ALiveMonsterKnocksThePadAwayADeadOneDoesNot) {
    game::Item_mushroom& pad = readyPad(glm::vec3(-2.f, 0.f, 0.f));
    SceneObject& corpse = makeCreature(std::string(kTagMonster), glm::vec3(-1.f, 0.5f, 0.f));
    markDeadQuietly(corpse);
    // The corpse has to come first: the live monster's hit switches the box off, and after that an
    // ignored contact could not be told from a handled one.
    pad.onContactEnter(touching(corpse));
    EXPECT_TRUE(box->enabled());
    pad.onContactEnter(touching(makeCreature(std::string(kTagMonster), glm::vec3(-1.f, 0.5f, 0.f))));
    EXPECT_FALSE(box->enabled());
    EXPECT_EQ(timesPlayed(kKnockSound), 1);
    seconds(0.4);
    // From (-2, 0, 0) the pad has gone 5 up and 7 along negative z, and 315 degrees is the same
    // turn as -45.
    EXPECT_LT(glm::distance(pad.transform().position(), glm::vec3(-2.f, 5.f, -7.f)), 1e-4f);
    EXPECT_NEAR(pad.transform().eulerAngles().x, 315.f, 0.01f);
}

TEST_F(BouncePadTest, WithTheSideSwitchAnyMonsterSquashesThePad) {
    game::Item_mushroom& pad = readyPad(glm::vec3(-2.f, 0.f, 0.f), true);
    SceneObject& corpse = makeCreature(std::string(kTagMonster), glm::vec3(-1.f, 0.5f, 0.f));
    markDeadQuietly(corpse);
    pad.onContactEnter(touching(corpse));
    EXPECT_FALSE(box->enabled());
    // Halfway through, the pad is partly flattened and still active; at 0.5 + 0.55 = 1.05 s it is
    // gone. The silent knock sound shows that the squash replaces the knock-away.
    seconds(0.5);
    EXPECT_GT(pad.transform().localScale.y, 0.5f);
    EXPECT_LT(pad.transform().localScale.y, 1.f);
    EXPECT_TRUE(pad.sceneObject().activeSelf());
    seconds(0.55);
    EXPECT_FALSE(pad.sceneObject().activeSelf());
    EXPECT_EQ(timesPlayed(kKnockSound), 0);
}

TEST_F(BouncePadTest, APadThatRopesTouchFreezesOnLandingAndOneWithoutDoesNot) {
    for (const bool ropeCollider : {true, false}) {
        engine::world().reset();
        SetUp();
        game::Item_mushroom& pad = makePad(glm::vec3(0.f, 2.f, 0.f));
        auto& body = *pad.sceneObject().getComponent<engine::Rigidbody>();
        // makePad leaves the body kinematic, which would hold the pad in the air. It is released
        // before any step runs, so the pad falls from the start.
        body.isKinematic = false;
        engine::rope::RopeCollider* ropes = ropeCollider ? &pad.sceneObject().addComponent<engine::rope::RopeCollider>() : nullptr;
        makeGround(0.f);
        // With a rope collider the wait ends at the landing. Without one it runs the full 2 s,
        // long enough to fall 2 units, so a body that is still dynamic has landed and was not
        // frozen.
        secondsUntil([&] { return body.isKinematic; }, 2.0);
        EXPECT_EQ(body.isKinematic, ropeCollider);
        if (ropes) {
            EXPECT_FALSE(ropes->enabled());
        }
    }
}

} // namespace
} // namespace hazardtest
