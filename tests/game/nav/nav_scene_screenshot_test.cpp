// The navigation test scene drawn by the real renderer in an offscreen OpenGL context, at two
// window sizes: after a right click behind the wall, the walker is drawn on its way, where it
// stands, and no longer at its start. The pictures are written beside the test for people to
// look at (nav_walk_WxH.png in the working directory).
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/resources.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/data/scene_loader.h"
#include "engine/input/input.h"
#include "engine/camera/camera.h"
#include "engine/render/screenshot.h"
#include "game/texts.h"
#include "tests/support/offscreen_view.h"

namespace {

// The walker's body is red; nothing else in the scene is.
bool red(glm::u8vec4 p) { return p.r > 150 && p.g < 90 && p.b < 90; }

// Red pixels in a square of the picture round a screen point (screen y grows upwards).
int redAround(const engine::render::Image& image, glm::vec3 screen, int half) {
    int count = 0;
    const int cx = int(screen.x), cy = image.height - int(screen.y);
    for (int y = std::max(cy - half, 0); y < std::min(cy + half, image.height); ++y)
        for (int x = std::max(cx - half, 0); x < std::min(cx + half, image.width); ++x) count += red(image.pixel(x, y));
    return count;
}

class NavSceneScreenshot : public ::testing::TestWithParam<glm::ivec2> {};

} // namespace

TEST_P(NavSceneScreenshot, TheWalkerIsDrawnOnItsWayRoundTheWall) {
    engine::world().reset();
    hf::test::OffscreenView view;
    std::string error;
    if (!view.open(GetParam().x, GetParam().y, error)) GTEST_SKIP() << "no OpenGL context here: " << error;

    engine::assets::Resources::setResourcesRoot(HF_BUILT_RESOURCES_DIR);
    view.renderer(); // after the resources root: it reads its font from there
    auto scene = engine::assets::Resources::loadJson(game::texts::kNavTestSceneResource);
    ASSERT_TRUE(scene);
    engine::data::loadScene(*scene, std::string(game::texts::kNavTestSceneResource));
    engine::SceneObject* walker = engine::world().find("Walker");
    ASSERT_TRUE(walker);
    engine::world().runFrames(2);

    const glm::vec3 start = walker->transform().position();
    const glm::vec3 click = engine::Camera::main()->worldToScreenPoint({-2.f, 0.f, 5.f});
    engine::input().injectPointerDown({click.x, click.y}, engine::Input::kRightButton);
    engine::input().injectPointerUp({click.x, click.y}, engine::Input::kRightButton);
    engine::world().runFrames(150); // two and a half seconds: near the wall's end

    const glm::vec3 now = walker->transform().position();
    ASSERT_GT(glm::distance(now, start), 2.f) << "it is on its way";
    const engine::render::Image image = view.capture([] { engine::world().runFrames(1); });
    ASSERT_GT(image.width, 0);
    const std::string file =
        "nav_walk_" + std::to_string(image.width) + "x" + std::to_string(image.height) + ".png";
    EXPECT_TRUE(engine::render::writePng(file, image));

    const int box = std::max(4, image.height / 60);
    auto at = [&](glm::vec3 p) { return engine::Camera::main()->worldToScreenPoint(p + glm::vec3(0.f, 0.9f, 0.f)); };
    EXPECT_GT(redAround(image, at(walker->transform().position()), box), box * box / 2) << "drawn where it is";
    EXPECT_EQ(redAround(image, at(start), box), 0) << "and not where it started";

    engine::assets::Resources::setResourcesRoot({}); // the view resets the world as it goes
}

INSTANTIATE_TEST_SUITE_P(Sizes, NavSceneScreenshot, ::testing::Values(glm::ivec2(540, 960), glm::ivec2(900, 600)),
                         [](const ::testing::TestParamInfo<glm::ivec2>& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });
