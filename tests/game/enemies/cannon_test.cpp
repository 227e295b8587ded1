// The cannons: shells from the template that kill on arrival (a snake by its own flag), a second
// shell at a far target, what each cannon shoots, the wall rules and the knock-away.
#include "engine/core/world.h"
#include "tests/game/enemies/enemy_fixture.h"

namespace enemytest {
namespace {

using game::dapao;
using game::dapao33;

class Cannon : public EnemyTest {};

TEST_F(Cannon, AHorizontalCannonShootsCharactersMonstersAndSnakesAlongX) {
    dapao& c = cannon<dapao>(glm::vec3(10.f, 1.f, 0.f));
    SceneObject& hero = creature(std::string(texts::kTagCharacter), glm::vec3(6.f, 0.f, 0.f));
    SceneObject& beast = creature(std::string(texts::kTagMonster), glm::vec3(-6.f, 0.f, 0.f));
    game::snack& s = snake(2.f);
    // Stands between the cannon and the snake but carries no target tag, so it must add no shell
    // to the count and must survive.
    SceneObject& crate = creature("Untagged", glm::vec3(4.f, 0.f, 0.f));
    steps(1);
    EXPECT_EQ(shotsInFlight(), 3u) << "one shell per living target in the box";
    EXPECT_TRUE(c.ani->isTriggerSet(texts::kAnimFire));
    for (const Transform* shell : shots->transform().children()) {
        EXPECT_TRUE(shell->sceneObject().getComponent<game::paodan>()) << "made from the shell template";
        // The shells keep the cannon's height of 1 although the creatures were placed at height 0:
        // they fly level along x.
        EXPECT_NEAR(shell->position().y, 1.f, 1e-3f);
    }
    // 40 units a second: the hero 4 away, the snake 8, the monster 16.
    EXPECT_NEAR(secondsUntil([&] { return dead(hero); }, 1.0), 4.0 / 40.0, 0.03);
    // Each wait starts where the one before ended, so these are differences. From x = 10 the hero
    // at 6 is hit after 4/40 = 0.1 s, the snake at 2 after 8/40 = 0.2 s, which is 0.1 s later, and
    // the monster at -6 after 16/40 = 0.4 s, another 0.2 s later.
    EXPECT_NEAR(secondsUntil([&] { return s.isDead; }, 1.0), 4.0 / 40.0, 0.03);
    EXPECT_NEAR(secondsUntil([&] { return dead(beast); }, 1.0), 8.0 / 40.0, 0.03);
    EXPECT_FALSE(dead(crate));
    EXPECT_EQ(animatorOf(beast).currentState(), texts::kStateDeath);
    steps(1);
    EXPECT_EQ(shotsInFlight(), 0u) << "a shell goes when it arrives";
    seconds(1.0);
    EXPECT_EQ(shotsInFlight(), 0u) << "nothing living is left to shoot";
}

TEST_F(Cannon, FiresASecondShellAtATargetMoreThanTwentyUnitsAwayAndKillsWhereItAimed) {
    cannon<dapao>(glm::vec3(12.f, 1.f, 0.f));
    SceneObject& far = creature(std::string(texts::kTagCharacter), glm::vec3(-10.f, 0.f, 0.f));
    steps(1);
    // At 40 units a second the first shell has covered about 20.8 of its 22 units, so it is still
    // flying when the second is fired. A target within 20 units would be reached in 0.5 s or less,
    // before that next shot.
    seconds(0.5 + 0.02);
    EXPECT_EQ(shotsInFlight(), 2u) << "22 units take 0.55 s: the next scan fired again";
    EXPECT_FALSE(dead(far));
    far.transform().setPosition(glm::vec3(-10.f, 0.f, 5.f)); // moves out of the box
    EXPECT_LT(secondsUntil([&] { return dead(far); }, 0.1), 0.1) << "the shell kills it all the same";
    // Leaves the death state by hand, so that only another hit can bring it back. The second shell
    // set off about 0.5 s after the first and so arrives about that much later, inside the 0.6 s
    // limit.
    animatorOf(far).play("Lying");
    EXPECT_LT(secondsUntil([&] { return animatorOf(far).currentState() == texts::kStateDeath; }, 0.6), 0.6)
        << "the second shell plays the death state again";
}

TEST_F(Cannon, TheVerticalCannonsFireAlongYAndOnlyDapaoShootsSnakes) {
    dapao33& tall = cannon<dapao33>(glm::vec3(0.f, -3.f, 0.f));
    (void)tall;
    dapao& chui = cannon<dapao>(glm::vec3(10.f, -3.f, 0.f));
    // Turns this dapao into a vertical cannon. It is set before the first step, so the first scan
    // already uses it.
    chui.isChui = true;
    // Each snake lies half a unit to the side of its own cannon, so the two differ in the type of
    // cannon that scans them and not in their offset from it.
    game::snack& underTall = snake(0.5f);
    game::snack& underChui = snake(10.5f);
    SceneObject& high = creature(std::string(texts::kTagCharacter), glm::vec3(-1.f, 12.f, 0.f));
    seconds(1.2);
    EXPECT_TRUE(dead(high)) << "15 units up, at 40 a second";
    EXPECT_FALSE(underTall.isDead) << "dapao33 never shoots snakes";
    EXPECT_TRUE(underChui.isDead);
}

TEST_F(Cannon, AVerticalDapaoWithIs59ScansOnlyItsSmallBox) {
    dapao& c = cannon<dapao>(glm::vec3(0.f, 0.f, 0.f));
    c.isChui = true;
    c.is59 = true;
    SceneObject& near = creature(std::string(texts::kTagCharacter), glm::vec3(2.f, 1.f, 0.f), "Near");
    // Straight above the cannon, while the near target is 2 units to the side, so it is height and
    // not sideways distance that leaves this one out.
    SceneObject& high = creature(std::string(texts::kTagCharacter), glm::vec3(0.f, 8.f, 0.f), "High");
    seconds(1.0);
    EXPECT_TRUE(dead(near));
    EXPECT_FALSE(dead(high));
}

// The wall rules, with the scan centre at height 1 and the target 6 to the left of it.
struct CannonWallCase {
    const char* what;
    // Chooses the cannon type. When it is true, is33 is not applied at all, because the test sets
    // that flag on a dapao only.
    bool vertical33; // dapao33 instead of dapao
    bool is33;
    // The x and y of the wall; its z is always 0.
    glm::vec2 wall;
    bool hidden;
};

class CannonWall : public Cannon, public testing::WithParamInterface<CannonWallCase> {};

TEST_P(CannonWall, HidesTargetsAsTheRuleSays) {
    const CannonWallCase& c = GetParam();
    const glm::vec3 at(4.f, 1.f, 0.f);
    SceneObject& wall = wallAt(glm::vec3(c.wall, 0.f));
    if (c.vertical33) {
        cannon<dapao33>(at).wall = &wall.transform();
    } else {
        // The flag and the wall are assigned before any step runs, so no shell can leave under the
        // default settings.
        dapao& d = cannon<dapao>(at);
        d.is33 = c.is33;
        d.wall = &wall.transform();
    }
    // Below the dapao33's column, or level with the horizontal one.
    SceneObject& target = creature(std::string(texts::kTagCharacter),
                                   c.vertical33 ? glm::vec3(4.5f, -8.f, 0.f) : glm::vec3(-2.f, 0.f, 0.f));
    // A shell needs 6/40 = 0.15 s to the horizontal target and about 9/40 = 0.23 s to the one
    // below the dapao33, so a target still alive after a second was hidden and not merely waiting
    // for its shell.
    seconds(1.0);
    EXPECT_EQ(dead(target), !c.hidden) << c.what;
}

// Heights are measured from the scan centre at (4, 1). For height only, 4.7 - 1 = 3.7 hides and
// 4.8 - 1 = 3.8 does not, whatever the x: 20 is behind the cannon, and 1 lies between it and the
// target at -2. Under the x rule, 2 lies between 4 and -2 and hides, -5 is past the target, and
// 4.1 - 1 = 3.1 is over the limit of 3. The dapao33 uses the height limit downwards too: -2.7 - 1
// = -3.7.
INSTANTIATE_TEST_SUITE_P(
    Rules, CannonWall,
    testing::Values(CannonWallCase{"height only: a wall 3.7 away in height hides all", false, true, {20.f, 4.7f}, true},
                    CannonWallCase{"height only: 3.8 away hides nothing", false, true, {1.f, 4.8f}, false},
                    CannonWallCase{"x rule: a wall nearer than the target hides it", false, false, {2.f, 2.f}, true},
                    CannonWallCase{"x rule: a wall beyond the target does not", false, false, {-5.f, 2.f}, false},
                    CannonWallCase{"x rule: a wall more than 3 away in height does not", false, false, {2.f, 4.1f}, false},
                    CannonWallCase{"dapao33: 3.7 away in height hides all", true, false, {30.f, -2.7f}, true},
                    CannonWallCase{"dapao33: 3.8 away hides nothing", true, false, {4.f, 4.8f}, false}));

class CannonKnock : public Cannon {
protected:
    // A cannon body falling on the ground, with a live character or monster falling on it later.
    dapao& fallingCannon() {
        makeGround(0.f);
        dapao& c = cannon<dapao>(glm::vec3(0.f, 2.f, 0.f));
        c.sceneObject().addComponent<engine::Rigidbody>().constraints = engine::RigidbodyConstraints::FreezeRotation;
        SceneObject& away = make("ScanFarAway");
        // Moves the scan centre 50 units up, away from the fallers. A character shot on its way
        // down would arrive dead, and only a live one knocks the cannon away.
        away.transform().setPosition(glm::vec3(0.f, 50.f, 0.f));
        c.AttPos = &away.transform(); // it shoots nothing here
        return c;
    }
    SceneObject& dropOn(const dapao& c, const std::string& tag) {
        SceneObject& o = make("Faller");
        o.tag = tag;
        // Reads the cannon's position at the time of the call, so the body starts 3 units above it
        // whether the cannon hangs in the air or has landed.
        o.transform().setPosition(c.transform().position() + glm::vec3(0.f, 3.f, 0.f));
        o.addComponent<engine::Rigidbody>();
        o.addComponent<engine::BoxCollider>().size = glm::vec3(0.5f);
        make("Model", &o.transform()).addComponent<engine::Animator>();
        return o;
    }
};

TEST_F(CannonKnock, OnlyALiveCharacterKnocksItAwayAndOnlyAfterItTouchedTheGround) {
    dapao& c = fallingCannon();
    c.isCM = true;
    auto* body = c.sceneObject().getComponent<engine::Rigidbody>();
    // Without gravity the cannon stays at height 2 and cannot touch the ground, so the character
    // hits it while isG is still false.
    body->useGravity = false; // held in the air
    SceneObject& early = dropOn(c, std::string(texts::kTagCharacter));
    seconds(1.0);
    EXPECT_NEAR(c.transform().position().z, 0.f, 0.01f) << "not armed before a ground contact";
    EXPECT_FALSE(c.isG);
    // Removed before the cannon lands, since a live character still in contact could knock it away
    // once it is armed and spoil the monster's turn.
    engine::world().destroy(early);
    body->useGravity = true;
    seconds(1.5);
    ASSERT_TRUE(c.isG);
    // The monster comes before the second character because a knock moves the cannon away and
    // disables its collider, which would leave nothing to test the monster on.
    SceneObject& beast = dropOn(c, std::string(texts::kTagMonster));
    seconds(1.0);
    EXPECT_NEAR(c.transform().position().z, 0.f, 0.01f) << "a monster does not knock it";
    engine::world().destroy(beast);
    dropOn(c, std::string(texts::kTagCharacter));
    EXPECT_LT(secondsUntil([&] { return c.transform().position().z < -6.9f; }, 2.0), 2.0);
    EXPECT_FALSE(c.sceneObject().getComponent<engine::BoxCollider>()->enabled());
}

TEST_F(CannonKnock, WithoutIsCMItIsNeverKnockedAndNoGroundIsRecorded) {
    dapao& c = fallingCannon();
    seconds(1.0);
    EXPECT_FALSE(c.isG);
    // A live character is the one kind of body that knocked the cannon in the test above, so with
    // it the missing isCM is what keeps the cannon in place.
    dropOn(c, std::string(texts::kTagCharacter));
    seconds(1.5);
    EXPECT_NEAR(c.transform().position().z, 0.f, 0.01f);
}

} // namespace
} // namespace enemytest
