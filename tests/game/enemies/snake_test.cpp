// The snake: one bite per scan at the first living character above it, its head's strike, and its
// own death, which leaves the battle music alone.
#include "engine/core/log.h"
#include "tests/game/enemies/enemy_fixture.h"

namespace enemytest {
namespace {

using game::snack;

// Lets a snake in its pit bite characters placed above it and follows each bite from the scan that
// starts it to the kill about 0.2 s later. The gate isCheack is closed while a bite is under way.
// Later tests set isDead directly and check what still finishes, what stops, and that the enemy
// count stays as it was.
class Snake : public EnemyTest {};

TEST_F(Snake, BitesTheFirstLivingCharacterOfAScanAndTheNextOneAtTheNextScan) {
    snack& s = snake(0.f);
    SceneObject& first = creature(std::string(texts::kTagCharacter), glm::vec3(-0.5f, 3.f, 0.f), "First");
    SceneObject& second = creature(std::string(texts::kTagCharacter), glm::vec3(0.5f, 3.f, 0.f), "Second");
    creature(std::string(texts::kTagMonster), glm::vec3(0.f, 1.f, 1.f), "Monster");
    steps(1); // the first scan: one bite
    EXPECT_FALSE(s.isCheack);
    EXPECT_TRUE(s.AttAni->getBool(texts::kAnimAttack));
    // The bite takes 0.2 s; the extra 0.02 is one step.
    seconds(0.2 + 0.02);
    EXPECT_TRUE(dead(first));
    EXPECT_FALSE(dead(second)) << "one bite per scan";
    EXPECT_TRUE(s.isCheack) << "the gate opens at the kill";
    EXPECT_NEAR(s.attTran->localPosition.y, 5.f, 0.3f);
    // The second victim needs the next scan and then another bite of 0.2 s, hence the wider bound.
    EXPECT_LT(secondsUntil([&] { return dead(second); }, 1.0), 0.6);
    seconds(3.0);
    // 0.46 is the height at which the fixture places the head, so it has gone all the way back.
    EXPECT_NEAR(s.attTran->localPosition.y, 0.46f, 1e-3f) << "withdrawn";
    EXPECT_NEAR(s.transform().position().y, snack::kRestY, 1e-3f);
}

TEST_F(Snake, SkipsADeadCharacterForTheNextInTheSameScanAndNeverBitesMonsters) {
    snake(0.f);
    SceneObject& monster = creature(std::string(texts::kTagMonster), glm::vec3(0.f, 1.f, 1.f), "Monster");
    SceneObject& corpse = creature(std::string(texts::kTagCharacter), glm::vec3(-0.5f, 3.f, 0.f), "Corpse");
    game::Kill(corpse);
    // A state of its own marks the corpse: being killed switches the animator to the death state,
    // so a second bite would overwrite this one.
    animatorOf(corpse).play("Lying");
    SceneObject& living = creature(std::string(texts::kTagCharacter), glm::vec3(0.5f, 3.f, 0.f), "Living");
    seconds(0.3);
    EXPECT_TRUE(dead(living));
    EXPECT_EQ(animatorOf(corpse).currentState(), "Lying") << "a dead character is not bitten again";
    seconds(2.0);
    EXPECT_FALSE(dead(monster));
}

TEST_F(Snake, ABiteUnderWayWhenTheSnakeDiesStillKills) {
    snack& s = snake(0.f);
    SceneObject& victim = creature(std::string(texts::kTagCharacter), glm::vec3(0.f, 3.f, 0.f));
    steps(1);
    // Set between the start of the bite and its kill; the snake's death does not call back a bite
    // already begun.
    s.isDead = true;
    seconds(0.3);
    EXPECT_TRUE(dead(victim));
}

TEST_F(Snake, DiesOnceBySinkingWithItsParentAndLeavesTheMusicAlone) {
    snack& s = snake(0.f);
    manager->enemyCount = 1;
    manager->checkBGM();
    engine::log::Capture log;
    steps(1);
    s.isDead = true;
    seconds(0.6);
    EXPECT_EQ(s.ani->currentState(), texts::kStateSnakeDeath);
    s.isDead = true; // again: nothing more happens
    seconds(2.5);
    // The pit sinks, not the snake within it, so the height is read from the parent.
    EXPECT_NEAR(s.transform().parent()->position().y, snack::kSunkenY, 1e-3f);
    int deaths = 0;
    // Each comparison adds 1 for a line that equals the message exactly, giving the number of
    // deaths logged.
    for (const auto& line : log.lines()) deaths += line.text == texts::kLogSnakeDead;
    EXPECT_EQ(deaths, 1);
    // The cat and the melee monster take themselves off this count when they die; the snake does
    // not, which is why the music plays on.
    EXPECT_EQ(manager->enemyCount, 1);
    EXPECT_TRUE(bgm->isPlaying());
    // Placed only after the death, so a bite already under way cannot be what decides its fate.
    SceneObject& late = creature(std::string(texts::kTagCharacter), glm::vec3(0.f, 3.f, 0.f));
    seconds(1.0);
    EXPECT_FALSE(dead(late)) << "a dead snake bites no more";
}

} // namespace
} // namespace enemytest
