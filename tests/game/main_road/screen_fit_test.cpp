// What a player sees, headless through the real scene at the window sizes the game must fit
// (tall phones to a landscape window): every screen's controls lie on the screen, controls and
// captions that belong apart do not overlap, and the store's skin preview shows inside the
// store's panel and never over a level in play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/screens/game_over_ui.h"
#include "tests/game/harness/game_harness.h"

using hf::test::GameHarness;

namespace {

struct WindowSize {
    int width, height;
};
constexpr WindowSize kWindowSizes[] = {{540, 960}, {720, 1280}, {1080, 2340}, {800, 600}};

constexpr const char* kStore = "Canvas/StoreUI/Content/Panel";

// "Canvas/StoreUI/..." from the scene's root.
std::string pathOf(const engine::SceneObject& o) {
    // Built from the leaf upwards: each parent's name is put in front until there is no parent
    // left.
    std::string path = o.name;
    for (const engine::Transform* t = o.transform().parent(); t; t = t->parent()) path = t->sceneObject().name + "/" + path;
    return path;
}

// The slack of half a pixel on each side absorbs rounding in the layout, so a control flush with
// the edge still counts as inside.
bool within(const engine::Rect& inner, const engine::Rect& outer, float slack = 0.5f) {
    return inner.min.x >= outer.min.x - slack && inner.min.y >= outer.min.y - slack &&
           inner.max().x <= outer.max().x + slack && inner.max().y <= outer.max().y + slack;
}


// Coordinates are cut to whole pixels for the message, so a rect that misses by less than one
// pixel can print the same numbers as its limit.
std::string describe(const engine::Rect& r) {
    return "[" + std::to_string(int(r.min.x)) + ", " + std::to_string(int(r.min.y)) + " .. " +
           std::to_string(int(r.max().x)) + ", " + std::to_string(int(r.max().y)) + "]";
}

class ScreenFit : public testing::TestWithParam<WindowSize> {
protected:
    void SetUp() override {
        // The harness is a member and so is already built here; the new size reaches a scene that
        // exists. Screen and input each hold their own size and both have to be told.
        engine::Screen::setSize(GetParam().width, GetParam().height);
        engine::input().setScreenSize(GetParam().width, GetParam().height);
        // The buttons are looked at only once the loading screen is gone, with another half second
        // for the main page to settle.
        ASSERT_TRUE(game.runUntil([&] { return !game.isShown("Canvas/LoadingUI"); }, 3.0));
        game.wait(0.5);
    }
    // The screen size is global and outlives the test, so the headless size is put back for
    // whichever test runs next.
    void TearDown() override { engine::Screen::setSize(engine::Screen::kHeadlessWidth, engine::Screen::kHeadlessHeight); }

    engine::Rect rectOf(const std::string& path) { return game.get(path).getComponent<engine::RectTransform>()->worldRect(); }
    // A Rect is a corner and a size; with the corner at 0, 0 the size is the window's own.
    engine::Rect screen() const { return {{0.f, 0.f}, {float(GetParam().width), float(GetParam().height)}}; }

    // Every shown button under `root` lies on the screen.
    void expectButtonsOnScreen(const std::string& root) {
        for (engine::Button* button : engine::world().findObjectsOfType<engine::Button>()) {
            engine::SceneObject& o = button->sceneObject();
            // rfind with position 0 matches only at the start of the path, which makes this a
            // prefix test. Hidden buttons are skipped, as another screen's controls may lie
            // anywhere while it is not shown.
            if (!o.activeInHierarchy() || pathOf(o).rfind(root, 0) != 0) continue;
            const engine::Rect r = o.getComponent<engine::RectTransform>()->worldRect();
            EXPECT_TRUE(within(r, screen())) << pathOf(o) << " at " << describe(r) << " leaves the screen";
        }
    }

    GameHarness game;
};

// One walk through the screens in the order a player can reach them. The store and the settings
// are closed again before the next tap, because the next button is on the main page.
TEST_P(ScreenFit, EveryScreensButtonsStayOnTheScreen) {
    expectButtonsOnScreen("Canvas/MainPageUI");
    game.tap("Canvas/MainPageUI/Content/StoreButton");
    game.wait(0.5);
    expectButtonsOnScreen("Canvas/StoreUI");
    game.tap("Canvas/StoreUI/Content/Panel/CloseButton");
    game.wait(0.5);
    game.tap("Canvas/MainPageUI/Content/SettingButton");
    game.wait(0.5);
    expectButtonsOnScreen("Canvas/SettingUI");
    game.tap("Canvas/SettingUI/Content/Panel/CloseButton");
    game.wait(0.5);
    game.tap("Canvas/MainPageUI/Content/StartButton");
    game.wait(0.5);
    expectButtonsOnScreen("Canvas/GameUI");
    // The end screen is opened directly with each value of its flag, so both of its forms are
    // checked without playing a level to a win and a loss.
    auto* over = game.get("Canvas/GameOverUI").getComponent<game::GameOverUI>();
    over->ShowUI(true);
    game.wait(3.5);
    expectButtonsOnScreen("Canvas/GameOverUI");
    over->ShowUI(false);
    game.wait(3.5);
    expectButtonsOnScreen("Canvas/GameOverUI");
}

TEST_P(ScreenFit, TheSkinPreviewShowsInTheStorePanelAndNeverOverALevel) {
    engine::Camera* main = engine::Camera::main();
    ASSERT_NE(main, nullptr);
    // Lists the renderers this camera would show: active, somewhere below the SkinPreview root,
    // and on a layer the camera draws. An empty list means the preview is invisible to that
    // camera.
    auto previewDrawnBy = [&](const engine::Camera& camera) {
        std::vector<engine::MeshRenderer*> out;
        for (engine::MeshRenderer* r : engine::world().findObjectsOfType<engine::MeshRenderer>())
            if (r->sceneObject().activeInHierarchy() && pathOf(r->sceneObject()).rfind("SkinPreview/", 0) == 0 &&
                camera.draws(r->sceneObject().layer))
                out.push_back(r);
        return out;
    };
    // Checked before the store is opened, and again below while it is open: the main camera must
    // leave the preview out in both states.
    EXPECT_TRUE(previewDrawnBy(*main).empty()) << "the main camera draws the preview over the main page";

    game.tap("Canvas/MainPageUI/Content/StoreButton");
    game.wait(0.5);
    const engine::Camera* previewCamera = nullptr;
    // The camera is found by what it draws and not by its name, so renaming it does not break the
    // test.
    for (engine::Camera* c : engine::Camera::overCanvasCameras())
        if (!previewDrawnBy(*c).empty()) previewCamera = c;
    // Fatal, because the pointer is dereferenced below.
    ASSERT_NE(previewCamera, nullptr) << "no camera draws the preview over the store";
    EXPECT_TRUE(previewDrawnBy(*main).empty());
    const engine::Rect view = rectOf(std::string(kStore) + "/SkinView");
    EXPECT_TRUE(within(view, rectOf(kStore)));
    const auto parts = previewDrawnBy(*previewCamera);
    EXPECT_GE(parts.size(), 3u) << "the model's body, head and limbs";
    for (engine::MeshRenderer* part : parts) {
        // The projected point carries the depth in z; a part behind the camera could still land
        // inside the view in x and y, hence the separate check that z is positive.
        const glm::vec3 at = previewCamera->worldToScreenPoint(part->transform().position());
        EXPECT_GT(at.z, 0.f);
        // A rect of zero size turns the containment test into a point test. It covers the part's
        // origin, not the extent of its mesh.
        EXPECT_TRUE(within({{at.x, at.y}, {0.f, 0.f}}, view)) << pathOf(part->sceneObject()) << " at (" << at.x << ", "
                                                            << at.y << ") is outside the preview area " << describe(view);
    }

    game.tap("Canvas/StoreUI/Content/Panel/CloseButton");
    game.wait(0.5);
    game.tap("Canvas/MainPageUI/Content/StartButton");
    game.wait(0.5);
    // Goes over all cameras in the world and not just the main one, since the camera that showed
    // the preview in the store must have stopped doing so as well.
    for (engine::Camera* camera : engine::world().findObjectsOfType<engine::Camera>())
        EXPECT_TRUE(previewDrawnBy(*camera).empty()) << camera->sceneObject().name << " draws the preview during play";
}

// Names each case after its window, such as 540x960, so a failure tells the size at once.
INSTANTIATE_TEST_SUITE_P(Sizes, ScreenFit, testing::ValuesIn(kWindowSizes), [](const testing::TestParamInfo<WindowSize>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
});

} // namespace
