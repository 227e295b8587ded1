// The navigation test scene as `hangfree --nav-test` opens it, run headless from the built
// resources: right clicks on the floor send the walker, round the wall when it is in the way.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/resources.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/data/scene_loader.h"
#include "engine/input/input.h"
#include "engine/camera/camera.h"
#include "game/nav/root_drive_nav.h"
#include "game/texts.h"
#include "tests/game/harness/fresh_state.h"

namespace {

// The scene's wall: x from -6 to 3, z from -0.5 to 0.5.
bool insideWall(glm::vec3 p) { return p.x < 3.f && p.z > -0.5f && p.z < 0.5f; }

// Each test loads the scene afresh, so no test depends on where an earlier one left the walker.
// The walker pointer belongs to the world and is valid only until TearDown resets it.
class NavTestScene : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset has to come first: it sets the resources root that loadJson reads from, and a
        // later reset would throw away the loaded scene.
        hf::test::resetGlobalState({.resourcesRoot = HF_BUILT_RESOURCES_DIR});
        auto scene = engine::assets::Resources::loadJson(game::texts::kNavTestSceneResource);
        ASSERT_TRUE(scene);
        engine::data::loadScene(*scene, std::string(game::texts::kNavTestSceneResource));
        walker = engine::world().find("Walker");
        ASSERT_TRUE(walker);
        engine::world().runFrames(2);
    }
    void TearDown() override { hf::test::resetGlobalState(); }

    // A right click on the screen point of a world point, then one frame for it to land.
    void rightClick(glm::vec3 world) {
        // The point is projected through the scene's main camera, so a test can name a floor point
        // in world units while the click still takes the route of a real pointer, from pixel back
        // to floor.
        const glm::vec3 screen = engine::Camera::main()->worldToScreenPoint(world);
        engine::input().injectPointerDown({screen.x, screen.y}, engine::Input::kRightButton);
        engine::input().injectPointerUp({screen.x, screen.y}, engine::Input::kRightButton);
        engine::world().runFrames(1);
    }
    glm::vec3 position() const { return walker->transform().position(); }
    float parameter() const {
        return walker->getComponent<engine::Animator>()->getFloat(game::texts::kNavTestDriverParam);
    }

    engine::SceneObject* walker = nullptr;
};

} // namespace

TEST_F(NavTestScene, AClickBehindTheWallSendsTheWalkerRoundIt) {
    const glm::vec3 start = position();
    const glm::vec3 target{-2.f, 0.f, 5.f};
    rightClick(target);
    auto* driver = walker->getComponent<game::RootDriveNav>();
    EXPECT_LT(glm::distance(driver->LastDestination(), target), 0.05f) << "the click hit the floor there";

    // Latched, because the walker is past x = 3 only for part of the trip: the target lies back at
    // x = -2.
    bool roundTheEnd = false;
    float farthest = 0.f;
    // At 60 frames a second this allows 20 seconds. The loop also ends when time runs out, so the
    // distance is checked again after it.
    for (int frame = 0; frame < 60 * 20 && glm::distance(position(), target) > 0.35f; ++frame) {
        engine::world().runFrames(1);
        // Checked on every frame, since a walker that cut through the wall would still end up at
        // the target.
        ASSERT_FALSE(insideWall(position())) << "frame " << frame;
        roundTheEnd = roundTheEnd || position().x > 3.f;
        farthest = std::max(farthest, glm::distance(position(), start));
    }
    EXPECT_LT(glm::distance(position(), target), 0.35f) << "it arrived";
    EXPECT_TRUE(roundTheEnd) << "by the wall's open end";
    EXPECT_NEAR(position().y, 0.f, 0.1f) << "on the floor all the way";
    // The loop stops as soon as the walker is within 0.35, so one more second lets it settle
    // inside the tighter 0.3, where the parameter must be exactly 0.
    engine::world().runFrames(60);
    EXPECT_LT(glm::distance(position(), target), 0.3f) << "and it stays there";
    EXPECT_EQ(parameter(), 0.f) << "standing within 0.3";
}

TEST_F(NavTestScene, TheParameterFollowsTheDistanceToTheClickedPoint) {
    struct Case {
        float away, parameter;
    };
    // Each case starts from where the last one left the walker. For 0.2 the parameter is 0 at
    // once, so the waiting loop below ends without running a frame.
    for (const Case c : {Case{1.f, 0.25f}, Case{0.2f, 0.f}, Case{5.f, 0.5f}}) {
        const glm::vec3 here = position();
        rightClick({here.x + c.away, 0.f, here.z});
        engine::world().runFrames(1);
        EXPECT_NEAR(parameter(), c.parameter, 0.01f) << c.away << " units away";
        // Let it arrive before the next click.
        for (int i = 0; i < 60 * 6 && parameter() > 0.f; ++i) engine::world().runFrames(1);
    }
}

TEST_F(NavTestScene, AClickOffTheSceneChangesNothing) {
    const glm::vec3 start = position();
    const glm::vec3 screen = engine::Camera::main()->worldToScreenPoint({0.f, 0.f, 60.f}); // far beyond the floor
    engine::input().injectPointerDown({screen.x, screen.y}, engine::Input::kRightButton);
    engine::input().injectPointerUp({screen.x, screen.y}, engine::Input::kRightButton);
    // A full second, so that a wrongly accepted destination would show as movement; after a single
    // frame it could still be within the 0.05 tolerance.
    engine::world().runFrames(60);
    EXPECT_LT(glm::distance(position(), start), 0.05f);
    EXPECT_EQ(parameter(), 0.f);
}
