/*
 * Draws one frame per onRender() call: the main camera's scene and world canvases, then screen
 * canvases, then the cameras that go over them, then the overlay and top layers. The drawing steps
 * share RenderState, where useCamera() puts the matrices and axes of the camera in use, so it must
 * run before anything drawn through that camera. Capture, buffer swap and cache clean-up close the
 * frame, in that order.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/camera/camera.h"
#include "engine/render/render_texts.h"
#include "engine/render/renderer_state.h"
#include "engine/render/window.h"

namespace engine {
namespace {

constexpr glm::vec4 kClearColour{0.18f, 0.2f, 0.24f, 1.f};

} // namespace

// A font that is missing or unreadable is logged and leaves the font null; the renderer still
// works, and hasFont() tells the difference.
Renderer::Renderer(Window& window) : window_(window), state_(std::make_unique<gl::RenderState>()) {
    state_->batch.setProgram(&state_->flat);
    const unsigned char white[4] = {255, 255, 255, 255};
    state_->white = gl::makeTexture(1, 1, white);
    const std::string fontPath = render_texts::kFontFile;
    if (auto bytes = assets::Resources::loadBytes(fontPath)) {
        state_->font = gl::Font::create(std::move(*bytes));
        if (!state_->font) log::error(render_texts::kBadFont + fontPath);
    } else {
        log::error(render_texts::kNoFont + (assets::Resources::resourcesRoot() / fontPath).string());
    }
}

// The white texture is a bare GL id, so it is deleted by hand, while state_ is still alive.
Renderer::~Renderer() {
    if (state_->white) glDeleteTextures(1, &state_->white);
}

bool Renderer::hasFont() const { return state_->font != nullptr; }

void Renderer::onInput() { window_.applyScreenSize(); }

void Renderer::onRender() {
    gl::RenderState& s = *state_;
    s.width = window_.drawableWidth();
    s.height = window_.drawableHeight();
    // One unit is one pixel with (0, 0) at the lower left; in an 800 by 600 window, (800, 600) is
    // the upper right corner.
    s.screenMatrix = glm::ortho(0.f, float(s.width), 0.f, float(s.height), -10000.f, 10000.f);
    glViewport(0, 0, s.width, s.height);
    glClearColor(kClearColour.r, kClearColour.g, kClearColour.b, kClearColour.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Meshes from several sources (primitives, files, cut pieces, ropes) do not agree on their
    // winding, so both sides of every triangle are drawn.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: 0.5 drawn over 1 gives 0.5
    // + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    s.canvasItems = buildDrawList();
    Camera* camera = Camera::main();
    s.hasCamera = camera != nullptr;
    if (camera) {
        useCamera(*camera);
        drawScene(*camera);
        drawCanvases(false);
        camera->noteDrawn(Time::frameCount());
    }
    // Screen canvases cover one another by drawing order, not by depth.
    glDisable(GL_DEPTH_TEST);
    drawCanvases(true);
    s.batch.flush();
    for (const Camera* over : Camera::overCanvasCameras()) {
        // The main camera has already drawn its scene and is not drawn twice.
        if (over == camera) continue;
        // Clears depth but not colour, so this camera's scene lands on top of the picture instead
        // of being hidden by nearer things drawn earlier.
        glClear(GL_DEPTH_BUFFER_BIT);
        useCamera(*over);
        drawScene(*over);
        glDisable(GL_DEPTH_TEST);
    }
    if (camera) useCamera(*camera); // world-space debug lines belong to the main camera
    drawOverlay();
    s.batch.flush();
    // A layer that has died is skipped; lock() keeps a live one from being destroyed while it
    // draws.
    for (const std::weak_ptr<TopLayer>& weak : topLayers_)
        if (std::shared_ptr<TopLayer> layer = weak.lock()) layer->drawTopLayer();

    // Must come before the swap, after which the back buffer's content is undefined, and after the
    // top layers, so that they appear in the picture.
    if (captureRequested_) capture();
    window_.swapBuffers();
    // Runs once per frame after all drawing: the ropes' used flags then stand for exactly this
    // frame's uploads.
    s.meshes.collect();
    s.ropes.collect();
    s.textures.collect();
}

// Only fills the shared state and draws nothing. The view matrix is on the right, so it applies to
// a point before the projection.
void Renderer::useCamera(const Camera& camera) {
    gl::RenderState& s = *state_;
    s.viewProjection = camera.projectionMatrix() * camera.viewMatrix();
    s.cameraPosition = camera.transform().position();
    s.cameraRight = camera.transform().right();
    s.cameraUp = camera.transform().up();
}

// Reads at the size stored when the frame began. GL returns rows from the bottom, so they are
// copied in reverse: with height 600, the image's row 0 comes from row 599.
void Renderer::capture() {
    captureRequested_ = false;
    render::Image image;
    image.width = state_->width;
    image.height = state_->height;
    image.rgba.resize(std::size_t(image.width) * std::size_t(image.height) * 4);
    std::vector<std::uint8_t> bottomUp(image.rgba.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const std::size_t row = std::size_t(image.width) * 4;
    for (int y = 0; y < image.height; ++y)
        std::copy_n(bottomUp.data() + row * std::size_t(image.height - 1 - y), row, image.rgba.data() + row * std::size_t(y));
    // The picture is opaque, whatever blending left in the alpha channel.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    captured_ = std::move(image);
}

std::optional<render::Image> Renderer::takeCapture() {
    std::optional<render::Image> out = std::move(captured_);
    // A moved-from optional still counts as holding a value; the reset makes a second call return
    // nothing until another capture.
    captured_.reset();
    return out;
}

} // namespace engine
