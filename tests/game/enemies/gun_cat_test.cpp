// The gun cat: its shots at characters and monsters, the wall rule, its patrol, its death with the
// battle music, its freeze and its knock-away.
#include <optional>

#include "engine/core/world.h"
#include "tests/game/enemies/enemy_fixture.h"

namespace enemytest {
namespace {

using game::Cat;

// Runs the gun cat in a simulated world and judges it by what it leaves behind. Each test builds a
// cat and mostly a target with the shared fixture, moves time on with steps, seconds or
// secondsUntil, then reads the outcome: bullets are the children of the shots node, a death is the
// dead mark, and the battle music follows the manager's enemy count. Nothing happens between those
// time calls, so whatever is set between two of them takes effect together.
class GunCat : public EnemyTest {};

TEST_F(GunCat, ShootsACharacterInItsBoxWithABulletThatKillsOnArrival) {
    Cat& cat = gunCat(4.f);
    cat.isWalk = true;
    SceneObject& target = creature(std::string(texts::kTagCharacter), glm::vec3(-6.f, kGroundTop, 0.f));
    EXPECT_LT(secondsUntil([&] { return shotsInFlight() > 0; }, 1.0), 1.0) << "no shot";
    // The reference is held past the hit: a bullet fired at a character stays among the shots
    // after it arrives, so its resting place can still be read further down.
    Transform& shot = shots->transform().child(0)->transform();
    // At 50 units a second one 0.02 s step carries the bullet a whole unit, twenty times this
    // tolerance, so the check also proves that the bullet has not moved yet.
    EXPECT_LT(glm::distance(shot.position(), cat.GUNPos->position()), 0.05f) << "the bullet starts at the muzzle";
    EXPECT_FALSE(dead(target)) << "the bullet is still in flight";
    EXPECT_FALSE(cat.isWalk) << "an attack ends the patrol";
    EXPECT_TRUE(animatorOf(cat.sceneObject()).getBool(texts::kAnimAttack));
    EXPECT_NEAR(cat.transform().eulerAngles().y, 270.f, 0.01f) << "turned towards the target on its left";

    // 50 units a second over the 10 units to the target.
    const double flight = secondsUntil([&] { return dead(target); }, 1.0);
    // 10 units / 50 = 0.2 s; the tolerance allows for two steps of 0.02 s.
    EXPECT_NEAR(flight, 10.0 / Cat::kBulletSpeed, 0.05);
    EXPECT_EQ(animatorOf(target).currentState(), texts::kStateDeath);
    EXPECT_NEAR(shot.position().x, -6.f, 0.01f) << "the bullet stays where it stopped";

    // A shot already wound up still goes; then shots stop, the target being dead.
    seconds(Cat::kShotDelay + 0.05);
    const std::size_t fired = shotsInFlight();
    seconds(1.0);
    EXPECT_EQ(shotsInFlight(), fired);
}

TEST_F(GunCat, ShootsAtAMonsterAgainAndAgainWithoutKillingIt) {
    gunCat(4.f);
    SceneObject& target = creature(std::string(texts::kTagMonster), glm::vec3(-6.f, kGroundTop, 0.f));
    int fired = 0;
    std::size_t seen = 0;
    for (int i = 0; i < 150; ++i) { // 3 s
        steps(1);
        // Bullets at a monster vanish on arrival, so the total cannot be read at the end; a rise
        // from one step to the next marks a shot. A flight of 0.2 s against 0.9 s between shots
        // keeps an arrival from masking a launch.
        if (shotsInFlight() > seen) ++fired;
        seen = shotsInFlight();
    }
    // With 0.9 s between shots, 3 s hold four if the first goes within 0.3 s (0.3, 1.2, 2.1, 3.0)
    // and otherwise three.
    EXPECT_GE(fired, 3) << "a monster is shot at each time the cat is free again (0.9 s)";
    EXPECT_LE(fired, 4);
    EXPECT_FALSE(dead(target));
    EXPECT_LE(shotsInFlight(), 1u) << "a bullet at a monster goes when it arrives";
}

TEST_F(GunCat, NeverTakesItsOwnKindByNameNorObjectsOfOtherTags) {
    Cat& cat = gunCat(4.f);
    // It carries the tag of a valid target, so only its name can keep it from being shot.
    SceneObject& other = creature(std::string(texts::kTagCharacter), glm::vec3(-3.f, kGroundTop, 0.f),
                                  std::string(texts::kCatExcludedName2));
    creature("Untagged", glm::vec3(-5.f, kGroundTop, 0.f));
    seconds(1.5);
    // The two stand 7 and 9 units away, nearer than the 10 at which a plain character is shot, so
    // distance is not what spares them.
    EXPECT_EQ(shotsInFlight(), 0u);
    EXPECT_FALSE(dead(other));
    EXPECT_FALSE(cat.isAtt);
}

TEST_F(GunCat, ACharacterAtItsExactXLeavesItsFacingAndIsStillShot) {
    Cat& cat = gunCat(0.f);
    // The builder faces the cat to 270, the angle for a target on its left; starting from 90 makes
    // a turn that way show.
    cat.transform().setEulerAngles(glm::vec3(0.f, 90.f, 0.f));
    // Two units off in z keeps the colliders apart while x stays equal: half the box (0.5) and the
    // capsule radius (0.45) leave about one unit between them.
    SceneObject& target = creature(std::string(texts::kTagCharacter), glm::vec3(0.f, kGroundTop, 2.f));
    EXPECT_LT(secondsUntil([&] { return dead(target); }, 1.5), 1.5);
    EXPECT_NEAR(cat.transform().eulerAngles().y, 90.f, 0.01f);
}

// The wall hides targets at least as far from the cat as the wall is, on either side, when it is
// within 2.5 in height of the scan centre (1 above the cat's feet).
struct WallCase {
    const char* what;
    glm::vec2 wall; // x, y
    // The expected outcome: true means the target must survive.
    bool hidden;
};

class GunCatWall : public GunCat, public testing::WithParamInterface<WallCase> {};

TEST_P(GunCatWall, HidesOnlyWithinItsHeightWindowAndDistance) {
    const WallCase& c = GetParam();
    Cat& cat = gunCat(4.f);
    // The wall is a bare transform without a collider, so it can hide a target only through its
    // position, not by stopping a bullet.
    cat.wall = &wallAt(glm::vec3(c.wall, 0.f)).transform();
    SceneObject& target = creature(std::string(texts::kTagCharacter), glm::vec3(-6.f, kGroundTop, 0.f));
    seconds(1.5);
    EXPECT_EQ(dead(target), !c.hidden) << c.what;
}

// The cat is at x = 4 with its scan centre at height 1, the target 10 units away. Height 3.5 is
// exactly 2.5 above the scan and still hides; 3.6 does not. A wall at -8 is 12 away, farther than
// the target, and hides nothing, while one at 9 is only 5 away and hides the target although it
// stands on the other side.
INSTANTIATE_TEST_SUITE_P(Rule, GunCatWall,
                         testing::Values(WallCase{"between, level with the scan", {0.f, 1.f}, true},
                                         WallCase{"between, 2.5 above the scan", {0.f, 3.5f}, true},
                                         WallCase{"between, 2.6 above the scan", {0.f, 3.6f}, false},
                                         WallCase{"beyond the target", {-8.f, 1.f}, false},
                                         WallCase{"behind the cat, nearer than the target", {9.f, 1.f}, true}));

TEST_F(GunCat, ADestroyedWallHidesNothing) {
    Cat& cat = gunCat(4.f);
    SceneObject& wall = wallAt(glm::vec3(0.f, 1.f, 0.f));
    cat.wall = &wall.transform();
    SceneObject& target = creature(std::string(texts::kTagCharacter), glm::vec3(-6.f, kGroundTop, 0.f));
    seconds(1.0);
    // Stops the test here if the wall did not hide the target, since a death seen later would then
    // say nothing about the destroyed wall.
    ASSERT_FALSE(dead(target));
    engine::world().destroy(wall);
    EXPECT_LT(secondsUntil([&] { return dead(target); }, 1.0), 1.0);
}

TEST_F(GunCat, PatrolsBetweenItsEndsAtOneUnitASecondOnceTheGameHasStarted) {
    // The fixture starts the game in its set-up, so this has to be undone before the cat gets its
    // first step.
    manager->isStart = false;
    Cat& cat = gunCat(0.f);
    cat.isWalk = true;
    SceneObject& right = make("Right");
    right.transform().setPosition(glm::vec3(2.f, 0.f, 0.f));
    SceneObject& left = make("Left");
    left.transform().setPosition(glm::vec3(-2.f, 0.f, 0.f));
    cat.RightPos = &right.transform();
    cat.LeftPos = &left.transform();
    // Long enough for a whole leg of 2 units at 1 unit a second, so a cat that ignored the start
    // flag would be seen away from 0.
    seconds(3.0);
    EXPECT_NEAR(cat.transform().position().x, 0.f, 1e-3f) << "waits while the game has not started";
    manager->isStart = true;
    // The waiting cat tries again every 2 s, alternating legs; once a leg starts it walks at 1/s.
    const double started = secondsUntil([&] { return std::abs(cat.transform().position().x) > 0.05f; }, 3.0);
    ASSERT_LT(started, 3.0);
    EXPECT_TRUE(animatorOf(cat.sceneObject()).getBool(texts::kAnimWalk));
    // Measured from here and not from 0, because the cat is already at least 0.05 along. Nearly 2
    // units of the leg remain, so it cannot end within the measured second.
    const float x0 = cat.transform().position().x;
    seconds(1.0);
    EXPECT_NEAR(std::abs(cat.transform().position().x - x0), 1.f, 0.05f);
    // A leg ends at its end's x, then the cat rests 1 s.
    secondsUntil([&] { return !animatorOf(cat.sceneObject()).getBool(texts::kAnimWalk); }, 5.0);
    const float end = cat.transform().position().x;
    // The absolute value accepts either end, as the test does not fix which leg comes first.
    EXPECT_NEAR(std::abs(end), 2.f, 1e-3f);
    seconds(0.9);
    EXPECT_NEAR(cat.transform().position().x, end, 1e-3f);
}

TEST_F(GunCat, DiesOnceLeavingTheBattleMusicAndFreezesOnTheGround) {
    Cat& cat = gunCat(4.f);
    SceneObject& note = make("Note", &cat.transform());
    cat.nowMusic = &note.addComponent<engine::ParticleSystem>();
    // The count is set by hand to this one cat, so its death alone must bring it to 0 and stop the
    // music.
    manager->enemyCount = 1;
    manager->checkBGM();
    ASSERT_TRUE(bgm->isPlaying());
    seconds(0.5); // settled on the ground
    ASSERT_TRUE(cat.isGround);
    game::Kill(cat.sceneObject());
    // The death is noticed by a scan, not at the moment of the kill, so the music may run on for
    // up to one scan interval; 0.03 covers a step of 0.02 s.
    EXPECT_LE(secondsUntil([&] { return !bgm->isPlaying(); }, 1.0), Cat::kScanSeconds + 0.03);
    EXPECT_EQ(manager->enemyCount, 0);
    EXPECT_FALSE(cat.nowMusic->isPlaying());
    EXPECT_TRUE(cat.BloodP->isPlaying());
    auto* body = cat.sceneObject().getComponent<engine::Rigidbody>();
    // Gravity has to go together with the collider, or the body would sink through the ground.
    EXPECT_FALSE(body->useGravity);
    EXPECT_FALSE(cat.sceneObject().getComponent<engine::CapsuleCollider>()->enabled());
    seconds(1.0);
    EXPECT_EQ(manager->enemyCount, 0) << "the death handling runs once";
}

TEST_F(GunCat, DeadInTheAirIsLookedAtAHundredTimesThenLeftLoose) {
    Cat& cat = gunCat(4.f, false, 5.f);
    cat.sceneObject().getComponent<engine::Rigidbody>()->useGravity = false; // hangs in the air
    steps(1);
    game::Kill(cat.sceneObject());
    // A hundred looks in 25 s leaves a quarter of a second for each.
    seconds(25.0);
    EXPECT_EQ(cat.airCheckCount, Cat::kMaxAirChecks);
    EXPECT_TRUE(cat.sceneObject().getComponent<engine::CapsuleCollider>()->enabled());
}

TEST_F(GunCat, ADeadCatThatStaysABodyIsKnockedAwayByALiveCharacter) {
    Cat& cat = gunCat(4.f);
    cat.isCM = true;
    seconds(0.5);
    game::Kill(cat.sceneObject());
    seconds(0.5);
    EXPECT_TRUE(cat.sceneObject().getComponent<engine::CapsuleCollider>()->enabled()) << "isCM keeps it a body";
    // A falling live character lands on it.
    SceneObject& faller = make("Faller");
    faller.tag = std::string(texts::kTagCharacter);
    faller.transform().setPosition(glm::vec3(4.f, 3.f, 0.f));
    // Built by hand because creature() makes a kinematic body, which would not fall onto the cat.
    faller.addComponent<engine::Rigidbody>();
    faller.addComponent<engine::BoxCollider>();
    make("Model", &faller.transform()).addComponent<engine::Animator>();
    EXPECT_LT(secondsUntil([&] { return cat.transform().position().z < -6.9f; }, 2.0), 2.0);
    EXPECT_NEAR(cat.transform().position().y, 5.f, 0.5f);
}

TEST_F(GunCat, ADeactivatedCatNeitherScansNorShoots) {
    Cat& cat = gunCat(4.f);
    steps(2);
    cat.sceneObject().setActive(false);
    SceneObject& target = creature(std::string(texts::kTagCharacter), glm::vec3(-6.f, kGroundTop, 0.f));
    // No time passes between the switch-off and this line, so the cat is active for the whole
    // second that follows. Being switched off once is what ends its scans, and switching it on
    // again does not bring them back.
    cat.sceneObject().setActive(true);
    seconds(1.0);
    EXPECT_FALSE(dead(target));
    EXPECT_EQ(shotsInFlight(), 0u);
}

} // namespace
} // namespace enemytest
