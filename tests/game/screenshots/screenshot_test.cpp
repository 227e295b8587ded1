// The main page and the game screen as the renderer draws them: each frame shows the screen's
// own widgets, not a blank or single-colour picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/render/window.h"
#include "engine/ui/rect_transform.h"
#include "tests/game/harness/game_harness.h"

using hf::test::GameHarness;

namespace {

using Colour = std::uint32_t; // quantised to 3 bits a channel

Colour quantise(glm::u8vec4 p) { return (Colour(p.r >> 5) << 6) | (Colour(p.g >> 5) << 3) | Colour(p.b >> 5); }

// Share of each quantised colour in a region (pixels counted from the top-left).
std::map<Colour, double> shares(const engine::render::Image& image, int x0, int y0, int x1, int y1) {
    std::map<Colour, double> count;
    int total = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, image.height); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, image.width); ++x, ++total) count[quantise(image.pixel(x, y))] += 1;
    for (auto& [c, n] : count) n /= std::max(total, 1);
    return count;
}

Colour dominant(const std::map<Colour, double>& s) {
    Colour best = 0;
    double most = -1;
    for (auto& [c, n] : s)
        if (n > most) best = c, most = n;
    return best;
}

class Screenshots : public ::testing::Test {
protected:
    void SetUp() override {
        // Offscreen rendering: no display needed.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        std::string error;
        engine::WindowOptions options;
        options.offscreen = true;
        options.vsync = false;
        window_ = engine::Window::open(options, error);
        if (!window_) GTEST_SKIP() << "no OpenGL context here: " << error;
    }

    engine::render::Image capture(GameHarness& game) {
        if (!renderer_) {
            auto made = std::make_shared<engine::Renderer>(*window_);
            renderer_ = made.get();
            engine::world().addSystem(std::move(made));
            game.frames(2); // the canvas takes the window's size
        }
        renderer_->requestCapture();
        game.frames(1);
        auto image = renderer_->takeCapture();
        EXPECT_TRUE(image);
        return image ? *image : engine::render::Image{};
    }

    // The widget's rectangle in the picture (screen y grows upwards; the picture's downwards),
    // shrunk a little to leave out borders.
    static std::map<Colour, double> widget(GameHarness& game, const engine::render::Image& image, const char* path) {
        const engine::Rect r = game.get(path).getComponent<engine::RectTransform>()->worldRect();
        const int inset = int(std::min(r.width(), r.height()) * 0.2f);
        return shares(image, int(r.min.x) + inset, image.height - int(r.max().y) + inset, int(r.max().x) - inset,
                      image.height - int(r.min.y) - inset);
    }

    static void expectNotBlank(const engine::render::Image& image) {
        const auto whole = shares(image, 0, 0, image.width, image.height);
        int visible = 0;
        for (auto& [c, n] : whole)
            if (n >= 0.01) ++visible;
        EXPECT_GE(visible, 4) << "a blank or nearly single-colour frame";
        EXPECT_LT(whole.at(dominant(whole)), 0.9);
    }

    // A widget is shown when its own colour covers most of its rectangle and differs from the
    // frame's background.
    static void expectWidget(GameHarness& game, const engine::render::Image& image, const char* path) {
        const auto whole = shares(image, 0, 0, image.width, image.height);
        const auto own = widget(game, image, path);
        const Colour colour = dominant(own);
        EXPECT_GT(own.at(colour), 0.5) << path << " is not drawn as one surface";
        EXPECT_NE(colour, dominant(whole)) << path << " does not stand out from the background";
    }

    std::unique_ptr<engine::Window> window_;
    engine::Renderer* renderer_ = nullptr;
};

} // namespace

TEST_F(Screenshots, MainPageAndGameScreenShowTheirOwnWidgets) {
    GameHarness game;
    ASSERT_TRUE(game.runUntil([&] { return !game.isShown("Canvas/LoadingUI"); }, 3.0));
    game.wait(0.5);
    const engine::render::Image mainPage = capture(game);
    ASSERT_EQ(mainPage.width, 540);
    engine::render::writePng(game.dataDirectory() / "main_page.png", mainPage);
    expectNotBlank(mainPage);
    for (const char* widget : {"Canvas/MainPageUI/Content/StartButton", "Canvas/MainPageUI/Content/StoreButton",
                               "Canvas/MainPageUI/Content/SettingButton"})
        expectWidget(game, mainPage, widget);

    game.tap("Canvas/MainPageUI/Content/StartButton");
    game.wait(0.5);
    const engine::render::Image playing = capture(game);
    expectNotBlank(playing);
    expectWidget(game, playing, "Canvas/GameUI/Content/RetryButton");
    const auto startArea = widget(game, playing, "Canvas/MainPageUI/Content/StartButton");
    EXPECT_NE(dominant(startArea), dominant(widget(game, mainPage, "Canvas/MainPageUI/Content/StartButton")))
        << "the start button is gone once play begins";
}
