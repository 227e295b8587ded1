// The main page and the game screen as the renderer draws them: each frame shows the screen's
// own widgets, not a blank or single-colour picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "engine/core/world.h"
#include "engine/render/screenshot.h"
#include "engine/ui/rect_transform.h"
#include "game/screens/game_over_ui.h"
#include "tests/game/harness/game_harness.h"
#include "tests/support/offscreen_view.h"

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
        std::string error;
        if (!view_.open(540, 960, error)) GTEST_SKIP() << "no OpenGL context here: " << error;
    }

    engine::render::Image capture(GameHarness& game) { return view_.shoot([&](int count) { game.frames(count); }); }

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

    hf::test::OffscreenView view_;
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

namespace {

// The sizes every screen must fit, from a tall phone to a landscape desktop window.
struct WindowSize {
    int width, height;
};
constexpr WindowSize kWindowSizes[] = {{540, 960}, {720, 1280}, {1080, 2340}, {800, 600}};

// Where the walk's pictures go: $HF_SCREENSHOT_DIR when set (to look at them), else the test's
// temporary folder.
std::filesystem::path shotFolder(const GameHarness& game) {
    const char* dir = std::getenv("HF_SCREENSHOT_DIR");
    return dir && *dir ? std::filesystem::path(dir) : game.dataDirectory();
}

class ScreenWalk : public testing::TestWithParam<WindowSize> {
protected:
    void SetUp() override {
        std::string error;
        if (!view_.open(GetParam().width, GetParam().height, error)) GTEST_SKIP() << "no OpenGL context here: " << error;
    }

    // Draws a frame and writes it as <name>_<w>x<h>.png.
    engine::render::Image shoot(GameHarness& game, const std::string& name) {
        engine::render::Image image = view_.shoot([&](int count) { game.frames(count); });
        if (image.width == 0) return image;
        const std::string file =
            name + "_" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) + ".png";
        engine::render::writePng(shotFolder(game) / file, image);
        return image;
    }

    hf::test::OffscreenView view_;
};

} // namespace

// Every screen a player meets, drawn at each window size: each picture shows more than one
// colour (the screen and the level behind it are drawn).
TEST_P(ScreenWalk, EveryScreenIsDrawnAtThisSize) {
    GameHarness game;
    ASSERT_TRUE(game.runUntil([&] { return !game.isShown("Canvas/LoadingUI"); }, 3.0));
    game.wait(0.5);
    auto check = [&](const std::string& name) {
        const auto image = shoot(game, name);
        ASSERT_EQ(image.width, GetParam().width);
        const auto whole = shares(image, 0, 0, image.width, image.height);
        EXPECT_LT(whole.at(dominant(whole)), 0.9) << name << " is nearly one colour";
    };
    check("main_page");
    game.tap("Canvas/MainPageUI/Content/StoreButton");
    game.wait(0.5);
    check("store");
    game.tap("Canvas/StoreUI/Content/Panel/CloseButton");
    game.wait(0.5);
    game.tap("Canvas/MainPageUI/Content/SettingButton");
    game.wait(0.5);
    check("settings");
    game.tap("Canvas/SettingUI/Content/Panel/CloseButton");
    game.wait(0.5);
    game.tap("Canvas/MainPageUI/Content/StartButton");
    game.wait(1.0);
    check("playing");
    auto* over = game.get("Canvas/GameOverUI").getComponent<game::GameOverUI>();
    ASSERT_NE(over, nullptr);
    over->ShowUI(true);
    game.wait(3.5); // the collect control comes 3 s late
    check("win");
    over->ShowUI(false);
    game.wait(3.5);
    check("loss");
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenWalk, testing::ValuesIn(kWindowSizes),
                         [](const testing::TestParamInfo<WindowSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });
