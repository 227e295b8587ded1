#pragma once
// An offscreen OpenGL surface (SDL's offscreen driver, no display needed) with the engine's
// renderer, for tests that look at what is drawn. Every suite that takes pictures opens its
// surface here; where no OpenGL context can be had, open() says why and the test skips.
#include <functional>
#include <memory>
#include <string>

#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/render/window.h"

namespace hf::test {

class OffscreenView {
public:
    OffscreenView() = default;
    OffscreenView(const OffscreenView&) = delete;
    OffscreenView& operator=(const OffscreenView&) = delete;
    // The renderer goes before its window: when the world still holds this view's renderer, the
    // world is reset first.
    ~OffscreenView();

    // Opens a surface of the given size; false, with `error` saying why, where no OpenGL context
    // can be had.
    bool open(int width, int height, std::string& error);

    engine::Window& window() { return *window_; }
    // The renderer, added to the world on the first call: ask for it once the world the test
    // draws is set up (a world reset drops it, and the next call adds a new one).
    engine::Renderer& renderer();

    // Asks for the next drawn frame, runs `frame` (which must draw one) and returns the picture;
    // a test failure and an empty picture when none was drawn.
    engine::render::Image capture(const std::function<void()>& frame);

    // The same for a test that runs its frames through `runFrames(count)` (a game harness): when
    // the renderer joins the world here, two frames are drawn before the one captured.
    engine::render::Image shoot(const std::function<void(int)>& runFrames);

    // Writes the picture as <name>.png into the folder that HF_SCREENSHOT_DIR names, when it is
    // set, for people to look at.
    static void keep(const engine::render::Image& image, const std::string& name);

private:
    bool rendererInWorld() const;

    std::unique_ptr<engine::Window> window_;
    engine::Renderer* renderer_ = nullptr;
};

} // namespace hf::test
