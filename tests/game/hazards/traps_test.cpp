// The hammer, the cog, the spikes, the inner spikes and the contact killer: whom they kill, when
// they look at the dead flag, and what landing does to them.
#include <gtest/gtest.h>

#include "game/hazards/cog.h"
#include "game/hazards/contact_killer.h"
#include "game/hazards/hammer.h"
#include "game/hazards/inner_spikes.h"
#include "game/hazards/spikes.h"
#include "tests/game/hazards/hazard_fixture.h"

namespace hazardtest {
namespace {

// Hands contacts and triggers straight to each trap and reads the outcome from the victim's
// animator, the trap's flags and its body; one hammer test lets the physics deliver the hit
// instead. The order of contacts is what most tests turn on, since landing or a first kill changes
// how a trap treats the next creature. `dead` reads the flag and `deathPlayed` the state, so a
// corpse marked quietly still shows whether a trap struck it. `body` and `collider` belong to the
// trap built last, and makeTrap has to run again after a world reset.
class TrapTest : public HazardTest {
protected:
    template <class Trap>
    Trap& makeTrap(glm::vec3 at = glm::vec3(0.f, 6.f, 0.f)) {
        SceneObject& object = make("Trap", nullptr, at);
        // The body and the collider are added before the trap, so they are there however early the
        // trap looks for them.
        body = &object.addComponent<engine::Rigidbody>();
        collider = &object.addComponent<engine::SphereCollider>();
        return object.addComponent<Trap>();
    }
    SceneObject& character(glm::vec3 at = glm::vec3(0.f)) { return makeCreature(std::string(kTagCharacter), at); }
    SceneObject& monster(glm::vec3 at = glm::vec3(0.f)) { return makeCreature(std::string(kTagMonster), at); }

    engine::Rigidbody* body = nullptr;
    engine::SphereCollider* collider = nullptr;
};

// ------------------------------------------------------------------ hammer

TEST_F(TrapTest, APlainHammerKillsTheFirstLiveCreatureOnlyAndFreezesASecondAfterLanding) {
    auto& hammer = makeTrap<game::tiechui>();
    SceneObject& corpse = character();
    markDeadQuietly(corpse);
    hammer.onContactEnter(touching(corpse));
    EXPECT_FALSE(deathPlayed(corpse)) << "a dead one is passed over";
    EXPECT_FALSE(hammer.isOnce);

    SceneObject& first = monster();
    SceneObject& second = character();
    hammer.onContactEnter(touching(first));
    // The first kill has used the hammer up even though it has not touched the ground, so the
    // second creature survives.
    hammer.onContactEnter(touching(second)); // still falling
    EXPECT_TRUE(dead(first));
    EXPECT_FALSE(dead(second));

    hammer.onContactEnter(touching(makeGround(0.f)));
    // The freeze comes about 1 s after the ground contact: not yet at 0.9 s, done by 0.9 + 0.2 =
    // 1.1 s.
    seconds(0.9);
    EXPECT_FALSE(body->isKinematic);
    seconds(0.2);
    EXPECT_TRUE(body->isKinematic);
    EXPECT_FALSE(collider->enabled());
}

TEST_F(TrapTest, APlainHammerThatLandsFirstIsHarmlessAndWithIsCMIsKnockedAwayByTheLiving) {
    auto& hammer = makeTrap<game::tiechui>(glm::vec3(2.f, 1.f, 0.f));
    hammer.isCM = true;
    body->useGravity = false; // it lies where it landed
    hammer.onContactEnter(touching(makeGround(0.f)));
    EXPECT_TRUE(hammer.isOnce);
    SceneObject& corpse = monster();
    markDeadQuietly(corpse);
    // The corpse is tried before the cat because the knock switches the collider off; a collider
    // that is still on shows that the dead do not knock the hammer away.
    hammer.onContactEnter(touching(corpse));
    EXPECT_TRUE(collider->enabled());
    SceneObject& cat = character();
    hammer.onContactEnter(touching(cat));
    EXPECT_FALSE(dead(cat));
    EXPECT_FALSE(collider->enabled());
    EXPECT_EQ(timesPlayed(kKnockSound), 1);
    // This runs past the 1 s after which a plain hammer freezes, so a body that is still dynamic
    // shows that isCM prevents the freeze. The knock has moved it from (2, 1, 0) by 2 up and 7
    // along negative z.
    seconds(1.2);
    EXPECT_FALSE(body->isKinematic) << "with isCM it stays a body";
    EXPECT_LT(glm::distance(hammer.transform().position(), glm::vec3(2.f, 3.f, -7.f)), 1e-3f);
}

TEST_F(TrapTest, AnIronHammerKeepsKillingAndLandingFollowsItsSwitches) {
    struct Case {
        bool is49, is53;
        bool deadlyAfterLanding, kinematicAfterLanding;
    };
    // Either switch keeps the body dynamic after landing. Only is49 without is53 ends the killing;
    // with both set, is53 wins and the hammer stays deadly.
    for (const Case c : {Case{false, false, true, true}, Case{false, true, true, false}, Case{true, true, true, false},
                         Case{true, false, false, false}}) {
        engine::world().reset();
        SetUp();
        auto& hammer = makeTrap<game::tiechui>();
        hammer.isTiechui = true;
        hammer.is49 = c.is49;
        hammer.is53 = c.is53;
        // Gives the landing a speed to clear; without it the zero check below could pass on a body
        // that had not moved yet.
        body->setVelocity(glm::vec3(0.f, -5.f, 0.f));
        SceneObject& a = character();
        SceneObject& b = monster();
        hammer.onContactEnter(touching(a));
        hammer.onContactEnter(touching(b));
        EXPECT_TRUE(dead(a) && dead(b));
        hammer.onContactEnter(touching(makeGround(0.f)));
        EXPECT_EQ(body->isKinematic, c.kinematicAfterLanding) << c.is49 << c.is53;
        if (!c.kinematicAfterLanding) {
            EXPECT_EQ(body->velocity(), glm::vec3(0.f));
        }
        SceneObject& later = character();
        hammer.onContactEnter(touching(later));
        EXPECT_EQ(dead(later), c.deadlyAfterLanding) << "is49 " << c.is49 << ", is53 " << c.is53;
    }
}

TEST_F(TrapTest, AHammerReleasedOnARopeFallsOnACreatureAndKillsItThroughThePhysics) {
    auto& hammer = makeTrap<game::tiechui>(glm::vec3(0.f, 4.f, 0.f));
    collider->radius = 0.4f;
    // The cat's top is at 0.5 + 0.5 = 1 and the hammer's underside at 4 - 0.4 = 3.6, so they meet
    // after a fall of 2.6. The hammer has to reach the cat before the ground, because a plain
    // hammer that lands first is harmless.
    SceneObject& cat = makeCreature(std::string(kTagCharacter), glm::vec3(0.f, 0.5f, 0.f), 0.5f);
    makeGround(0.f);
    secondsUntil([&] { return dead(cat); }, 2.0);
    EXPECT_TRUE(deathPlayed(cat));
    EXPECT_TRUE(hammer.isOnce);
}

// ------------------------------------------------------------------ cog

TEST_F(TrapTest, AFallingCogKillsEveryoneAGroundedCogOneAndThenTipsOverAndGoesAway) {
    auto& cog = makeTrap<game::cog>(glm::vec3(3.f, 6.f, 0.f));
    SceneObject& part = make("Gear", &cog.transform(), glm::vec3(3.f, 6.f, 0.f));
    cog.rotionObj = &part.transform();
    SceneObject& a = character();
    SceneObject& b = monster();
    // With the flag already set, `dead` would prove nothing for this one, so the check below reads
    // the death state.
    markDeadQuietly(b);
    cog.onContactEnter(touching(a));
    cog.onContactEnter(touching(b));
    EXPECT_TRUE(deathPlayed(a));
    EXPECT_TRUE(deathPlayed(b)) << "the cog does not look at the dead flag";
    EXPECT_FALSE(cog.isOnce);

    cog.onContactEnter(touching(makeGround(0.f)));
    EXPECT_TRUE(cog.isGround);
    EXPECT_TRUE(body->isKinematic);
    SceneObject& c = character();
    SceneObject& d = character();
    cog.onContactEnter(touching(c));
    cog.onContactEnter(touching(d));
    EXPECT_TRUE(dead(c));
    EXPECT_FALSE(dead(d)) << "a grounded cog strikes once";
    EXPECT_TRUE(cog.isOnce);
    EXPECT_FALSE(collider->enabled());
    EXPECT_FALSE(body->useGravity);
    // No step has run since the strike, so the part is dropped to just above the ground at once,
    // while the tipping takes time.
    EXPECT_LT(glm::distance(part.transform().position(), glm::vec3(3.f, 0.1f, 0.f)), 1e-5f);
    seconds(0.52);
    EXPECT_NEAR(part.transform().eulerAngles().x, 90.f, 0.01f);
    // The cog is still there 0.52 + 1.9 = 2.42 s after the strike and gone by 2.62 s, so it lies
    // tipped over for about 2 s first.
    seconds(1.9);
    EXPECT_TRUE(cog.sceneObject().activeSelf());
    seconds(0.2);
    EXPECT_FALSE(cog.sceneObject().activeSelf());
}

TEST_F(TrapTest, ACogLandingWithChGrpundStaysDynamic) {
    auto& cog = makeTrap<game::cog>();
    cog.chGrpund = true;
    // Landing is still recorded in isGround, which makes later strikes count as those of a
    // grounded cog; chGrpund holds back just the freeze.
    cog.onContactEnter(touching(makeGround(0.f)));
    EXPECT_TRUE(cog.isGround);
    EXPECT_FALSE(body->isKinematic);
}

// ------------------------------------------------------------------ spikes, inner spikes, contact killer

TEST_F(TrapTest, SpikesKillTheLiveHeroAloneAndLetCatsAndMonstersStand) {
    auto& spikes = makeTrap<game::Ci>();
    SceneObject& cat = character(); // character tag, no hero component
    SceneObject& beast = monster();
    spikes.onContactEnter(touching(cat));
    spikes.onContactEnter(touching(beast));
    EXPECT_FALSE(dead(cat));
    EXPECT_FALSE(dead(beast));

    leveltest::Hero hero = makeHero(glm::vec3(4.f, 2.f, 0.f));
    steps(1);
    spikes.onContactEnter(touching(*hero.object));
    EXPECT_TRUE(deathPlayed(*hero.object));
    // The death state plays within the contact itself, but the hero's own isDead is checked after
    // further frames.
    steps(2);
    EXPECT_TRUE(hero.player->isDead);
}

TEST_F(TrapTest, SpikesBrokenTwicePlayTheirEffectEachTimeAndAreDestroyedOnce) {
    auto& spikes = makeTrap<game::Ci>();
    SceneObject& visible = make("Teeth", &spikes.transform());
    SceneObject& effectObject = make("Shards");
    auto& effect = effectObject.addComponent<engine::ParticleSystem>();
    // With playOnAwake off, a playing effect can only come from Break.
    effect.playOnAwake = false;
    spikes.NowObj = &visible;
    spikes.BreakEff = &effect;
    const engine::Ref<SceneObject> object(spikes.sceneObject());
    spikes.Break();
    EXPECT_FALSE(visible.activeSelf());
    EXPECT_TRUE(effect.isPlaying());
    seconds(0.5);
    // Stopped by hand, so that playing again after the second break proves a restart and not a
    // leftover of the first.
    effect.stop();
    spikes.Break();
    EXPECT_TRUE(effect.isPlaying());
    // 0.5 + 0.52 = 1.02 s after the first break but only 0.52 s after the second, so the second
    // break does not put the destruction off.
    seconds(0.52);
    EXPECT_FALSE(object) << "destroyed 1 s after the first break";
    // The second request falls due at 0.5 + 1 = 1.5 s, and this runs on to 2.02 s, past that
    // moment.
    seconds(1.0); // the second request finds nothing left to destroy
}

TEST_F(TrapTest, InnerSpikesAndTheContactKillerKillLiveCreaturesOnly) {
    auto& inner = makeTrap<game::neici>();
    auto& killer = make("Killer").addComponent<game::Attack>();
    for (const char* tag : {"Character", "Monster"}) {
        SceneObject& entering = makeCreature(tag, glm::vec3(0.f));
        inner.onTriggerEnter(*entering.getComponent<engine::Collider>());
        EXPECT_TRUE(deathPlayed(entering)) << tag;
        SceneObject& touching_ = makeCreature(tag, glm::vec3(0.f));
        killer.onContactEnter(touching(touching_));
        EXPECT_TRUE(deathPlayed(touching_)) << tag;
    }
    SceneObject& corpse = character();
    markDeadQuietly(corpse);
    inner.onTriggerEnter(*corpse.getComponent<engine::Collider>());
    killer.onContactEnter(touching(corpse));
    EXPECT_FALSE(deathPlayed(corpse));
    SceneObject& ground = makeGround(0.f);
    // The ground gets an animator like a creature's, so a kill would have a flag to set and `dead`
    // has one to read. What spares it is then its tag, not a missing animator.
    make("Model", &ground.transform()).addComponent<engine::Animator>();
    killer.onContactEnter(touching(ground));
    EXPECT_FALSE(dead(ground));
}

} // namespace
} // namespace hazardtest
