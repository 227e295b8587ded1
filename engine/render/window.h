#pragma once
// The game's window with its OpenGL 3.3 core context (SDL2). It feeds the input system: mouse
// and touch events become pointer events in screen pixels (origin bottom-left, y up), and its
// drawable size is the screen size that cameras and canvases use. The backquote key (by its place
// on the keyboard, left of 1) goes to the input system as Key::Backquote.
//
// Offscreen: with WindowOptions::offscreen, SDL's "offscreen" video driver draws into an EGL
// surface with no display (Mesa's software renderer here); a screenshot reads it back.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

struct WindowOptions {
    int width = 540;
    int height = 960;
    bool offscreen = false;
    bool vsync = true;
};

class Window {
public:
    // Opens the window, or returns null with `error` saying why (no display, no GL 3.3).
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles the pending window events: pointer events go to the input system, a resize sets
    // the screen size. Returns false once the window has been asked to close.
    bool pollEvents();
    // Hands one event to the window (pollEvents does it for each event it takes).
    void handleEvent(const SDL_Event& event);
    bool closeRequested() const { return closeRequested_; }

    // The size of the drawing surface in pixels (larger than the window on a high-density display).
    int drawableWidth() const;
    int drawableHeight() const;
    // Gives the screen size to the camera's screen and the input system.
    void applyScreenSize() const;
    void swapBuffers();

    // For back ends that draw into this window themselves (the debug console's).
    SDL_Window* sdlWindow() const { return window_; }
    void* glContext() const { return context_; }

private:
    Window() = default;
    // Window coordinates (top-left origin, window units) to screen pixels (bottom-left origin).
    float toScreenX(float windowX) const;
    float toScreenY(float windowY) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool closeRequested_ = false;
    bool offscreen_ = false;
    std::optional<std::int64_t> trackedFinger_; // the touch that acts as the primary pointer
};

} // namespace engine
