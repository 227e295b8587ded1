// The debug console's window over the real game in a window: the backquote key opens and closes
// it, it shows every option over the game's frame, its check boxes and buttons work the options,
// and a press on it never reaches the game's knife or buttons while a press elsewhere does.
//
// With HF_SCREENSHOT_DIR set, the pictures taken are also written there as PNG files.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/console/console.h"
#include "engine/console/console_view.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "game/data/game_set.h"
#include "game/texts.h"
#include "sdk/manager/nmx_sdk_manager.h"
#include "tests/game/harness/game_harness.h"
#include "tests/support/offscreen_view.h"

using hf::test::GameHarness;
namespace texts = game::texts;

namespace {

constexpr const char* kStartButton = "Canvas/MainPageUI/Content/StartButton";
constexpr const char* kMainPage = "Canvas/MainPageUI";

struct Size {
    int width, height;
};

// Share of the pixels in a screen rectangle (origin bottom-left) that `test` accepts.
template <class Test>
double share(const engine::render::Image& image, const engine::Rect& r, Test test) {
    int total = 0, hits = 0;
    for (int y = int(image.height - r.max().y); y < int(image.height - r.min.y); ++y)
        for (int x = int(r.min.x); x < int(r.max().x); ++x) {
            if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
            ++total;
            const glm::u8vec4 p = image.pixel(x, y);
            if (test(p)) ++hits;
        }
    return total ? double(hits) / total : 0.0;
}

bool nearBlack(glm::u8vec4 p) { return p.r < 24 && p.g < 24 && p.b < 24; }
bool light(glm::u8vec4 p) { return p.r > 170 && p.g > 170 && p.b > 170; }

class ConsoleWindow : public ::testing::Test {
protected:
    void open(Size size, bool debugSwitch = true) {
        std::string error;
        if (!surface_.open(size.width, size.height, error)) GTEST_SKIP() << "no OpenGL context here: " << error;
        game_ = std::make_unique<GameHarness>(1, debugSwitch);
        view_ = &engine::console::ConsoleView::install(surface_.window(), surface_.renderer());
        ASSERT_TRUE(game_->runUntil([&] { return !game_->isShown("Canvas/LoadingUI"); }, 3.0));
        game_->wait(0.5);
    }
    void TearDown() override {
        sdk::NMXSingleton<sdk::NMXSDKManager>::Instance().IsNoAllAD(false); // the facade outlives the test
        game_.reset(); // the world's renderer and view go before their window
    }

    // The backquote key as the window receives it from SDL.
    void pressConsoleKey() {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.scancode = SDL_SCANCODE_GRAVE;
        event.key.keysym.sym = SDLK_BACKQUOTE;
        SDL_PushEvent(&event);
        surface_.window().pollEvents();
        game_->frames(2);
    }
    bool consoleOpen() const {
        const engine::console::Console* console = engine::console::Console::running();
        return console && console->isOpen();
    }

    engine::render::Image capture(const std::string& name) {
        engine::render::Image image = surface_.capture([&] { game_->frames(1); });
        if (image.width > 0) hf::test::OffscreenView::keep(image, name);
        return image;
    }

    engine::Rect option(std::string_view name) const {
        auto rect = view_->optionRect(std::string(name));
        EXPECT_TRUE(rect) << name << " is not drawn";
        return rect.value_or(engine::Rect{});
    }
    void click(glm::vec2 at) {
        game_->touchDown(at);
        game_->frames(1);
        game_->touchUp(at);
        game_->frames(2);
    }

    hf::test::OffscreenView surface_;
    std::unique_ptr<GameHarness> game_;
    engine::console::ConsoleView* view_ = nullptr;
};

class ConsoleWindowSizes : public ConsoleWindow, public ::testing::WithParamInterface<Size> {};

// Over the main page at each window size: the console's dark window in the top-left corner with
// every option's name in light text, and the frame counter's black number in the top-right one.
TEST_P(ConsoleWindowSizes, TheKeyOpensTheConsoleOverTheGameWithEveryOptionAndTheFrameCounter) {
    const Size size = GetParam();
    open(size);
    const std::string tag = std::to_string(size.width) + "x" + std::to_string(size.height);
    const engine::render::Image closed = capture("console_closed_" + tag);
    EXPECT_FALSE(view_->panel());

    pressConsoleKey();
    ASSERT_TRUE(consoleOpen());
    const engine::render::Image shown = capture("console_open_" + tag);
    ASSERT_TRUE(view_->panel());
    const engine::Rect panel = *view_->panel();
    EXPECT_LT(panel.min.x, 20.f);
    EXPECT_GT(panel.max().y, float(size.height) - 20.f) << "the console sits in the top-left corner";
    EXPECT_LE(panel.max().x, float(size.width)) << "and fits on the screen";
    EXPECT_GE(panel.min.y, 0.f);
    // Its window is nearly black between the widgets; the game's frame there is lighter.
    EXPECT_GT(share(shown, panel, nearBlack), 0.35) << "the console's dark window is drawn";
    EXPECT_LT(share(closed, panel, nearBlack), 0.1) << "the game's own frame is lighter there";
    for (auto name : {texts::kDebugNoAds, texts::kDebugMusic, texts::kDebugHideScreens, texts::kDebugAddCoins,
                      texts::kDebugNextLevel, texts::kDebugAllSkins}) {
        const engine::Rect r = option(name);
        EXPECT_TRUE(panel.contains(r.center())) << name;
        EXPECT_GT(share(shown, r, light), 0.03) << name << " shows its name";
    }

    const engine::Rect counter{{float(size.width) - 60.f, float(size.height) - 45.f}, {60.f, 45.f}};
    EXPECT_GT(share(shown, counter, nearBlack), 0.03) << "the frame counter's number";

    pressConsoleKey();
    EXPECT_FALSE(consoleOpen());
    EXPECT_FALSE(view_->panel());
}

INSTANTIATE_TEST_SUITE_P(Sizes, ConsoleWindowSizes, ::testing::Values(Size{540, 960}, Size{360, 640}, Size{720, 1280}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_F(ConsoleWindow, ItsCheckBoxesAndButtonsWorkTheOptions) {
    open({540, 960});
    pressConsoleKey();
    ASSERT_TRUE(consoleOpen());
    click(option(texts::kDebugNoAds).center());
    EXPECT_TRUE(sdk::NMXSingleton<sdk::NMXSDKManager>::Instance().IsNoAllAD());
    const int level = game::GameSet::instance().userData.level;
    click(option(texts::kDebugNextLevel).center());
    EXPECT_EQ(game::GameSet::instance().userData.level, level + 1);
    const engine::Rect startRect = game_->get(kStartButton).getComponent<engine::RectTransform>()->worldRect();
    // The button's own green, not the lighter green of the ground behind it.
    auto green = [](glm::u8vec4 p) { return p.g > 175 && p.r < 110 && p.b < 100; };
    EXPECT_GT(share(capture("console_after_clicks"), startRect, green), 0.5) << "the start button is drawn";

    click(option(texts::kDebugHideScreens).center());
    EXPECT_LT(share(capture("console_screens_hidden"), startRect, green), 0.05) << "every screen is hidden";
    EXPECT_TRUE(game_->isShown(kMainPage)) << "hidden by its group's alpha, not switched off";
}

// A press that starts on the console is the console's: the knife does not follow its drag, and a
// game button under the console is not clicked; with the console closed, or elsewhere, they are.
TEST_F(ConsoleWindow, APressOnTheConsoleNeverReachesTheGame) {
    open({540, 960});
    // A game button moved under the console's window.
    pressConsoleKey();
    ASSERT_TRUE(view_->panel());
    const engine::Rect panel = *view_->panel();
    auto* start = game_->get(kStartButton).getComponent<engine::RectTransform>();
    const float scale = start->worldRect().width() / start->sizeDelta.x;
    start->setAnchoredPosition(start->anchoredPosition() + (panel.center() - start->worldRect().center()) / scale);
    game_->frames(1);
    ASSERT_TRUE(start->worldRect().contains(panel.center()));

    click(panel.center());
    EXPECT_TRUE(game_->isShown(kMainPage)) << "the start button under the console was not clicked";
    pressConsoleKey();
    click(panel.center());
    EXPECT_FALSE(game_->isShown(kMainPage)) << "with the console closed the same click starts play";
    game_->wait(0.5);

    // In play: the knife follows a drag on the game, not one that starts on the console.
    pressConsoleKey();
    ASSERT_TRUE(consoleOpen());
    capture("console_over_play");
    engine::Transform& knife = game_->get("KnifeTarget").transform();
    const glm::vec3 before = knife.position();
    game_->drag(panel.center(), {400, 300}, 12);
    EXPECT_EQ(knife.position(), before) << "a drag from the console does not move the knife";
    game_->drag({300, 400}, {450, 300}, 12);
    EXPECT_NE(knife.position(), before) << "a drag beside the console does";
    const glm::vec3 moved = knife.position();
    game_->drag({450, 300}, panel.center(), 12);
    EXPECT_NE(knife.position(), moved) << "a drag of the game's keeps the pointer over the console";
}

TEST_F(ConsoleWindow, WithoutTheDebugSwitchTheKeyOpensNothing) {
    open({540, 960}, false);
    pressConsoleKey();
    EXPECT_FALSE(engine::console::Console::running());
    EXPECT_FALSE(view_->panel());
}

} // namespace
