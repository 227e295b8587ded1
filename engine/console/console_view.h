#pragma once
// The debug console's window, drawn with Dear ImGui (its SDL2 and OpenGL 3 back ends) over the
// game's frame while the console runs and is open. It lists the options of every container, by
// category: switches as check boxes, actions as buttons.
//
// The pointer: while the console is open, a press that goes down over its window is the
// console's, and the game sees neither it nor the moves over the window (the input system's
// claim); a press elsewhere is the game's, also when it is dragged across the console.
//
// The view exists only where a window is open; headless runs have the console without it.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/console/console.h"
#include "engine/core/system.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect.h"

struct ImGuiContext;

namespace engine {

class Window;

namespace console {

class ConsoleView final : public System, public TopLayer {
public:
    // After the console has read its toggle key.
    static constexpr int kOrder = Console::kOrder + 1;

    // Adds the view to the world: it draws through `renderer` into `window`, which must outlive
    // it (a world reset ends the view first).
    static ConsoleView& install(Window& window, Renderer& renderer);
    explicit ConsoleView(Window& window);
    ~ConsoleView() override;

    int order() const override { return kOrder; }
    // Builds this frame's console window from the pointer that the console holds: an option
    // used there takes effect here, in the input phase, before the game's frame.
    void onInput() override;
    void drawTopLayer() override;

    // The console's window on the screen (pixels, origin bottom-left) as built this frame;
    // nothing while the console is closed.
    std::optional<Rect> panel() const { return panel_; }
    // Whether a press at this screen point goes to the console.
    bool claims(glm::vec2 point) const;
    // Where the widget of the option with this name was placed this frame (screen pixels,
    // origin bottom-left), for tests that click it.
    std::optional<Rect> optionRect(const std::string& name) const;

private:
    // The ImGui context and its back ends, made when the console first opens; false (after one
    // error line) when they cannot be had.
    bool ensureBackEnd(const Console& console);
    void buildFonts(const Console& console);
    void buildWindow(const Console& console);
    // ImGui's rectangle (top-left origin) as screen pixels.
    Rect toScreen(float left, float top, float right, float bottom) const;

    Window& window_;
    ImGuiContext* context_ = nullptr;
    bool backEndFailed_ = false;
    bool sdlBackEnd_ = false;
    bool glBackEnd_ = false;
    bool built_ = false; // a frame was built this frame and waits to be drawn
    std::optional<Rect> panel_;
    std::map<std::string, Rect> optionRects_;
};

} // namespace console
} // namespace engine
