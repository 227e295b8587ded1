// Ground zones and the exit door: walk zones and their limits, the swamp's two branches, and the
// door's timeline from the hero's entry to the win screen, with heroes killed along the way.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/tween/transform_tweens.h"
#include "game/level/door.h"
#include "game/level/kill_protocol.h"
#include "game/level/walk_zone.h"
#include "game/level/swamp.h"
#include "tests/game/level/hero_fixture.h"

namespace leveltest {
namespace {

using game::texts::kAnimWalk;
using game::texts::kAnimWin;

// Shared builders for the zone and door tests. The tests place hero, cat and zone by hand and then
// call `steps`, and what entering a zone did is checked after that call. Component fields such as
// `isLeft`, `Oth` or `LuoPos` must therefore be set before the next step.
class ZoneTest : public LevelTest {
protected:
    // A static trigger box around `at`.
    engine::SceneObject& makeTrigger(const std::string& name, glm::vec3 at, glm::vec3 size = glm::vec3(4.f)) {
        engine::SceneObject& zone = engine::world().createObject(name, &map->transform());
        zone.transform().setPosition(at);
        auto& box = zone.addComponent<engine::BoxCollider>();
        box.size = size;
        box.isTrigger = true;
        return zone;
    }
    // A hero whose own body stays out of the ground probe, so the ground flag keeps what a test
    // gives it.
    Hero makeFloatingHero(glm::vec3 at) {
        Hero hero = makeHero(at);
        // Centred on his own position and one unit high, the capsule no longer reaches down to
        // where his feet would be. Tests can then set `isGround` by hand and rely on it.
        hero.capsule->center = glm::vec3(0.f);
        hero.capsule->height = 1.f;
        return hero;
    }
    // A gun cat as the zones see it: the character tag, an animator, a body, no hero component.
    engine::SceneObject& makeCat(glm::vec3 at) {
        engine::SceneObject& cat = engine::world().createObject("Cat", &map->transform());
        cat.tag = std::string(game::texts::kTagCharacter);
        cat.transform().setPosition(at);
        // Kinematic, so gravity does not pull the cat down; the swamp test compares a dead cat's
        // position exactly.
        cat.addComponent<engine::Rigidbody>().isKinematic = true;
        cat.addComponent<engine::BoxCollider>();
        cat.addComponent<engine::Animator>();
        return cat;
    }
    game::Walkpos& makeWalkZone(glm::vec3 at, bool left) {
        auto& zone = makeTrigger(left ? "WalkLeft" : "WalkRight", at).addComponent<game::Walkpos>();
        zone.isLeft = left;
        return zone;
    }
    // Whether the transform faces world yaw `degrees` (forward (sin, 0, cos)).
    static bool faces(const engine::Transform& t, float degrees) {
        // A yaw of -90 gives (-1, 0, 0), which is left, 90 gives (1, 0, 0), and 180 gives (0, 0,
        // -1). The small tolerance absorbs the float error of sine and cosine.
        const float r = glm::radians(degrees);
        return glm::distance(t.forward(), glm::vec3(std::sin(r), 0.f, std::cos(r))) < 1e-4f;
    }
};

// ------------------------------------------------------------------ walk zones

TEST_F(ZoneTest, AWalkZoneTurnsTheHeroWhoEntersAndWalksHimAlongTheGround) {
    makeGround(0.f);
    Hero hero = makeHero(glm::vec3(0.f, 2.5f, 0.f)); // standing: his capsule touches the ground
    engine::SceneObject& hidden = engine::world().createObject("Hint", &map->transform());
    // The ground flag has to be up before the zone exists, because he walks only while grounded.
    steps(2);
    ASSERT_TRUE(hero.player->isGround);
    game::Walkpos& zone = makeWalkZone(glm::vec3(0.f, 1.5f, 0.f), true);
    zone.Oth = &hidden;
    steps(1);
    EXPECT_FALSE(hidden.activeSelf());
    EXPECT_EQ(zone.PlayerWalk.get(), hero.player);
    EXPECT_TRUE(hero.player->isWalk);
    EXPECT_TRUE(hero.player->isLeftWalk);
    EXPECT_TRUE(hero.animator().getBool(kAnimWalk));
    EXPECT_TRUE(faces(hero.animator().transform(), -90.f));

    // Measured after the step in which he entered, so that only the ten steps below count: ten
    // steps at 5 units per second to the left.
    const float x = hero.transform().position().x;
    steps(10);
    EXPECT_NEAR(hero.transform().position().x, x - 10 * 5 * kStep, 1e-4f);
    // Fifty steps of walking in all. WalkLimits shows 0.1 units per step at speed 5, so a step is
    // 0.02 s and this is about 1 s: footsteps fall near 0.3, 0.6 and 0.9 s, with none at the
    // start. He has covered about 5 units by then, while the box ends 2 units from its centre.
    steps(40);
    EXPECT_EQ(timesPlayed(kWalkSound), 3) << "a footstep every 0.3 s of walking";
    EXPECT_EQ(zone.PlayerWalk.get(), hero.player) << "kept after he has left the zone";
}

TEST_F(ZoneTest, ARightZoneTurnsHimTheOtherWay) {
    Hero hero = makeFloatingHero(glm::vec3(0.f, 10.f, 0.f));
    steps(1);
    game::Walkpos& zone = makeWalkZone(glm::vec3(0.f, 10.f, 0.f), false);
    steps(1);
    EXPECT_EQ(zone.PlayerWalk.get(), hero.player);
    EXPECT_FALSE(hero.player->isLeftWalk);
    EXPECT_TRUE(faces(hero.animator().transform(), 90.f));
}

TEST_F(ZoneTest, ACatEnteringAWalkZoneIsIgnored) {
    game::Walkpos& zone = makeWalkZone(glm::vec3(0.f, 10.f, 0.f), true);
    makeCat(glm::vec3(0.f, 10.f, 0.f));
    steps(3);
    EXPECT_FALSE(zone.PlayerWalk);
}

// One way to stop a walk: `set` spoils a single condition of a hero who would otherwise be
// walking.
struct BlockedWalk {
    const char* name;
    void (*set)(game::Player&);
};

class WalkBlocked : public ZoneTest, public testing::WithParamInterface<BlockedWalk> {};

TEST_P(WalkBlocked, DoesNotMoveHimOrCountFootsteps) {
    Hero hero = makeFloatingHero(glm::vec3(0.f, 10.f, 0.f));
    steps(1);
    // This zone has no collider, so nobody can enter it. `PlayerWalk` is assigned by hand, which
    // tests the walking apart from the entry.
    auto& zone = engine::world().createObject("Zone").addComponent<game::Walkpos>();
    zone.PlayerWalk = hero.player;
    game::Player& p = *hero.player;
    p.isGround = true;
    p.isWalk = true;
    p.isLeftWalk = true;
    // Must come after the flags above, since it overrides one of them. Called earlier, its change
    // would be overwritten and he would walk.
    GetParam().set(p);
    steps(20);
    EXPECT_EQ(hero.transform().position().x, 0.f);
    // The footstep timer must not build up while he is held, or the first footstep of a later walk
    // would come too early.
    EXPECT_EQ(zone.stepTimer, 0.f);
}

INSTANTIATE_TEST_SUITE_P(
    States, WalkBlocked,
    testing::Values(BlockedWalk{"Dead", [](game::Player& p) { p.isDead = true; }},
                    BlockedWalk{"Won", [](game::Player& p) { p.isWin = true; }},
                    BlockedWalk{"Airborne", [](game::Player& p) { p.isGround = false; }},
                    BlockedWalk{"NotWalking", [](game::Player& p) { p.isWalk = false; }},
                    BlockedWalk{"Falling", [](game::Player& p) { p.isFall = true; }},
                    BlockedWalk{"OtherZoneEnteredLast", [](game::Player& p) { p.isLeftWalk = false; }}),
    [](const testing::TestParamInfo<BlockedWalk>& info) { return std::string(info.param.name); });

// `startX` lies just inside the limit and `endX` one step of 0.1 units further out, just past it.
struct WalkLimit {
    bool left;
    float startX;
    float endX;
};

class WalkLimits : public ZoneTest, public testing::WithParamInterface<WalkLimit> {};

TEST_P(WalkLimits, TheLimitIsTestedBeforeTheMoveSoHeStopsOneStepPastIt) {
    const WalkLimit& c = GetParam();
    Hero hero = makeFloatingHero(glm::vec3(c.startX, 10.f, 0.f));
    steps(1);
    auto& zone = engine::world().createObject("Zone").addComponent<game::Walkpos>();
    zone.isLeft = c.left;
    zone.PlayerWalk = hero.player;
    hero.player->isGround = true;
    hero.player->isWalk = true;
    hero.player->isLeftWalk = c.left;
    // From 8.45 the test still passes and he moves to 8.55; from there every further step is
    // refused. Without the limit the ten steps below would carry him another whole unit. The left
    // side mirrors this.
    steps(1);
    EXPECT_NEAR(hero.transform().position().x, c.endX, 1e-4f);
    steps(10);
    EXPECT_NEAR(hero.transform().position().x, c.endX, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Sides, WalkLimits,
                         testing::Values(WalkLimit{true, -8.45f, -8.55f}, WalkLimit{false, 8.45f, 8.55f}));

TEST_F(ZoneTest, TwoZonesOfTheSameDirectionWalkHimAtTwiceTheSpeed) {
    Hero hero = makeFloatingHero(glm::vec3(0.f, 10.f, 0.f));
    steps(1);
    for (const char* name : {"First", "Second"}) {
        auto& zone = engine::world().createObject(name).addComponent<game::Walkpos>();
        zone.PlayerWalk = hero.player;
    }
    hero.player->isGround = true;
    hero.player->isWalk = true;
    hero.player->isLeftWalk = true;
    steps(10);
    EXPECT_NEAR(hero.transform().position().x, -2 * 10 * 5 * kStep, 1e-4f);
}

// ------------------------------------------------------------------ swamp

TEST_F(ZoneTest, AGroundedHeroSinksToTheSwampPointDownThenAcross) {
    Hero hero = makeFloatingHero(glm::vec3(0.f, 10.f, 0.f));
    steps(1);
    // Set by hand, as there is no ground below him. The flag picks the swamp's sinking branch and
    // must be up before he enters.
    hero.player->isGround = true;
    engine::SceneObject& point = engine::world().createObject("LuoPos", &map->transform());
    point.transform().setPosition(glm::vec3(3.f, 6.f, 0.f));
    makeTrigger("Swamp", glm::vec3(0.f, 10.f, 0.f)).addComponent<game::ZHAOZE>().LuoPos = &point.transform();
    steps(1);
    // The checks bracket the two moves: the drop from 10 to 6 is still under way at 0.1 s and over
    // by 0.22 s, and the move across to x 3 is over by 0.54 s.
    seconds(0.1);
    EXPECT_GT(hero.transform().position().y, 6.f);
    EXPECT_EQ(hero.transform().position().x, 0.f) << "down first";
    seconds(0.12);
    EXPECT_NEAR(hero.transform().position().y, 6.f, 1e-4f);
    seconds(0.32);
    EXPECT_NEAR(hero.transform().position().x, 3.f, 1e-4f);
    EXPECT_FALSE(hero.player->isFall);
}

TEST_F(ZoneTest, AnAirborneHeroInTheSwampCannotBeWalkedForASecond) {
    Hero hero = makeFloatingHero(glm::vec3(0.f, 10.f, 0.f));
    steps(1);
    hero.player->isWalk = false; // he was not walking: afterwards he may all the same
    // The point stays at the origin, far from the hero. The last check finds him exactly where he
    // began, so this branch does not take him there.
    engine::SceneObject& point = engine::world().createObject("LuoPos");
    makeTrigger("Swamp", glm::vec3(0.f, 10.f, 0.f)).addComponent<game::ZHAOZE>().LuoPos = &point.transform();
    steps(1);
    EXPECT_FALSE(hero.player->isWalk);
    EXPECT_TRUE(hero.player->isFall);
    // 0.9 s and then 1.05 s in total bracket the one second after which the swamp gives the walk
    // back.
    seconds(0.9);
    EXPECT_TRUE(hero.player->isFall);
    seconds(0.15);
    EXPECT_TRUE(hero.player->isWalk);
    EXPECT_FALSE(hero.player->isFall);
    EXPECT_EQ(hero.transform().position(), glm::vec3(0.f, 10.f, 0.f));
}

TEST_F(ZoneTest, TheSwampMovesALivingCatStraightToItsPointAndIgnoresADeadOne) {
    engine::SceneObject& point = engine::world().createObject("LuoPos");
    point.transform().setPosition(glm::vec3(2.f, 4.f, 0.f));
    engine::SceneObject& living = makeCat(glm::vec3(0.f, 10.f, 0.f));
    engine::SceneObject& dead = makeCat(glm::vec3(20.f, 10.f, 0.f));
    // Killed before the swamps exist, so the cat is already dead when it enters. The two swamps
    // share one point but stand 20 units apart, so each meets one cat.
    game::Kill(dead);
    makeTrigger("Swamp", glm::vec3(0.f, 10.f, 0.f)).addComponent<game::ZHAOZE>().LuoPos = &point.transform();
    makeTrigger("Swamp2", glm::vec3(20.f, 10.f, 0.f)).addComponent<game::ZHAOZE>().LuoPos = &point.transform();
    steps(1);
    // The cat's move takes about half a second: it is not finished at 0.4 s and has arrived by
    // 0.52 s.
    seconds(0.4);
    EXPECT_GT(living.transform().position().y, 4.f);
    seconds(0.12);
    EXPECT_LT(glm::distance(living.transform().position(), glm::vec3(2.f, 4.f, 0.f)), 1e-4f);
    EXPECT_EQ(dead.transform().position(), glm::vec3(20.f, 10.f, 0.f));
}

// ------------------------------------------------------------------ exit door

class DoorTest : public ZoneTest {
protected:
    // Pointers to the parts of one door, for the checks. The world owns the objects, so a `Door`
    // may be copied freely.
    struct Door {
        game::door* component = nullptr;
        engine::SceneObject* closed = nullptr;
        engine::SceneObject* open = nullptr;
        engine::Animator* animator = nullptr;
    };
    Door makeDoor(glm::vec3 at) {
        Door d;
        // The box reaches 3 units to each side, so a hero 2 units from the door's centre is inside
        // it at once and still has a way to go to the middle.
        engine::SceneObject& o = makeTrigger("Door", at, glm::vec3(6.f));
        d.animator = &o.addComponent<engine::Animator>();
        d.closed = &engine::world().createObject("Closed", &o.transform());
        d.open = &engine::world().createObject("Open", &o.transform());
        // Starts hidden, so that the swap of the two leaves at the opening can be seen.
        d.open->setActive(false);
        d.component = &o.addComponent<game::door>();
        d.component->door1 = d.closed;
        d.component->door2 = d.open;
        return d;
    }
    // Counts the bursts under the manager's effect node, both those still waiting and those
    // playing.
    std::size_t bursts() const { return manager->EffNode->childCount(); }
};

TEST_F(DoorTest, FromTheDoorToTheWinScreenInAboutFourAndAHalfSeconds) {
    Hero hero = makeFloatingHero(glm::vec3(0.f, 10.f, 0.f));
    steps(1);
    // Walking flag, walk animation, a left-facing model and a running tween give the door
    // something to undo; the checks below see each of them changed.
    hero.player->isWalk = true;
    hero.animator().setBool(kAnimWalk, true);
    hero.animator().transform().setEulerAngles(glm::vec3(0.f, -90.f, 0.f));
    engine::tween::moveY(hero.transform(), 20.f, {.duration = 10.f}); // killed at the door
    Door d = makeDoor(glm::vec3(2.f, 10.f, 0.f));
    steps(1);
    const double entered = now();
    // Read after the entry step, because the upward tween may already have lifted him a little.
    const float y = hero.transform().position().y;
    EXPECT_TRUE(hero.player->isWin);
    EXPECT_FALSE(hero.player->isWalk);

    // Runs on to `t` seconds after the entry, whatever has passed already, so waits do not add up:
    // `at(0.55)` after `at(0.45)` runs about 0.1 s. The times must rise from call to call.
    auto at = [&](double t) { seconds(t - (now() - entered)); };
    // The walk to the door's middle ends at about 0.5 s; the two checks stand 0.05 s to either
    // side.
    at(0.45);
    EXPECT_LT(hero.transform().position().x, 2.f);
    EXPECT_TRUE(hero.animator().getBool(kAnimWalk));
    at(0.55);
    EXPECT_NEAR(hero.transform().position().x, 2.f, 1e-4f);
    EXPECT_NEAR(hero.transform().position().y, y, 1e-4f) << "his other tweens were killed";
    EXPECT_FALSE(hero.animator().getBool(kAnimWalk));
    EXPECT_TRUE(faces(hero.animator().transform(), 180.f));

    // The door opens at about 1.1 s, and later times in this test count from there.
    at(1.05);
    EXPECT_TRUE(d.closed->activeSelf());
    EXPECT_EQ(bursts(), 0u);
    at(1.15);
    EXPECT_FALSE(d.closed->activeSelf());
    EXPECT_TRUE(d.open->activeSelf());
    EXPECT_EQ(d.animator->currentState(), game::texts::kStateDoorOpen);
    EXPECT_EQ(timesPlayed(kWinSound), 1);
    ASSERT_EQ(bursts(), 5u);
    // The places are checked by range and by being whole numbers, not one by one.
    for (engine::Transform* burst : manager->EffNode->children()) {
        const glm::vec3 p = burst->position();
        EXPECT_EQ(p.x, std::round(p.x));
        EXPECT_EQ(p.y, std::round(p.y));
        EXPECT_GE(p.x, -3.f);
        EXPECT_LE(p.x, 2.f);
        EXPECT_GE(p.y, 8.f);
        EXPECT_LE(p.y, 14.f);
        EXPECT_EQ(p.z, 0.f);
        EXPECT_FALSE(burst->sceneObject().getComponent<engine::ParticleSystem>()->isPlaying())
            << "each waits at least 0.5 s";
    }

    at(1.35);
    EXPECT_FALSE(hero.animator().getBool(kAnimWin));
    at(1.45);
    EXPECT_TRUE(hero.animator().getBool(kAnimWin)) << "the win pose 0.3 s after the opening";

    // 2.05 s after the opening, so every burst has started. None is gone yet: the earliest could
    // play at about 1.6 s and would last until 3.6 s.
    at(3.15);
    ASSERT_EQ(bursts(), 5u);
    for (engine::Transform* burst : manager->EffNode->children())
        EXPECT_TRUE(burst->sceneObject().getComponent<engine::ParticleSystem>()->isPlaying())
            << "each plays within 2 s";

    secondsUntil([&] { return !screen->asked.empty(); }, 3);
    EXPECT_NEAR(now() - entered, 4.4, 0.1);
    EXPECT_EQ(screen->asked, std::vector<bool>{true});
    // The last burst plays by about 3.1 s and is gone 2 s later, by 5.1 s.
    at(5.2);
    EXPECT_EQ(bursts(), 0u) << "each burst is gone 2 s after it played";
}

TEST_F(DoorTest, AHeroKilledBeforeTheOpeningGetsNoEffectsAndNoWin) {
    Hero hero = makeFloatingHero(glm::vec3(0.f, 10.f, 0.f));
    steps(1);
    Door d = makeDoor(glm::vec3(2.f, 10.f, 0.f));
    steps(1);
    // 0.8 s is before the opening at about 1.1 s. The 5 s after the kill run well past 4.4 s, when
    // a win would have been asked for.
    seconds(0.8);
    game::Kill(*hero.object);
    seconds(5);
    EXPECT_TRUE(d.closed->activeSelf());
    EXPECT_FALSE(d.open->activeSelf());
    EXPECT_EQ(bursts(), 0u);
    EXPECT_EQ(timesPlayed(kWinSound), 0);
    // `asked` holds one entry per request for an end screen, true for a win and false for a loss.
    // Comparing the whole list also rules out a second request.
    EXPECT_EQ(screen->asked, std::vector<bool>{false});
}

TEST_F(DoorTest, AHeroKilledAfterTheOpeningGetsTheEffectsButOnlyTheLossScreen) {
    Hero hero = makeFloatingHero(glm::vec3(0.f, 10.f, 0.f));
    steps(1);
    Door d = makeDoor(glm::vec3(2.f, 10.f, 0.f));
    steps(1);
    // 2 s lies between the opening and the win screen at about 4.4 s, so the effects have begun
    // but the win must still be called off.
    seconds(2);
    game::Kill(*hero.object);
    seconds(4);
    EXPECT_FALSE(d.closed->activeSelf());
    EXPECT_EQ(timesPlayed(kWinSound), 1);
    EXPECT_EQ(screen->asked, std::vector<bool>{false});
}

TEST_F(DoorTest, ACatOrADeadHeroEnteringIsIgnored) {
    Hero hero = makeFloatingHero(glm::vec3(20.f, 10.f, 0.f));
    steps(1);
    // Marked dead but not yet handling it, so his body still enters the door.
    hero.player->setEnabled(false);
    game::Kill(*hero.object);
    makeCat(glm::vec3(0.f, 10.f, 0.f));
    Door forCat = makeDoor(glm::vec3(0.f, 10.f, 0.f));
    Door forDead = makeDoor(glm::vec3(20.f, 10.f, 0.f));
    // Well past 1.1 s, when a door that had accepted either of them would have opened.
    seconds(2);
    EXPECT_TRUE(forCat.closed->activeSelf());
    EXPECT_TRUE(forDead.closed->activeSelf());
    EXPECT_FALSE(hero.player->isWin);
    EXPECT_EQ(hero.transform().position().x, 20.f);
}

} // namespace
} // namespace leveltest
