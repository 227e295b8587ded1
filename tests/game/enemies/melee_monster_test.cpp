// The melee monster: its run and strike, its rest after killing the hero and its patrol after
// killing a cat, bait, the wall window, its death and its knock-away.
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/level/player.h"
#include "tests/game/enemies/enemy_fixture.h"

namespace enemytest {
namespace {

using game::Guaiwu;

// Follows the melee monster through its attack cycle: a scan takes a target and closes the gate
// isCheack, the monster runs to 3 units short, winds up for 0.5 s and strikes, and after a cat the
// gate reopens and the patrol resumes. The tests place a target, let simulated time run and
// compare positions, the gate and the dead mark with that timetable. Others break into the cycle
// with bait, a wall, the hero, or the monster's own death.
class MeleeMonster : public EnemyTest {
protected:
    // A monster at x = 6 with patrol ends at 4 and 8, running at 10 units a second. It does not
    // patrol from the start: a patrol step that finds the gate closed would retry every 2 s and
    // walk again after any strike.
    Guaiwu& patrolling() {
        Guaiwu& m = monster(6.f);
        m.AttSpeed = 10.f;
        SceneObject& right = make("Right");
        right.transform().setPosition(glm::vec3(8.f, 0.f, 0.f));
        SceneObject& left = make("Left");
        left.transform().setPosition(glm::vec3(4.f, 0.f, 0.f));
        m.RightPos = &right.transform();
        m.LeftPos = &left.transform();
        return m;
    }
};

TEST_F(MeleeMonster, RunsToThreeShortOfACatStrikesHalfASecondAfterArrivingAndPatrolsAgainThreeSecondsLater) {
    Guaiwu& m = patrolling();
    SceneObject& cat = creature(std::string(texts::kTagCharacter), glm::vec3(-4.f, kGroundTop, 0.f));
    // Opened before any time runs, so that the strike's message falls within the capture.
    engine::log::Capture log;
    // Seen at the first scan; 7 units at 10 a second; the strike 0.5 s after arriving.
    const double struck = secondsUntil([&] { return dead(cat); }, 3.0);
    // From 6 to -1 is 7 units, 0.7 s at 10 a second; with the 0.5 s wind-up the cat dies at about
    // 1.2 s.
    EXPECT_NEAR(struck, 0.7 + Guaiwu::kStrikeDelay, 0.1);
    EXPECT_NEAR(m.transform().position().x, -1.f, 0.05f) << "3 units short of the target";
    // For a target on its left this monster turns to 90, where the gun cat turns to 270.
    EXPECT_NEAR(m.transform().eulerAngles().y, 90.f, 0.01f);
    EXPECT_EQ(animatorOf(cat).currentState(), texts::kStateDeath);
    EXPECT_FALSE(animatorOf(m.sceneObject()).getBool(texts::kAnimAttack)) << "reset after the strike";
    EXPECT_TRUE(log.contains(texts::kLogMonsterStrike));
    EXPECT_FALSE(m.isCheack);
    seconds(Guaiwu::kGateReopen + 0.05);
    EXPECT_TRUE(m.isCheack) << "the gate opens 1 s after the strike";
    const float still = m.transform().position().x;
    // The rest counts from the opening of the gate, not from the strike. This wait ends 1.05 +
    // 2.85 = 3.9 s after the strike, just short of the 1 + 3 = 4 s at which the patrol is due.
    seconds(Guaiwu::kPatrolAgain - 0.15);
    EXPECT_NEAR(m.transform().position().x, still, 1e-3f);
    // Ends 4.3 s after the strike, which leaves about 0.3 s of walking to be seen.
    seconds(0.4);
    EXPECT_GT(m.transform().position().x, still + 0.2f) << "patrols towards its right end again";
}

TEST_F(MeleeMonster, StandsStillForGoodAfterKillingTheHero) {
    Guaiwu& m = patrolling();
    leveltest::Hero hero = makeHero(glm::vec3(-4.f, 2.5f, 0.f));
    ASSERT_LT(secondsUntil([&] { return hero.player->isDead; }, 3.0), 3.0);
    const float x = m.transform().position().x;
    // Longer than the 4 s after which the patrol resumes when the victim was a cat.
    seconds(5.0);
    EXPECT_NEAR(m.transform().position().x, x, 1e-3f);
}

TEST_F(MeleeMonster, ATargetAtItsExactXClosesTheGateAndStartsNothing) {
    Guaiwu& m = monster(0.f);
    SceneObject& target = creature(std::string(texts::kTagCharacter), glm::vec3(0.f, kGroundTop, 2.f));
    seconds(2.0);
    // The gate is closed although no run or strike followed, so the monster did take the target
    // and then had no side to run to.
    EXPECT_FALSE(m.isCheack);
    EXPECT_FALSE(dead(target));
    EXPECT_NEAR(m.transform().position().x, 0.f, 1e-3f);
}

TEST_F(MeleeMonster, NeverTakesAMonster) {
    Guaiwu& m = monster(6.f);
    SceneObject& other = creature(std::string(texts::kTagMonster), glm::vec3(-3.f, kGroundTop, 0.f));
    seconds(2.0);
    // The gate still being open shows that the other monster was not even taken as a target, which
    // is stronger than its surviving.
    EXPECT_TRUE(m.isCheack);
    EXPECT_FALSE(dead(other));
}

TEST_F(MeleeMonster, BaitDrawsItForGoodAndSilencesTheMusic) {
    Guaiwu& m = patrolling();
    SceneObject& note = make("Note", &m.transform());
    m.nowMusic = &note.addComponent<engine::ParticleSystem>();
    // Started by hand, so that finding it stopped later means something.
    m.nowMusic->play();
    manager->enemyCount = 1;
    manager->checkBGM();
    SceneObject& bait = creature(std::string(texts::kTagBait), glm::vec3(0.f, kGroundTop, 0.f));
    ASSERT_LT(secondsUntil([&] { return !bgm->isPlaying(); }, 3.0), 3.0);
    // The bait is at 0, so 3 units short of it is x = 3.
    EXPECT_NEAR(m.transform().position().x, 3.f, 0.05f);
    // Unlike after a strike, where the flag is reset, the attack animation stays on at the bait.
    EXPECT_TRUE(animatorOf(m.sceneObject()).getBool(texts::kAnimAttack));
    EXPECT_FALSE(m.nowMusic->isPlaying());
    EXPECT_FALSE(dead(bait));
    // A character comes by later: the monster no longer takes anyone.
    SceneObject& passer = creature(std::string(texts::kTagCharacter), glm::vec3(-5.f, kGroundTop, 0.f));
    // The passer is 8 units away, closer than the cat that is killed after about 1.2 s in the
    // first test, so 4 s would be plenty if the monster still took targets.
    seconds(4.0);
    EXPECT_FALSE(dead(passer));
    EXPECT_FALSE(m.isCheack);
    EXPECT_NEAR(m.transform().position().x, 3.f, 0.05f);
}

// The wall window is 3 above or below the scan centre, 3.5 with is50.
struct WindowCase {
    // Height relative to the scan centre, not to the world; the test adds the centre's height of
    // 1.
    float wallY;
    bool is50;
    bool hidden;
};

// Adds the wall cases to the same fixture, so each case gets a fresh world and monster.
class MeleeMonsterWall : public MeleeMonster, public testing::WithParamInterface<WindowCase> {};

TEST_P(MeleeMonsterWall, HidesTargetsBeyondItWithinItsWindow) {
    const WindowCase& c = GetParam();
    Guaiwu& m = monster(6.f);
    m.AttSpeed = 10.f;
    m.is50 = c.is50;
    m.wall = &wallAt(glm::vec3(2.f, 1.f + c.wallY, 0.f)).transform();
    SceneObject& target = creature(std::string(texts::kTagCharacter), glm::vec3(-4.f, kGroundTop, 0.f));
    seconds(2.0);
    EXPECT_EQ(dead(target), !c.hidden);
}

// The limit itself still hides (3 without is50), and the window reaches below the centre as well
// as above, as -3.2 shows by falling outside it. With is50 the limit of 3.5 lies between 3.4,
// hidden, and 3.6, not hidden.
INSTANTIATE_TEST_SUITE_P(Windows, MeleeMonsterWall,
                         testing::Values(WindowCase{3.f, false, true}, WindowCase{-3.2f, false, false},
                                         WindowCase{3.4f, true, true}, WindowCase{3.6f, true, false}));

TEST_F(MeleeMonster, DeathDuringTheRunCancelsTheStrike) {
    Guaiwu& m = monster(6.f);
    // Slower than elsewhere to leave room for the kill: 7 units at 5 a second take 1.4 s, so 0.5 s
    // after the gate closes the monster is still on its way.
    m.AttSpeed = 5.f;
    SceneObject& target = creature(std::string(texts::kTagCharacter), glm::vec3(-4.f, kGroundTop, 0.f));
    secondsUntil([&] { return !m.isCheack; }, 1.0);
    seconds(0.5); // running
    game::Kill(m.sceneObject());
    // The rest of the run and the wind-up would need about 0.9 + 0.5 = 1.4 s, so a strike that was
    // not cancelled would have landed.
    seconds(3.0);
    EXPECT_FALSE(dead(target));
}

TEST_F(MeleeMonster, DeathDuringTheWindUpStillStrikes) {
    Guaiwu& m = monster(6.f);
    m.AttSpeed = 10.f;
    SceneObject& target = creature(std::string(texts::kTagCharacter), glm::vec3(-4.f, kGroundTop, 0.f));
    // The attack flag goes up on arrival, which makes it the sign that the run is over and the
    // wind-up has begun.
    secondsUntil([&] { return animatorOf(m.sceneObject()).getBool(texts::kAnimAttack); }, 2.0);
    game::Kill(m.sceneObject()); // during the 0.5 s wind-up
    seconds(1.0);
    EXPECT_TRUE(dead(target));
}

TEST_F(MeleeMonster, DiesOnceAndFreezesInMidAirUnlessItStaysABody) {
    Guaiwu& m = monster(6.f);
    m.transform().setPosition(glm::vec3(6.f, 6.f, 0.f));
    // Two, so that one death leaves 1 and a second round of death handling would show as a further
    // drop.
    manager->enemyCount = 2;
    steps(2);
    game::Kill(m.sceneObject());
    seconds(0.5);
    EXPECT_EQ(manager->enemyCount, 1);
    // Read only after the death has been handled, because the monster falls freely until then.
    const float y = m.transform().position().y;
    seconds(1.0);
    EXPECT_NEAR(m.transform().position().y, y, 1e-3f) << "frozen in the air";
    EXPECT_FALSE(m.sceneObject().getComponent<engine::BoxCollider>()->enabled());
    EXPECT_EQ(manager->enemyCount, 1);
}

TEST_F(MeleeMonster, ADeadBodyIsKnockedAwayWithItsParentByTheKnockTags) {
    SceneObject& holder = make("Holder");
    Guaiwu& m = monster(6.f);
    m.transform().setParent(&holder.transform(), true);
    m.isCM = true;
    seconds(0.5);
    game::Kill(m.sceneObject());
    seconds(0.3);
    SceneObject& knocker = make("Knocker");
    knocker.tag = std::string(texts::kTagHighKnock);
    knocker.transform().setPosition(glm::vec3(6.f, 4.f, 0.f));
    knocker.addComponent<engine::Rigidbody>();
    knocker.addComponent<engine::BoxCollider>();
    // The holder is watched and not the monster: the knock moves the parent, and the monster goes
    // along as its child.
    ASSERT_LT(secondsUntil([&] { return holder.transform().position().z < -1.f; }, 2.0), 2.0);
    seconds(0.35); // the 0.3 s knock has ended
    EXPECT_NEAR(holder.transform().position().z, -10.f, 0.01f);
    EXPECT_NEAR(holder.transform().position().y, 17.f, 0.01f);
    EXPECT_FALSE(m.sceneObject().getComponent<engine::BoxCollider>()->enabled());
}

} // namespace
} // namespace enemytest
