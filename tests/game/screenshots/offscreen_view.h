#pragma once
// An offscreen OpenGL surface (SDL's offscreen driver, no display needed) with the game's
// renderer, for tests that look at what the game draws.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/render/window.h"
#include "tests/game/harness/game_harness.h"

namespace hf::test {

class OffscreenView {
public:
    // Opens a surface of the given size; false, with `error` saying why, where no OpenGL context
    // can be had (the caller skips its test then).
    bool open(int width, int height, std::string& error) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::WindowOptions options;
        options.offscreen = true;
        options.vsync = false;
        options.width = width;
        options.height = height;
        window_ = engine::Window::open(options, error);
        return window_ != nullptr;
    }

    // Draws one frame of the game and returns it. The renderer joins the game's world on the
    // first call and draws two frames before the one captured.
    engine::render::Image shoot(GameHarness& game) {
        if (!renderer_) {
            auto made = std::make_shared<engine::Renderer>(*window_);
            renderer_ = made.get();
            engine::world().addSystem(std::move(made));
            game.frames(2);
        }
        renderer_->requestCapture();
        game.frames(1);
        auto image = renderer_->takeCapture();
        EXPECT_TRUE(image);
        return image ? *image : engine::render::Image{};
    }

private:
    std::unique_ptr<engine::Window> window_;
    engine::Renderer* renderer_ = nullptr;
};

} // namespace hf::test
