// The enemies as the renderer draws them in the enemy levels: each enemy stands out from the
// scene behind it, a bullet and a shell are drawn in flight, and a death changes how the dying
// creature looks. With HF_SCREENSHOT_DIR set, every picture is also written there as PNG.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/camera/camera.h"
#include "game/enemies/cannon.h"
#include "game/enemies/gun_cat.h"
#include "game/enemies/melee_monster.h"
#include "game/enemies/snake.h"
#include "game/flow/game_manager.h"
#include "game/data/game_set.h"
#include "game/level/player.h"
#include "game/level/kill_protocol.h"
#include "tests/game/harness/game_harness.h"
#include "tests/support/offscreen_view.h"

namespace {

using hf::test::GameHarness;

// Share of the pixels of a square of half-size `half` around `centre` (pixels from the top-left)
// that differ clearly between two pictures.
double changedShare(const engine::render::Image& a, const engine::render::Image& b, glm::ivec2 centre, int half) {
    int changed = 0, total = 0;
    for (int y = centre.y - half; y <= centre.y + half; ++y)
        for (int x = centre.x - half; x <= centre.x + half; ++x) {
            if (x < 0 || y < 0 || x >= a.width || y >= a.height) continue;
            ++total;
            const glm::ivec4 d = glm::ivec4(a.pixel(x, y)) - glm::ivec4(b.pixel(x, y));
            if (std::abs(d.r) + std::abs(d.g) + std::abs(d.b) > 60) ++changed;
        }
    return total ? double(changed) / total : 0.0;
}

// Window sizes: the usual phone shape and a taller one.
class EnemyScreenshots : public ::testing::TestWithParam<glm::ivec2> {
protected:
    void SetUp() override {
        std::string error;
        if (!view_.open(GetParam().x, GetParam().y, error)) GTEST_SKIP() << "no OpenGL context here: " << error;
    }

    // Boots into `level` and enters play.
    void enter(GameHarness& game, int level) {
        game::GameSet::instance().userData.level = level;
        ASSERT_TRUE(game.runUntil([&] { return !game.isShown("Canvas/LoadingUI"); }, 3.0));
        game.tap("Canvas/MainPageUI/Content/StartButton");
        game.wait(0.3);
    }

    engine::render::Image capture(GameHarness& game, const std::string& name) {
        engine::render::Image image = view_.shoot([&](int count) { game.frames(count); });
        if (image.width == 0) return image;
        hf::test::OffscreenView::keep(image, name + "_" + std::to_string(GetParam().y));
        return image;
    }

    // Where a world point is drawn, in pixels from the top-left.
    static glm::ivec2 drawnAt(const engine::render::Image& image, const glm::vec3& world) {
        const glm::vec3 s = engine::Camera::main()->worldToScreenPoint(world);
        return {int(s.x), image.height - int(s.y)};
    }

    // The picture with the objects hidden for one frame, to compare against. Only what carries
    // no routines of its own is hidden: hiding a creature's own object would end its scans.
    engine::render::Image without(GameHarness& game, std::initializer_list<engine::SceneObject*> objects,
                                  const std::string& name) {
        for (engine::SceneObject* object : objects) object->setActive(false);
        engine::render::Image image = capture(game, name);
        for (engine::SceneObject* object : objects) object->setActive(true);
        return image;
    }

    hf::test::OffscreenView view_;
};

// The model of a creature, hidden and shown again to see what it adds to the picture.
engine::SceneObject& modelOf(const engine::Behaviour& creature) {
    engine::Transform* model = creature.transform().find("Model");
    return model ? model->sceneObject() : creature.sceneObject();
}

TEST_P(EnemyScreenshots, TheGunCatStandsOutShootsAVisibleBulletAndLiesDownWhenDead) {
    GameHarness game;
    enter(game, 8);
    game::Cat* cat = engine::world().findObjectsOfType<game::Cat>().front();
    const engine::render::Image shown = capture(game, "map8_gun_cat");
    const glm::ivec2 at = drawnAt(shown, cat->transform().position() + glm::vec3(0.f, 1.2f, 0.f));
    const engine::render::Image hidden = without(game, {&modelOf(*cat)}, "map8_without_cat");
    EXPECT_GT(changedShare(shown, hidden, at, 8), 0.5) << "the cat is not drawn where it stands";
    // The door at the left edge is in the picture whatever the window's shape.
    const glm::ivec2 doorAt = drawnAt(shown, engine::world().find("Map/Map_8/Door")->transform().position());
    EXPECT_GT(doorAt.x, 0.04 * shown.width);

    // A cat shooting: the hero stands in its line of fire.
    game::Player* hero = game::GameSet::instance().gameManager->player.get();
    hero->transform().setPosition(glm::vec3(-0.5f, -1.5f, 0.f));
    ASSERT_TRUE(game.runUntil([&] { return !engine::world().find("Map/Map_8/Bullets")->transform().children().empty(); }, 2.0));
    engine::Transform* bullet = engine::world().find("Map/Map_8/Bullets")->transform().child(0);
    const engine::render::Image flying = capture(game, "map8_bullet_in_flight");
    const glm::ivec2 bulletAt = drawnAt(flying, bullet->position());
    const engine::render::Image noBullet = without(game, {&bullet->sceneObject()}, "map8_without_bullet");
    EXPECT_GT(changedShare(flying, noBullet, bulletAt, 2), 0.3) << "no bullet drawn in flight";

    game::Kill(cat->sceneObject());
    game.wait(0.6);
    const engine::render::Image dead = capture(game, "map8_gun_cat_dead");
    EXPECT_GT(changedShare(shown, dead, drawnAt(shown, cat->transform().position() + glm::vec3(0.f, 1.6f, 0.f)), 6), 0.3)
        << "the dead cat looks as it did alive";
}

TEST_P(EnemyScreenshots, TheMeleeMonsterStandsOutAndLiesDownWhenDead) {
    {
        GameHarness game;
        enter(game, 9);
        game::Guaiwu* monster = engine::world().findObjectsOfType<game::Guaiwu>().front();
        const engine::render::Image shown = capture(game, "map9_melee_monster");
        const glm::ivec2 at = drawnAt(shown, monster->transform().position() + glm::vec3(0.f, 1.2f, 0.f));
        EXPECT_GT(changedShare(shown, without(game, {&modelOf(*monster)}, "map9_without_monster"), at, 10), 0.5);
        game::Kill(monster->sceneObject());
        game.wait(0.6);
        EXPECT_GT(changedShare(shown, capture(game, "map9_melee_monster_dead"), at, 10), 0.3) << "no visible death";
    }
}

TEST_P(EnemyScreenshots, TheSnakeAndTheHorizontalCannonStandOutTheShellFliesAndTheSnakeSinks) {
    {
        GameHarness game;
        enter(game, 10);
        game::snack* snake = engine::world().findObjectsOfType<game::snack>().front();
        const engine::render::Image shown = capture(game, "map10_snake_and_cannon");
        const glm::ivec2 at = drawnAt(shown, snake->transform().position() + glm::vec3(0.f, 0.5f, 0.f));
        EXPECT_GT(changedShare(shown, without(game, {&snake->transform().find("Body")->sceneObject(), &snake->attTran->sceneObject()}, "map10_without_snake"), at, 5), 0.4);
        game::dapao* cannon = engine::world().findObjectsOfType<game::dapao>().front();
        const glm::ivec2 gun = drawnAt(shown, cannon->transform().position() + glm::vec3(0.f, 0.8f, 0.f));
        EXPECT_GT(changedShare(shown, without(game, {&modelOf(*cannon)}, "map10_without_cannon"), gun, 6), 0.5);

        cannon->wall.reset(); // nothing covers the snake now
        engine::SceneObject& shells = *engine::world().find("Map/Map_10/Shells");
        ASSERT_TRUE(game.runUntil([&] { return !shells.transform().children().empty(); }, 1.0));
        game.frames(3);
        engine::Transform* shell = shells.transform().child(0);
        const engine::render::Image flying = capture(game, "map10_shell_in_flight");
        const glm::ivec2 shellAt = drawnAt(flying, shell->position());
        EXPECT_GT(changedShare(flying, without(game, {&shell->sceneObject()}, "map10_without_shell"), shellAt, 4), 0.4);
        ASSERT_TRUE(game.runUntil([&] { return snake->isDead; }, 1.0));
        game.wait(1.2);
        capture(game, "map10_snake_dying");
        game.wait(1.5);
        EXPECT_GT(changedShare(shown, capture(game, "map10_snake_dead"), at, 5), 0.3) << "the dead snake is still there";
    }
}

TEST_P(EnemyScreenshots, TheVerticalCannonStandsOutAndItsShellFliesUp) {
    {
        GameHarness game;
        enter(game, 11);
        game::dapao33* cannon = engine::world().findObjectsOfType<game::dapao33>().front();
        const engine::render::Image shown = capture(game, "map11_vertical_cannon");
        const glm::ivec2 at = drawnAt(shown, cannon->transform().position() + glm::vec3(0.f, 1.f, 0.f));
        EXPECT_GT(changedShare(shown, without(game, {&modelOf(*cannon)}, "map11_without_cannon"), at, 6), 0.5);
        // The hero swings into its column.
        game::Player* hero = game::GameSet::instance().gameManager->player.get();
        hero->transform().setPosition(glm::vec3(-6.f, 6.f, 0.f));
        engine::SceneObject& shells = *engine::world().find("Map/Map_11/Shells");
        ASSERT_TRUE(game.runUntil([&] { return !shells.transform().children().empty(); }, 1.0));
        game.frames(2);
        engine::Transform* shell = shells.transform().child(0);
        const engine::render::Image flying = capture(game, "map11_shell_in_flight");
        const glm::ivec2 shellAt = drawnAt(flying, shell->position());
        EXPECT_GT(changedShare(flying, without(game, {&shell->sceneObject()}, "map11_without_shell"), shellAt, 4), 0.3);
        game.wait(1.5);
        capture(game, "map11_hero_shot");
        EXPECT_TRUE(hero->isDead);
    }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, EnemyScreenshots, testing::Values(glm::ivec2(540, 960), glm::ivec2(540, 1170)),
                         [](const testing::TestParamInfo<glm::ivec2>& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

} // namespace
