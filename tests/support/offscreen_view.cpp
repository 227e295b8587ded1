/*
 * Gives tests an offscreen window and reads drawn frames back as images. The window is opened
 * first, since the renderer is built on it; the renderer is then created on demand and owned by
 * the world. After a world reset the next use makes a new one.
 */
#include "tests/support/offscreen_view.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/world.h"

namespace hf::test {

OffscreenView::~OffscreenView() {
    // The renderer was built on window_, so it has to leave the world before the window is
    // destroyed.
    if (rendererInWorld()) engine::world().reset();
}

bool OffscreenView::rendererInWorld() const {
    // The pointer does not own the renderer and may be stale after a world reset, so it is only
    // compared here.
    return renderer_ && engine::world().findSystem<engine::Renderer>() == renderer_;
}

bool OffscreenView::open(int width, int height, std::string& error) {
    // The final 0 keeps a driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowOptions options;
    options.offscreen = true;
    options.vsync = false;
    options.width = width;
    options.height = height;
    window_ = engine::Window::open(options, error);
    return window_ != nullptr;
}

engine::Renderer& OffscreenView::renderer() {
    if (!rendererInWorld()) {
        auto made = std::make_shared<engine::Renderer>(*window_);
        renderer_ = made.get();
        engine::world().addSystem(std::move(made));
    }
    return *renderer_;
}

engine::render::Image OffscreenView::capture(const std::function<void()>& frame) {
    renderer().requestCapture();
    frame();
    auto image = renderer().takeCapture();
    EXPECT_TRUE(image) << "no frame was drawn";
    return image ? std::move(*image) : engine::render::Image{};
}

engine::render::Image OffscreenView::shoot(const std::function<void(int)>& runFrames) {
    // A new renderer first gets two frames that are not captured.
    if (!rendererInWorld()) {
        renderer();
        runFrames(2);
    }
    return capture([&] { runFrames(1); });
}

void OffscreenView::keep(const engine::render::Image& image, const std::string& name) {
    if (const char* dir = std::getenv("HF_SCREENSHOT_DIR")) engine::render::writePng(std::filesystem::path(dir) / (name + ".png"), image);
}

} // namespace hf::test
