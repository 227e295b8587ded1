#pragma once
// The renderer: a system that draws each frame into the window after the frame's work is done.
// It exists only when the app opens a window (or an offscreen surface); everything else runs the
// same without it.
//
// Each frame, through the main camera: the mesh renderers (lit by the scene's light), trails
// (strips of their recent points fading over the trail's time), particles (camera-facing
// squares), world-space canvases and debug lines; then the screen canvases in canvas order
// (images with fill and opacity, texts), screen lines and labels on top.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/system.h"
#include "engine/render/screenshot.h"

namespace engine {

class Camera;
class Window;
namespace gl {
struct RenderState;
}

// Something drawn over the whole finished frame with its own OpenGL state (the debug console),
// before the frame is captured and shown.
class TopLayer {
public:
    virtual ~TopLayer() = default;
    virtual void drawTopLayer() = 0;
};

class Renderer final : public System {
public:
    // Drawing comes after every other system's render step.
    static constexpr int kOrder = 1000;

    // Needs the window's context to be current; the window must outlive the renderer.
    explicit Renderer(Window& window);
    ~Renderer() override;

    int order() const override { return kOrder; }
    // Keeps the screen size in step with the window before the frame's work reads it.
    void onInput() override;
    void onRender() override;

    // Reads the next drawn frame back; takeCapture() then hands it over.
    void requestCapture() { captureRequested_ = true; }
    std::optional<render::Image> takeCapture();

    // Whether the text font could be read (texts and labels are left out otherwise).
    bool hasFont() const;

    // Draws `layer` over every frame while it lives, in the order layers were added.
    void addTopLayer(std::weak_ptr<TopLayer> layer) { topLayers_.push_back(std::move(layer)); }

private:
    void useCamera(const Camera& camera);
    void drawScene(const Camera& camera);
    void drawCanvases(bool screenSpace);
    void drawOverlay();
    void capture();

    Window& window_;
    std::unique_ptr<gl::RenderState> state_;
    bool captureRequested_ = false;
    std::optional<render::Image> captured_;
    std::vector<std::weak_ptr<TopLayer>> topLayers_;
};

} // namespace engine
