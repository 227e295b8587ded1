// The dropping blade: its scan box, the drop and kill, sticking, landing, and the knock-away of
// its parent piece.
#include <gtest/gtest.h>

#include <iterator>
#include <utility>
#include <vector>

#include "engine/tween/tween_system.h"
#include "game/hazards/blade.h"
#include "tests/game/hazards/hazard_fixture.h"

namespace hazardtest {
namespace {

// Builds the three-level hierarchy that the blade works on. The levels matter because a drop hangs
// the blade below its grandparent, while landing and knocking away act on its parent at that
// moment.
class BladeTest : public HazardTest {
protected:
    // A blade below a holder below a frame, at `at`; with `is18` the holder is a body too.
    game::blade& makeBlade(glm::vec3 at, bool is18 = false, bool isCM = false) {
        frame = &make("Frame", nullptr, at);
        holder = &make("Holder", &frame->transform(), at);
        if (is18) {
            holder->addComponent<engine::Rigidbody>().isKinematic = true;
            holder->addComponent<engine::BoxCollider>().size = glm::vec3(2.f, 0.5f, 1.f);
        }
        SceneObject& object = make("Blade", &holder->transform(), at);
        // Kinematic, so gravity leaves the blade hanging and what moves it is its own drop.
        object.addComponent<engine::Rigidbody>().isKinematic = true;
        box = &object.addComponent<engine::BoxCollider>();
        box->size = glm::vec3(1.f, 0.2f, 1.f);
        auto& blade = object.addComponent<game::blade>();
        blade.is18 = is18;
        blade.isCM = isCM;
        return blade;
    }

    // These three point at the parts of the blade made last; a second makeBlade call overwrites
    // them, so a test with several blades must reach the earlier ones through their own
    // references.
    SceneObject* frame = nullptr;
    SceneObject* holder = nullptr;
    engine::BoxCollider* box = nullptr;
};

TEST_F(BladeTest, TheScanFindsCreaturesFrom34BelowTo10AboveWithinOneOfItsXAtAnyBladeDepth) {
    struct Case {
        glm::vec3 offset;
        const char* tag;
        bool found;
    };
    // The cases sit in pairs just inside and just outside a limit, such as 33.9 and 34.2 below.
    // The last one is well inside the box, so it is its tag alone that keeps it from being found.
    const Case cases[] = {
        {{0.f, -33.9f, 0.f}, "Character", true}, {{0.f, 9.9f, 0.f}, "Monster", true},
        {{0.9f, -5.f, 2.9f}, "Character", true}, {{-0.9f, -5.f, -2.9f}, "Character", true},
        {{0.f, -34.2f, 0.f}, "Character", false}, {{0.f, 10.2f, 0.f}, "Character", false},
        {{1.2f, -5.f, 0.f}, "Character", false}, {{0.f, -5.f, 3.2f}, "Character", false},
        {{0.f, -5.f, 0.f}, "Ground", false},
    };
    // One blade per case, ten apart, so that each box sees its own target alone.
    std::vector<std::pair<game::blade*, SceneObject*>> placed;
    float x = -40.f;
    for (const Case& c : cases) {
        const glm::vec3 bladeAt(x, 20.f, 5.f); // the box spans world depth -3..3 whatever the blade's
        game::blade& blade = makeBlade(bladeAt);
        // The depth is counted from 0 and not from the blade's 5: the offset of -2.9 is 7.9 away
        // from the blade in depth and is still found.
        placed.emplace_back(&blade, &makeCreature(c.tag, glm::vec3(bladeAt.x, bladeAt.y, 0.f) + c.offset));
        x += 10.f;
    }
    seconds(0.4);
    int drops = 0;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(placed[i].first->isOnce, c.found) << c.tag << " at offset " << c.offset.x << ", " << c.offset.y << ", " << c.offset.z;
        // The std::string makes this a comparison of text and not of pointers. The ground object
        // is no victim, so its death is not asked about.
        if (c.tag != std::string("Ground")) {
            EXPECT_EQ(dead(*placed[i].second), c.found) << i;
        }
        drops += c.found ? 1 : 0;
    }
    // Four cases are found, so the sound plays four times, once for each drop.
    EXPECT_EQ(timesPlayed(kBladeSound), drops);
}

TEST_F(BladeTest, TheDropMovesItToItsGrandparentDownToTwoAboveTheVictimAndKills) {
    game::blade& blade = makeBlade(glm::vec3(0.f, 15.f, 0.f));
    SceneObject& cat = makeCreature(std::string(kTagCharacter), glm::vec3(0.f, 2.f, 0.f));
    // After one step the drop has begun: the blade already hangs below its new parent but has not
    // moved, which separates the start of the drop from its end.
    steps(1);
    EXPECT_EQ(blade.transform().parent(), &frame->transform());
    EXPECT_EQ(blade.transform().position(), glm::vec3(0.f, 15.f, 0.f)) << "the world position is kept";
    EXPECT_FALSE(dead(cat)) << "the kill waits for the end of the drop";
    seconds(0.32);
    EXPECT_TRUE(blade.isOnce);
    // The victim stands at 2, so the drop from 15 ends at 2 + 2 = 4.
    EXPECT_NEAR(blade.transform().position().y, 4.f, 1e-4f);
    EXPECT_TRUE(deathPlayed(cat));
    EXPECT_TRUE(dead(cat));
    EXPECT_TRUE(box->isTrigger);
    EXPECT_EQ(blade.transform().parent(), &frame->transform()) << "without isCM it does not stick";
    seconds(1.0);
    EXPECT_EQ(timesPlayed(kBladeSound), 1) << "the scan has ended";
}

TEST_F(BladeTest, WithIsCMItSticksToItsVictimAndADeadVictimIsStruckAgain) {
    game::blade& blade = makeBlade(glm::vec3(0.f, 15.f, 0.f), false, true);
    SceneObject& monster = makeCreature(std::string(kTagMonster), glm::vec3(0.f, 2.f, 0.f));
    // The flag is set without the death being played, so a played death afterwards can only come
    // from the blade.
    markDeadQuietly(monster);
    seconds(0.4);
    EXPECT_TRUE(deathPlayed(monster)) << "the blade does not look at the dead flag";
    EXPECT_EQ(blade.transform().parent(), &monster.transform());
    // Moving the monster alone must carry the blade from x = 0 to x = 2, which shows that it
    // really follows as a child.
    monster.transform().setPosition(glm::vec3(2.f, 0.f, 0.f));
    EXPECT_NEAR(blade.transform().position().x, 2.f, 1e-4f);
}

TEST_F(BladeTest, ADropCutShortLeavesItArmedAndTheNextScanDropsItAgain) {
    game::blade& blade = makeBlade(glm::vec3(0.f, 15.f, 0.f));
    makeCreature(std::string(kTagCharacter), glm::vec3(0.f, 2.f, 0.f));
    steps(2);
    // Two steps are enough to start the drop. Killing its tween means that the end of the drop,
    // where isOnce is set, is never reached.
    engine::tween::killTweensOf(blade.transform());
    seconds(0.4);
    EXPECT_FALSE(blade.isOnce);
    seconds(0.4);
    EXPECT_TRUE(blade.isOnce);
    // The sound belongs to the start of a drop, so the one cut short counts as well as the one
    // that finished.
    EXPECT_EQ(timesPlayed(kBladeSound), 2);
}

TEST_F(BladeTest, LandingOnTheGroundEndsTheScanForGood) {
    game::blade& blade = makeBlade(glm::vec3(0.f, 15.f, 0.f));
    SceneObject& ground = makeGround(0.f);
    // The handler is called directly, so the landing does not depend on a simulated fall.
    blade.onContactEnter(touching(ground));
    EXPECT_TRUE(blade.isOnce);
    EXPECT_FALSE(box->enabled());
    makeCreature(std::string(kTagCharacter), glm::vec3(0.f, 2.f, 0.f));
    // Longer than the 0.8 seconds in which the cut-short blade managed a second drop, so a scan
    // still running would have found the character.
    seconds(1.2);
    EXPECT_EQ(timesPlayed(kBladeSound), 0);

    game::blade& other = makeBlade(glm::vec3(10.f, 15.f, 0.f));
    auto& body = *other.sceneObject().getComponent<engine::Rigidbody>();
    // Made dynamic first, so that the kinematic body after the landing is the handler's doing and
    // not left over from the set-up.
    body.isKinematic = false;
    other.onTriggerEnter(*ground.getComponent<engine::Collider>());
    EXPECT_TRUE(other.isOnce);
    EXPECT_TRUE(body.isKinematic);
    // Asked from the blade's own object, in the same way as its body above.
    EXPECT_FALSE(other.sceneObject().getComponent<engine::BoxCollider>()->enabled());
}

TEST_F(BladeTest, ADroppedLooseBladeFallsFreelyAndItsPieceLandsOnTheGround) {
    game::blade& blade = makeBlade(glm::vec3(0.f, 15.f, 0.f), true);
    makeCreature(std::string(kTagCharacter), glm::vec3(0.f, 2.f, 0.f));
    seconds(0.4);
    auto& body = *blade.sceneObject().getComponent<engine::Rigidbody>();
    // With is18 the end of the drop hands the blade over to physics instead of leaving it
    // kinematic.
    EXPECT_FALSE(body.isKinematic);
    EXPECT_TRUE(box->isTrigger);

    // After the drop its parent is the frame (its former grandparent).
    frame->addComponent<engine::Rigidbody>().isKinematic = false;
    // Landing acts on the blade's parent, and the frame was made bare. It gets a dynamic body and
    // an enabled collider here so that both changes can be seen.
    auto& frameBox = frame->addComponent<engine::BoxCollider>();
    blade.onTriggerEnter(*makeGround(-10.f).getComponent<engine::Collider>());
    EXPECT_TRUE(frame->getComponent<engine::Rigidbody>()->isKinematic);
    EXPECT_FALSE(frameBox.enabled());
}

TEST_F(BladeTest, ALiveCharacterEnteringALooseBladeKnocksItsPieceAwayAMonsterDoesNot) {
    game::blade& blade = makeBlade(glm::vec3(1.f, 15.f, 0.f), true);
    blade.isOnce = true; // no scan in the way
    SceneObject& monster = makeCreature(std::string(kTagMonster), glm::vec3(1.f, 15.f, 0.f));
    // The two that must change nothing, the monster and the corpse, come before the hero, because
    // the knock switches the box off and would hide a wrong reaction to them.
    blade.onTriggerEnter(*monster.getComponent<engine::Collider>());
    EXPECT_TRUE(box->enabled());
    EXPECT_EQ(timesPlayed(kKnockSound), 0);

    SceneObject& corpse = makeCreature(std::string(kTagCharacter), glm::vec3(1.f, 15.f, 0.f));
    markDeadQuietly(corpse);
    blade.onTriggerEnter(*corpse.getComponent<engine::Collider>());
    EXPECT_TRUE(box->enabled());

    SceneObject& hero = makeCreature(std::string(kTagCharacter), glm::vec3(1.f, 15.f, 0.f));
    blade.onTriggerEnter(*hero.getComponent<engine::Collider>());
    EXPECT_FALSE(box->enabled());
    EXPECT_TRUE(blade.sceneObject().getComponent<engine::Rigidbody>()->isKinematic);
    EXPECT_EQ(timesPlayed(kKnockSound), 1);
    EXPECT_FALSE(dead(hero)) << "a knock-away kills nobody";
    auto& holderBody = *holder->getComponent<engine::Rigidbody>();
    // The holder stays kinematic while the knock moves it; gravity gets it only at the end of that
    // move.
    EXPECT_TRUE(holderBody.isKinematic);
    seconds(0.3);
    // The holder started at (1, 15, 0), so it has been moved 10 down and 7 along negative depth,
    // with x unchanged.
    EXPECT_LT(glm::distance(holder->transform().position(), glm::vec3(1.f, 5.f, -7.f)), 0.02f);
    EXPECT_FALSE(holderBody.isKinematic) << "it falls once it has tipped";
}

} // namespace
} // namespace hazardtest
