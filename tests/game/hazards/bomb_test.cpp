// The bomb and the breakable wall: what sets a bomb off, who is in its blast, what the blast
// breaks, and a wall broken twice.
#include <gtest/gtest.h>

#include "game/enemies/snake.h"
#include "game/hazards/bomb.h"
#include "game/hazards/breakable_wall.h"
#include "game/hazards/spikes.h"
#include "tests/game/hazards/hazard_fixture.h"

namespace hazardtest {
namespace {

using game::texts::kTagBombIgnore;
using game::texts::kTagSnake;
using game::texts::kTagSpikes;
using game::texts::kTagWall;

// Builds bombs and breakable walls piece by piece. Most tests hold the bomb still and call
// GetAttack themselves, so the blast is checked apart from what sets it off.
class BombTest : public HazardTest {
protected:
    // A bomb at `at`, with its effect below it; dynamic unless told otherwise.
    game::Boom& makeBomb(glm::vec3 at, bool dynamic = true) {
        // The scope object lives until the function returns, so the references assigned after the
        // components are added, such as BoomEff, are still set inside it.
        engine::ConstructionScope scope;
        holder = &make("BombHolder", nullptr, at);
        SceneObject& object = make("Bomb", &holder->transform(), at);
        auto& body = object.addComponent<engine::Rigidbody>();
        body.isKinematic = !dynamic;
        object.addComponent<engine::SphereCollider>().radius = 0.4f;
        auto& bomb = object.addComponent<game::Boom>();
        SceneObject& flash = make("Flash", &object.transform(), at);
        auto& effect = flash.addComponent<engine::ParticleSystem>();
        // Off, so an effect found playing was started by the bomb.
        effect.playOnAwake = false;
        bomb.BoomEff = &effect;
        return bomb;
    }

    // Raw pointers to the parts of one wall. They are good only until the whole is destroyed, so
    // tests that wait that long keep an engine::Ref beside them.
    struct Wall {
        SceneObject* whole;
        game::wall* piece;
        SceneObject* visible;
        engine::ParticleSystem* effect;
    };
    // A whole wall with its piece below it: the piece carries the tag, a box and the component.
    Wall makeWall(glm::vec3 at, std::string_view tag, bool breakable = true) {
        engine::ConstructionScope scope;
        Wall w;
        w.whole = &make("Wall", nullptr, at);
        SceneObject& piece = make("Piece", &w.whole->transform(), at);
        piece.tag = std::string(tag);
        piece.addComponent<engine::BoxCollider>().size = glm::vec3(0.5f, 4.f, 1.f);
        w.piece = &piece.addComponent<game::wall>();
        w.piece->isBreak = breakable;
        w.visible = &make("Bricks", &piece.transform(), at);
        w.piece->NowObj = w.visible;
        // Placed beside the piece and not below it, so hiding the bricks or the piece does not
        // hide the dust.
        w.effect = &make("Dust", &w.whole->transform(), at).addComponent<engine::ParticleSystem>();
        w.effect->playOnAwake = false;
        w.piece->BreakEff = w.effect;
        return w;
    }

    // The parent of the bomb made last; a further makeBomb call overwrites it.
    SceneObject* holder = nullptr;
};

TEST_F(BombTest, ItGoesOffOnItsFirstContactUnlessTheOtherSideIgnoresBombsOrItIsDisarmed) {
    game::Boom& dropped = makeBomb(glm::vec3(0.f, 2.f, 0.f));
    makeGround(0.f, 0.f, 4.f);
    game::Boom& ignored = makeBomb(glm::vec3(10.f, 2.f, 0.f));
    makeGround(0.f, 10.f, 4.f).tag = std::string(kTagBombIgnore);
    game::Boom& disarmed = makeBomb(glm::vec3(20.f, 2.f, 0.f));
    // isOnce is the mark of a bomb that has gone off, so setting it beforehand makes the contact
    // with the ground do nothing.
    disarmed.isOnce = true;
    makeGround(0.f, 20.f, 4.f);

    ASSERT_LT(secondsUntil([&] { return dropped.isOnce; }, 2.0), 2.0);
    EXPECT_EQ(timesPlayed(kBoomSound), 1);
    SceneObject& flash = dropped.BoomEff->sceneObject();
    EXPECT_TRUE(dropped.BoomEff->isPlaying());
    EXPECT_EQ(flash.transform().parent(), dropped.transform().parent()) << "the effect moves out under the bomb's parent";
    seconds(0.1);
    EXPECT_TRUE(dropped.sceneObject().activeSelf());
    // The bomb is still active 0.1 seconds after it went off and gone after 0.22, so it is
    // switched off with a delay in between.
    seconds(0.12);
    EXPECT_FALSE(dropped.sceneObject().activeSelf());
    // As a child of the bomb the effect would have been switched off with it; it stays visible
    // because it was moved to the bomb's parent.
    EXPECT_TRUE(flash.activeInHierarchy());

    // The other two bombs fell from the same height at the same time, so by now they have long
    // reached the ground.
    seconds(1.0);
    EXPECT_FALSE(ignored.isOnce);
    EXPECT_EQ(timesPlayed(kBoomSound), 1) << "the resting and the disarmed bombs stay quiet";
}

TEST_F(BombTest, TheBlastKillsEveryCreatureReachingIntoItsRadiusDeadOrAliveAndSparesOtherBombs) {
    struct Case {
        bool wide;
        float gap; // from the bomb's centre to the creature's nearest surface
        bool killed;
    };
    // Each radius, 2.5 and the wide 4, is tried 0.1 inside and 0.1 outside.
    for (const Case c : {Case{false, 2.4f, true}, Case{false, 2.6f, false}, Case{true, 3.9f, true}, Case{true, 4.1f, false}}) {
        // All cases run in one test, so the world is emptied and the fixture set up again;
        // otherwise creatures of the case before would stand in the next blast.
        engine::world().reset();
        SetUp();
        game::Boom& bomb = makeBomb(glm::vec3(0.f, 5.f, 0.f), false);
        bomb.is38 = c.wide;
        // The centre lies half a unit beyond the gap: a gap of 2.4 puts it at 2.9, outside the
        // radius of 2.5, while the surface still reaches in. This shows that the overlap counts
        // and not the centre.
        SceneObject& monster = makeCreature(std::string(kTagMonster), glm::vec3(c.gap + 0.5f, 5.f, 0.f), 0.5f);
        SceneObject& corpse = makeCreature(std::string(kTagCharacter), glm::vec3(0.f, 5.f - c.gap - 0.5f, 0.f), 0.5f);
        markDeadQuietly(corpse);
        // One unit away, inside both radii, so it is spared for being a bomb and not for its
        // distance.
        game::Boom& neighbour = makeBomb(glm::vec3(-1.f, 5.f, 0.f), false);
        // No frame is stepped between placing the objects and the direct GetAttack call, so
        // physics is brought up to date by hand.
        syncPhysics();
        bomb.GetAttack();
        EXPECT_EQ(dead(monster), c.killed) << "radius " << (c.wide ? 4 : 2.5) << ", gap " << c.gap;
        EXPECT_EQ(deathPlayed(corpse), c.killed) << "a dead one is struck again";
        EXPECT_FALSE(neighbour.isOnce);
    }
}

// The snake dies by its own flag; an object tagged as a snake without the snake's component is
// passed over, and the blast goes on to the monster beyond it.
TEST_F(BombTest, TheBlastSetsTheSnakesOwnDeadFlag) {
    game::Boom& bomb = makeBomb(glm::vec3(0.f, 5.f, 0.f), false);
    SceneObject& snakeObject = make("Snake", nullptr, glm::vec3(1.f, 5.f, 0.f));
    snakeObject.tag = std::string(kTagSnake);
    snakeObject.addComponent<engine::BoxCollider>();
    auto& snake = snakeObject.addComponent<game::snack>();
    SceneObject& bare = make("NotASnake", nullptr, glm::vec3(-1.f, 5.f, 0.f));
    bare.tag = std::string(kTagSnake);
    bare.addComponent<engine::BoxCollider>();
    SceneObject& monster = makeCreature(std::string(kTagMonster), glm::vec3(0.f, 6.5f, 0.f), 0.3f);
    syncPhysics();
    // The flag must start out false, or the check after the blast would prove nothing.
    ASSERT_FALSE(snake.isDead);
    bomb.GetAttack();
    EXPECT_TRUE(snake.isDead);
    EXPECT_TRUE(dead(monster));
}

TEST_F(BombTest, TheHeroInTheBlastDies) {
    leveltest::Hero hero = makeHero(glm::vec3(1.f, 3.f, 0.f));
    game::Boom& bomb = makeBomb(glm::vec3(0.f, 2.f, 0.f), false);
    steps(1);
    bomb.GetAttack();
    // The hero's death is read after two steps, not straight after the blast as with the other
    // creatures.
    steps(2);
    EXPECT_TRUE(hero.player->isDead);
}

TEST_F(BombTest, TheBlastBreaksSpikesAndBreakableWallsAndFloorsButNotPlainGroundOrStrongWalls) {
    game::Boom& bomb = makeBomb(glm::vec3(0.f, 5.f, 0.f), false);
    Wall wall = makeWall(glm::vec3(1.5f, 5.f, 0.f), kTagWall);
    // A floor is the same wall component under the ground tag; the plain ground below shares the
    // tag but has no such component and must stay.
    Wall floor = makeWall(glm::vec3(0.f, 3.5f, 0.f), kTagGround);
    // Built like the first wall, at the same distance on the other side, so isBreak is the only
    // thing that can spare it.
    Wall strong = makeWall(glm::vec3(-1.5f, 5.f, 0.f), kTagWall, false);
    SceneObject& bare = make("BareWall", nullptr, glm::vec3(0.f, 6.f, 0.f));
    bare.tag = std::string(kTagWall); // no wall component: skipped
    bare.addComponent<engine::BoxCollider>();
    SceneObject& ground = makeGround(3.f);
    SceneObject& spikeObject = make("Spikes", nullptr, glm::vec3(0.5f, 4.f, 0.f));
    spikeObject.tag = std::string(kTagSpikes);
    spikeObject.addComponent<engine::BoxCollider>();
    auto& spikes = spikeObject.addComponent<game::Ci>();
    SceneObject& teeth = make("Teeth", &spikeObject.transform());
    spikes.NowObj = &teeth;
    SceneObject& monster = makeCreature(std::string(kTagMonster), glm::vec3(0.5f, 6.f, 0.f), 0.3f);
    // Taken before the blast, because the raw pointers dangle once the objects are destroyed,
    // while these handles can still be asked.
    const engine::Ref<SceneObject> wallWhole(wall.whole), floorWhole(floor.whole), spikesObject(spikeObject);
    syncPhysics();

    bomb.GetAttack();
    // Breaking has two stages: the visible part is hidden and the dust starts within the call, and
    // the objects themselves are destroyed later.
    EXPECT_FALSE(wall.visible->activeSelf());
    EXPECT_TRUE(wall.effect->isPlaying());
    EXPECT_FALSE(floor.visible->activeSelf());
    EXPECT_TRUE(strong.visible->activeSelf());
    EXPECT_FALSE(strong.effect->isPlaying());
    EXPECT_FALSE(teeth.activeSelf());
    EXPECT_TRUE(dead(monster)) << "the blast goes on past a wall-tagged object without a wall";
    seconds(0.52);
    EXPECT_FALSE(wallWhole) << "the whole wall is gone, and a handle to it reads as not set";
    EXPECT_FALSE(floorWhole);
    // The spikes outlive the walls: they are still there after 0.52 seconds and gone after 1.02.
    EXPECT_TRUE(spikesObject);
    EXPECT_TRUE(ground.activeSelf());
    seconds(0.5);
    EXPECT_FALSE(spikesObject);
}

TEST_F(BombTest, AWallInTwoBlastsHalfASecondApartBreaksTwiceAndIsDestroyedOnce) {
    game::Boom& first = makeBomb(glm::vec3(0.f, 5.f, 0.f), false);
    game::Boom& second = makeBomb(glm::vec3(0.f, 8.f, 0.f), false);
    // Halfway in height between the two bombs. The piece is 4 tall and its near face is 1.25 to
    // the side, so both blasts of radius 2.5 reach it.
    Wall wall = makeWall(glm::vec3(1.5f, 6.5f, 0.f), kTagWall);
    const engine::Ref<SceneObject> whole(wall.whole);
    syncPhysics();
    first.GetAttack();
    seconds(0.3);
    // Undoes by hand what the first blast did to the effect and the bricks, so that the checks
    // below show the work of the second.
    wall.effect->stop();
    wall.visible->setActive(true);
    second.GetAttack();
    EXPECT_FALSE(wall.visible->activeSelf());
    EXPECT_TRUE(wall.effect->isPlaying());
    // 0.3 + 0.22 = 0.52 seconds after the first blast: the wall goes on the first request's time,
    // and the second break does not put it off.
    seconds(0.22);
    EXPECT_FALSE(whole);
    seconds(0.5); // the second request finds nothing left
    EXPECT_FALSE(whole);
}

} // namespace
} // namespace hazardtest
