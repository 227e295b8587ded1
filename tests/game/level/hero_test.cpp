// The hero: hanging and release by rope count, landing, the ground probe, death while hanging
// and while standing, the win walk, skins, the speech bubble, and the two small effect helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/transform.h"
#include "game/level/auto_destroy.h"
#include "game/level/kill_protocol.h"
#include "tests/game/level/hero_fixture.h"

namespace leveltest {
namespace {

using game::texts::kAnimDead;
using game::texts::kAnimFall;
using game::texts::kAnimWalk;
using game::texts::kAnimWin;

// Runs the hero through whole situations in a small physics world: cut loose, landing, killed,
// winning, changing skin, speaking. Each test builds him with the fixture, lets frames pass, acts
// on him through isCut, Kill, Succed or SetSkin, and then reads his public state, the recorded
// sounds and the screens asked for. Many checks sit just before and just after a moment when
// something is due, so the waits within a test add up and can't be changed one at a time.
// Rotations are compared through sameRotation, which takes q and -q as equal and allows about half
// a degree.
bool sameRotation(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 1.f - 1e-5f; }

// The blood emitter's aim: pitch p in whole degrees from -45 down to -124, yaw -180, roll 180.
bool isBloodAim(const glm::quat& rotation) {
    // The pitch can be any whole degree in the range, so a rotation passes if it matches one of
    // the 80 candidates.
    for (int p = -124; p <= -45; ++p)
        if (sameRotation(rotation, engine::quatFromEuler(glm::vec3(float(p), -180.f, 180.f)))) return true;
    return false;
}

// ------------------------------------------------------------------ ropes

class HeroOnRopes : public LevelTest, public testing::WithParamInterface<int> {};

TEST_P(HeroOnRopes, HangsStillUntilTheLastRopesFirstCut) {
    const int ropes = GetParam();
    Hero hero = makeHero(glm::vec3(0.f, 10.f, 0.f));
    for (int i = 0; i < ropes; ++i) addRopeEnd(hero);
    seconds(1);
    EXPECT_EQ(hero.transform().position(), glm::vec3(0.f, 10.f, 0.f));

    // With three ropes this runs for cuts 1 and 2 and expects counts of 2 and 1. With one rope it
    // doesn't run at all, and the first cut is already the last.
    for (int cut = 1; cut < ropes; ++cut) {
        hero.player->isCut();
        EXPECT_EQ(hero.player->RopeHoldCount, ropes - cut);
        EXPECT_FALSE(hero.body->isKinematic) << "he hangs on the other ropes as a dynamic body";
        EXPECT_FALSE(hero.player->CutOver);
        EXPECT_TRUE(hero.link->enabled());
    }
    hero.player->isCut();
    EXPECT_TRUE(hero.player->CutOver);
    // The last cut doesn't count down to 0. CutOver, not the count, tells that he is free.
    EXPECT_EQ(hero.player->RopeHoldCount, 1);
    EXPECT_FALSE(hero.body->isKinematic);
    EXPECT_FALSE(hero.link->enabled());

    hero.player->isCut(); // nothing is left to cut
    EXPECT_EQ(hero.player->RopeHoldCount, 1);
    EXPECT_TRUE(hero.player->CutOver);

    // No frame has run between the cuts, so he is still at y = 10 here and the whole drop falls
    // within this half second.
    seconds(0.5);
    EXPECT_LT(hero.transform().position().y, 9.f) << "free, he falls";
    EXPECT_FALSE(hero.player->Canvans1->activeSelf()) << "his bubble canvas hides once he is free";
}

INSTANTIATE_TEST_SUITE_P(OneToThreeRopes, HeroOnRopes, testing::Values(1, 2, 3));

TEST_F(LevelTest, OnTwoRealRopesHeHangsOnTheOtherAfterTheFirstCutAndFallsAfterTheSecond) {
    const glm::vec3 start(0.f, 10.f, 0.f);
    const glm::vec3 leftHook(-2.f, 14.f, 0.f), rightHook(2.f, 14.f, 0.f);
    Hero hero = makeHero(start);
    engine::rope::Rope& left = hangOnRope(hero, leftHook);
    engine::rope::Rope& right = hangOnRope(hero, rightHook);
    seconds(1);
    EXPECT_EQ(hero.transform().position(), start);

    // Tearing breaks the rope in the physics, while isCut tells the hero about it. A cut in these
    // tests needs both calls.
    tearInTheMiddle(left);
    hero.player->isCut();
    seconds(3);
    // The hook is 2 across and 4 up, so reach is about 4.47. With 15 % allowed for stretch, he
    // must stay within about 5.14 of it.
    const float reach = glm::distance(start, rightHook);
    EXPECT_FALSE(hero.player->CutOver);
    EXPECT_LT(glm::distance(hero.transform().position(), rightHook), reach * 1.15f) << "the right rope holds him";

    tearInTheMiddle(right);
    hero.player->isCut();
    EXPECT_TRUE(hero.player->CutOver);
    seconds(1);
    // The rope could let him down to about 14 - 5.14 = 8.86. The limit lies 3 lower, near 5.86, so
    // swinging on a stretched rope can't pass for a fall.
    EXPECT_LT(hero.transform().position().y, 14.f - reach * 1.15f - 3.f) << "free, he falls";
}

TEST_F(LevelTest, ACutWithoutRopesChangesNothing) {
    Hero hero = makeHero(glm::vec3(0.f, 10.f, 0.f));
    steps(1);
    hero.player->isCut();
    // Having no ropes is not the same as being cut free: the count must not drop below 0, and he
    // stays kinematic with his link on.
    EXPECT_EQ(hero.player->RopeHoldCount, 0);
    EXPECT_TRUE(hero.body->isKinematic);
    EXPECT_FALSE(hero.player->CutOver);
    EXPECT_TRUE(hero.link->enabled());
}

// ------------------------------------------------------------------ falling and landing

TEST_F(LevelTest, LandsOnceWithItsSoundEffectAndFreedRopes) {
    makeGround(0.f);
    Hero hero = makeHero(glm::vec3(0.f, 8.f, 0.f));
    auto& rope = addRopeEnd(hero);
    // Kept from before the landing, so that the same object can be followed once it has left the
    // hero.
    engine::SceneObject* waist = hero.player->WRope.get();
    ASSERT_NE(waist, nullptr);
    steps(1);
    hero.player->isCut();

    // Five frames are 0.1 s. His capsule's lower end started 5.5 above the ground, so he is still
    // well in the air.
    steps(5);
    EXPECT_TRUE(hero.player->isFall);
    EXPECT_TRUE(hero.animator().getBool(kAnimFall));
    EXPECT_FALSE(hero.player->isGround);
    EXPECT_TRUE(rope.enabled());
    EXPECT_EQ(timesPlayed(kLandSound), 0);

    secondsUntil([&] { return hero.player->isGround; }, 3);
    ASSERT_TRUE(hero.player->isGround);
    EXPECT_FALSE(hero.animator().getBool(kAnimFall));
    EXPECT_EQ(timesPlayed(kLandSound), 1);
    EXPECT_FALSE(rope.enabled()) << "his ropes let go once he stands";
    // The map's parent is the MapNode object, so the waist rope ends up as a sibling of the map
    // and no longer moves with the hero.
    EXPECT_EQ(waist->transform().parent(), map->transform().parent()) << "the waist rope drops beside the level";

    // 0.3 s lies before both delays, 0.35 s and 0.4 s. The further 0.16 s makes 0.46 s, past both.
    seconds(0.3);
    EXPECT_TRUE(hero.player->isFall) << "the fall ends 0.4 s after landing";
    EXPECT_FALSE(hero.player->fallEff->isPlaying()) << "the landing effect comes 0.35 s after landing";
    seconds(0.16);
    EXPECT_FALSE(hero.player->isFall);
    EXPECT_TRUE(hero.player->fallEff->isPlaying());

    seconds(1);
    EXPECT_FALSE(waist->activeSelf()) << "the dropped waist rope hides after 0.5 s";
    EXPECT_EQ(timesPlayed(kLandSound), 1) << "standing on does not play the sound again";
    // The capsule is 2.5 high and centred 1.25 below him, so with the ground at 0 his own position
    // rests at 2.5.
    EXPECT_NEAR(hero.transform().position().y, 2.5f, 0.05f) << "he rests on the ground";
}

TEST_F(LevelTest, AnEmptyProbeKeepsTheGroundAndFallStateAndANonGroundProbeClearsThem) {
    Hero hero = makeHero(glm::vec3(0.f, 10.f, 0.f));
    // Centred on him and 1 high, the capsule now ends 0.5 below his centre. Left as built, it
    // would itself be a non-ground hit.
    hero.capsule->center = glm::vec3(0.f); // his body stays out of the probe
    hero.capsule->height = 1.f;
    addRopeEnd(hero);
    steps(1);
    hero.player->isCut();
    ASSERT_TRUE(hero.player->CutOver);
    // Without gravity he stays at y = 10 although he is free, so the probe keeps finding nothing.
    hero.body->useGravity = false;
    // Set by hand: if it is still true ten frames later, an empty probe has not written to it.
    hero.player->isGround = true;
    steps(10);
    EXPECT_TRUE(hero.player->isGround);
    EXPECT_FALSE(hero.player->isFall);

    engine::SceneObject& ledge = engine::world().createObject("Ledge", &map->transform());
    // The ledge spans y 7.5 to 7.7, which is 2.3 to 2.5 below his centre. It has no ground tag, so
    // the probe hits something that isn't ground.
    ledge.transform().setPosition(glm::vec3(0.f, 7.6f, 0.f));
    ledge.addComponent<engine::BoxCollider>().size = glm::vec3(1.f, 0.2f, 1.f);
    // Tilted on all three axes, so the check below can tell that pitch and roll are cleared while
    // the yaw of 30 survives.
    hero.transform().setEulerAngles(glm::vec3(20.f, 30.f, 10.f));
    steps(1);
    EXPECT_FALSE(hero.player->isGround);
    EXPECT_TRUE(hero.player->isFall);
    EXPECT_TRUE(sameRotation(hero.transform().rotation(), engine::quatFromEuler(glm::vec3(0.f, 30.f, 0.f))))
        << "set upright, his yaw kept";
}

TEST_F(LevelTest, WhileHangingTheFallStateNeverChanges) {
    Hero hero = makeHero(glm::vec3(0.f, 10.f, 0.f)); // his own capsule fills the probe: no ground
    addRopeEnd(hero);
    seconds(0.5);
    // Once he is free, a probe that hits only his own body starts the fall, as in the landing
    // test. While he hangs, the same hit must change nothing.
    EXPECT_FALSE(hero.player->isGround);
    EXPECT_FALSE(hero.player->isFall);
    EXPECT_FALSE(hero.animator().getBool(kAnimFall));
}

// ------------------------------------------------------------------ death

TEST_F(LevelTest, KilledWhileHangingGoesLimpStaysKinematicAndAsksForTheLossScreenASecondLater) {
    Hero hero = makeHero(glm::vec3(0.f, 10.f, 0.f));
    auto& rope = addRopeEnd(hero);
    steps(1);
    // The fixture's skin has a single limb with one body and one collider, so index 0 is the whole
    // ragdoll.
    engine::Rigidbody* limb = hero.player->allRig.at(0).get();
    engine::Collider* limbCollider = hero.player->allColl.at(0).get();
    ASSERT_TRUE(limb && limbCollider);
    // Alive, the limb is kinematic with its collider off. Death must flip both, or the ragdoll
    // would neither fall nor collide.
    EXPECT_TRUE(limb->isKinematic);
    EXPECT_FALSE(limbCollider->enabled());
    const float limbY = limb->transform().position().y;

    game::Kill(*hero.object);
    steps(1);
    const double diedAt = now();
    EXPECT_TRUE(hero.player->isDead);
    EXPECT_FALSE(rope.enabled());
    EXPECT_TRUE(hero.body->isKinematic);
    EXPECT_FALSE(hero.animator().enabled());
    EXPECT_FALSE(hero.capsule->enabled());
    EXPECT_FALSE(hero.player->Coll1->enabled());
    EXPECT_FALSE(hero.player->Coll2->enabled());
    EXPECT_FALSE(limb->isKinematic);
    EXPECT_TRUE(limbCollider->enabled());
    EXPECT_EQ(timesPlayed(kDeadSound), 1);

    const double waited = secondsUntil([&] { return !screen->asked.empty(); }, 3);
    // The tolerance of 0.03 s is one and a half frames, since the kill and the screen can each be
    // seen only on a frame boundary.
    EXPECT_NEAR(now() - diedAt, 1.0, 0.03);
    EXPECT_LT(waited, 3);
    EXPECT_EQ(screen->asked, std::vector<bool>{false});
    EXPECT_LT(limb->transform().position().y, limbY - 0.5f) << "the ragdoll falls";
    EXPECT_EQ(hero.transform().position(), glm::vec3(0.f, 10.f, 0.f));
    seconds(2);
    EXPECT_EQ(screen->asked, std::vector<bool>{false}) << "asked once";
    EXPECT_EQ(timesPlayed(kDeadSound), 1);
}

TEST_F(LevelTest, KilledWhileStandingKeepsADynamicBodyWithoutGravityOrCapsule) {
    makeGround(0.f);
    // His capsule's lower end starts 0.1 above the ground, so he lands almost at once after the
    // cut.
    Hero hero = makeHero(glm::vec3(0.f, 2.6f, 0.f));
    addRopeEnd(hero);
    steps(1);
    hero.player->isCut();
    secondsUntil([&] { return hero.player->isGround; }, 2);
    ASSERT_TRUE(hero.player->isGround);

    hero.body->setVelocity(glm::vec3(3.f, 0.f, 2.f));
    game::Kill(*hero.object);
    steps(1);
    EXPECT_TRUE(hero.player->isDead);
    EXPECT_FALSE(hero.body->isKinematic);
    EXPECT_FALSE(hero.body->useGravity);
    EXPECT_FALSE(hero.capsule->enabled());
    for (int i = 0; i < 10; ++i) {
        // The sideways push is renewed before each step and must be gone after it, which shows
        // that a dead hero's drift is stopped every frame and not just once at death. The vertical
        // speed is passed through unchanged.
        hero.body->setVelocity(glm::vec3(1.f, hero.body->velocity().y, -1.f));
        steps(1);
        EXPECT_NEAR(hero.body->velocity().x, 0.f, 1e-5f);
        EXPECT_NEAR(hero.body->velocity().z, 0.f, 1e-5f);
    }
}

TEST_F(LevelTest, DeathReAimsTheBloodEmitterThreeTimesASecondApart) {
    Hero hero = makeHero(glm::vec3(0.f, 10.f, 0.f));
    // The blood emitter is found only about 0.1 s after the skin is set, so BloodP would still be
    // null without this wait.
    seconds(0.2);
    engine::ParticleSystem* blood = hero.player->BloodP.get();
    ASSERT_NE(blood, nullptr);
    blood->play();
    game::Kill(*hero.object);
    steps(1);
    EXPECT_FALSE(blood->isPlaying()) << "stopped";
    for (int aim = 0; aim < 3; ++aim) {
        EXPECT_TRUE(isBloodAim(blood->transform().rotation())) << "aim " << aim;
        // The identity rotation is not a blood aim, so the next round passes only if the emitter
        // has been aimed afresh.
        blood->transform().setRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
        // Checks fall at about 0.02, 1.07 and 2.12 s after the kill, each just past an aim. The
        // last one, near 3.17 s, would catch a fourth.
        seconds(1.05);
    }
    EXPECT_FALSE(isBloodAim(blood->transform().rotation())) << "no fourth aim";
}

// ------------------------------------------------------------------ win

TEST_F(LevelTest, TheWinPoseLastsTwoSecondsThenTheWalkIntoTheDoorEndsOnTheWinScreen) {
    Hero hero = makeHero(glm::vec3(1.f, 10.f, 0.f));
    steps(1);
    hero.player->isWin = true;
    hero.player->Succed();
    EXPECT_TRUE(hero.animator().getBool(kAnimWin));
    const double start = now();
    seconds(1.9);
    EXPECT_TRUE(hero.animator().getBool(kAnimWin));
    EXPECT_EQ(hero.transform().position().z, 0.f);

    secondsUntil([&] { return !screen->asked.empty(); }, 3);
    // Two seconds of pose and one more until the screen make 3.0 s.
    EXPECT_NEAR(now() - start, 3.0, 0.05);
    EXPECT_EQ(screen->asked, std::vector<bool>{true});
    EXPECT_FLOAT_EQ(hero.transform().position().z, 7.f);
    EXPECT_FALSE(hero.animator().getBool(kAnimWin));
    EXPECT_TRUE(hero.animator().getBool(kAnimWalk));
    // The model is set up turned by 180 degrees, so an identity rotation means he has turned round
    // to walk towards +z.
    EXPECT_TRUE(sameRotation(hero.animator().transform().rotation(), glm::quat(1.f, 0.f, 0.f, 0.f)));
}

TEST_F(LevelTest, KilledDuringTheWinPoseNeverWalksInAndOnlyLoses) {
    Hero hero = makeHero(glm::vec3(1.f, 10.f, 0.f));
    steps(1);
    hero.player->isWin = true;
    hero.player->Succed();
    seconds(1);
    game::Kill(*hero.object);
    // Long enough to pass both the loss screen, 1 s after the kill, and the moment at 3 s when the
    // win screen would have come.
    seconds(4);
    EXPECT_EQ(screen->asked, std::vector<bool>{false});
    EXPECT_EQ(hero.transform().position().z, 0.f);
    EXPECT_FALSE(hero.animator().getBool(kAnimWalk));
}

TEST_F(LevelTest, KilledDuringTheWalkIntoTheDoorOnlyLoses) {
    Hero hero = makeHero(glm::vec3(1.f, 10.f, 0.f));
    steps(1);
    hero.player->Succed();
    // 2.5 s lies between the end of the pose at 2 s and the win screen at 3 s, so the kill strikes
    // in mid-walk.
    seconds(2.5);
    game::Kill(*hero.object);
    seconds(3);
    EXPECT_EQ(screen->asked, std::vector<bool>{false});
    EXPECT_LT(hero.transform().position().z, 7.f) << "the walk's tween ends with his death";
}

// ------------------------------------------------------------------ skins

TEST_F(LevelTest, TheSkinModelIsPlacedDressedAndHeldStill) {
    Hero hero = makeHero(glm::vec3(2.f, 10.f, 0.f));
    seconds(0.2);
    EXPECT_EQ(manager->player.get(), hero.player) << "the store reaches him through the manager";
    engine::SceneObject& model = hero.model();
    EXPECT_EQ(model.name, kSkinA);
    EXPECT_EQ(model.transform().parent(), &hero.transform());
    EXPECT_EQ(model.transform().localPosition, glm::vec3(0.f, -2.35f, -0.3f));
    EXPECT_TRUE(sameRotation(model.transform().rotation(), engine::quatFromEuler(glm::vec3(0.f, 180.f, 0.f))));
    EXPECT_EQ(hero.player->ani.get(), model.getComponent<engine::Animator>());
    ASSERT_TRUE(hero.player->Wrope1 && hero.player->Wrope2);
    // The manager's mer is 1, which picks the second of its two materials. Both meshes of the
    // waist rope must get it.
    EXPECT_EQ(hero.player->Wrope1->material, manager->WropeMeterial[1]);
    EXPECT_EQ(hero.player->Wrope2->material, manager->WropeMeterial[1]);
    ASSERT_EQ(hero.player->allRig.size(), 1u);
    EXPECT_TRUE(hero.player->allRig[0]->isKinematic);
    ASSERT_EQ(hero.player->allColl.size(), 1u);
    EXPECT_FALSE(hero.player->allColl[0]->enabled());
    ASSERT_TRUE(hero.player->BloodP);
    EXPECT_TRUE(hero.player->BloodP->transform().isChildOf(model.transform()));
}

TEST_F(LevelTest, ASkinChangeReplacesTheModelAndFindsTheNewBloodEmitterATenthOfASecondLater) {
    Hero hero = makeHero(glm::vec3(0.f, 10.f, 0.f));
    seconds(0.2);
    // A Ref turns false once its object is destroyed, which a plain pointer couldn't show.
    engine::Ref<engine::SceneObject> oldModel = hero.player->nowModel;
    // SetSkin takes no argument and goes by this id, so the id has to be changed first.
    game::GameSet::instance().userData.nowSkinId = kSkinB;
    hero.player->SetSkin();
    steps(1);
    EXPECT_FALSE(oldModel) << "the old model is gone";
    engine::SceneObject& model = hero.model();
    EXPECT_EQ(model.name, kSkinB);
    ASSERT_EQ(hero.player->allRig.size(), 1u);
    EXPECT_TRUE(hero.player->allRig[0]->transform().isChildOf(model.transform()));
    // For about a tenth of a second after a skin change there is no emitter, so code that uses
    // BloodP must expect null.
    EXPECT_FALSE(hero.player->BloodP) << "the old emitter went with its model";
    seconds(0.1);
    ASSERT_TRUE(hero.player->BloodP);
    EXPECT_TRUE(hero.player->BloodP->transform().isChildOf(model.transform()));
}

// ------------------------------------------------------------------ speech bubble

struct BubbleCase {
    // The sign picks the side: a positive x puts the bubble at -80, a negative x puts it at +80
    // with the image mirrored by a scale of -1.
    float heroX;
    glm::vec3 imageScale;
    glm::vec3 imagePosition;
    glm::vec3 textPosition;
};

class HeroBubble : public LevelTest, public testing::WithParamInterface<BubbleCase> {};

TEST_P(HeroBubble, ShowsEveryFiveSecondsForTwoOnTheSideAwayFromTheNearerEdge) {
    const BubbleCase& c = GetParam();
    manager->isStart = true;
    Hero hero = makeHero(glm::vec3(c.heroX, 10.f, 0.f));
    engine::Transform& image = hero.player->ChatImg->transform();
    engine::Transform& text = hero.player->ChatText->transform();
    image.localPosition = glm::vec3(5.f, 0.f, 0.f); // where it last was
    steps(1);
    // The checks fall at about 4.92 s (hidden), 5.07 s (shown), 6.97 s (still shown), 7.12 s
    // (hidden) and 10.12 s (shown again).
    seconds(4.9);
    EXPECT_FALSE(image.sceneObject().activeSelf());
    seconds(0.15);
    EXPECT_TRUE(image.sceneObject().activeSelf());
    EXPECT_TRUE(text.sceneObject().activeSelf());
    EXPECT_EQ(image.localScale, c.imageScale);
    EXPECT_EQ(image.localPosition, c.imagePosition);
    EXPECT_EQ(text.localPosition, c.textPosition);
    seconds(1.9);
    EXPECT_TRUE(image.sceneObject().activeSelf());
    seconds(0.15);
    EXPECT_FALSE(image.sceneObject().activeSelf());
    EXPECT_FALSE(text.sceneObject().activeSelf());
    seconds(3);
    EXPECT_TRUE(image.sceneObject().activeSelf()) << "the next bubble, 5 s after the first";
}

INSTANTIATE_TEST_SUITE_P(
    Sides, HeroBubble,
    testing::Values(BubbleCase{3.f, {1.f, 1.f, 1.f}, {-80.f, 0.f, 0.f}, {-80.f, 12.f, 0.f}},
                    BubbleCase{-3.f, {-1.f, 1.f, 1.f}, {80.f, 0.f, 0.f}, {80.f, 12.f, 0.f}},
                    BubbleCase{0.f, {1.f, 1.f, 1.f}, {5.f, 0.f, 0.f}, {0.f, 12.f, 0.f}}));

TEST_F(LevelTest, NoBubbleBeforePlayStarts) {
    Hero hero = makeHero(glm::vec3(3.f, 10.f, 0.f));
    // Bubbles would be due at 5 and 10 s and last 2 s, so one would be showing at 11 s if the
    // timer ran before play.
    seconds(11);
    EXPECT_FALSE(hero.player->ChatImg->sceneObject().activeSelf());
    EXPECT_FALSE(hero.player->ChatText->sceneObject().activeSelf());
}

// ------------------------------------------------------------------ blood marker, self-destruction

TEST_F(LevelTest, ABloodMarkerWithAnEmitterHandsItToItsParentAndGoes) {
    engine::SceneObject& body = engine::world().createObject("Body");
    engine::SceneObject& marker = engine::world().createObject("Marker", &body.transform());
    engine::SceneObject& emitter = engine::world().createObject("Emitter", &marker.transform());
    auto& particles = emitter.addComponent<engine::ParticleSystem>();
    marker.addComponent<game::Blood>().now = &particles;
    engine::SceneObject& plain = engine::world().createObject("PlainMarker", &body.transform());
    plain.addComponent<game::Blood>();
    engine::Ref<engine::SceneObject> markerRef = marker;
    steps(1);
    // The emitter has to change parent before its marker is destroyed, or it would go down with
    // it.
    EXPECT_EQ(emitter.transform().parent(), &body.transform());
    EXPECT_FALSE(markerRef);
    EXPECT_EQ(plain.transform().parent(), &body.transform()) << "a marker without an emitter stays";
}

TEST_F(LevelTest, AutoDestroyRemovesItsObjectAfterItsTimeUnlessSwitchedOffFirst) {
    auto make = [](const char* name) {
        engine::ConstructionScope scope;
        engine::SceneObject& o = engine::world().createObject(name);
        o.addComponent<game::AutoDestroy>().time = 0.5f;
        return engine::Ref<engine::SceneObject>(o);
    };
    engine::Ref<engine::SceneObject> effect = make("Effect");
    engine::Ref<engine::SceneObject> hidden = make("Hidden");
    seconds(0.2);
    // Switched off at 0.2 s, well before its 0.5 s are up. The other object is checked at 0.4 s,
    // still there, and at 0.52 s, gone.
    hidden->setActive(false);
    seconds(0.2);
    EXPECT_TRUE(effect);
    seconds(0.12);
    EXPECT_FALSE(effect);
    // By now about 1.5 s have passed, so a countdown that went on while the object was off would
    // have removed it.
    seconds(1);
    EXPECT_TRUE(hidden);
}

} // namespace
} // namespace leveltest
