/*
 * Opens an SDL window with an OpenGL context and turns SDL events into input for the engine.
 * Events pass from pollEvents through handleEvent, which converts positions to drawable pixels
 * with y pointing up before handing them to the input system. Mouse and first finger share the
 * same pointer calls. Size changes go through applyScreenSize, which also runs once on opening so
 * that the screen size is known before any event arrives.
 */
#include "engine/render/window.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/render_texts.h"
#include "engine/camera/screen.h"

namespace engine {

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string& error) {
    // SDL picks its video driver during initialisation, so this hint has to come first.
    if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, render_texts::kOffscreenDriver);
    // A touch must not also arrive as a mouse event, or one finger would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The opposite direction is switched off as well, so a mouse press does not also arrive as a
    // finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string(render_texts::kVideoInitFailed) + SDL_GetError();
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and the context; set later, they would
    // not affect either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);

    // The constructor is private, which std::make_unique could not reach.
    std::unique_ptr<Window> window(new Window());
    window->offscreen_ = options.offscreen;
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    window->window_ = SDL_CreateWindow(render_texts::kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags);
    if (!window->window_) {
        error = std::string(render_texts::kWindowFailed) + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_) {
        error = std::string(render_texts::kContextFailed) + SDL_GetError();
        return nullptr; // the destructor closes the window
    }
    // The swap interval applies to the current context, and creating the context has just made it
    // current.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    window->applyScreenSize();
    return window;
}

Window::~Window() {
    // The context is deleted before the window it draws into. Either may be null when opening
    // stopped halfway.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Empties the whole event queue before answering. A close request is never reset, so the result
// stays false from then on.
bool Window::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event);
    return !closeRequested_;
}

float Window::toScreenX(float windowX) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // On a display with a window 540 units wide and a drawable of 1080 pixels, x = 100 becomes
    // 200. A window of width zero leaves the value unscaled.
    return w > 0 ? windowX * float(drawableWidth()) / float(w) : windowX;
}

float Window::toScreenY(float windowY) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const float scale = h > 0 ? float(drawableHeight()) / float(h) : 1.f;
    // Scaling comes first, then the flip: with a window height of 960 and a drawable height of
    // 1920, y = 100 becomes 1920 - 200 = 1720.
    return float(drawableHeight()) - windowY * scale;
}

void Window::handleEvent(const SDL_Event& event) {
    Input& in = input();
    auto mouseButton = [](Uint8 sdlButton) {
        switch (sdlButton) {
        case SDL_BUTTON_LEFT: return Input::kPrimaryButton;
        case SDL_BUTTON_RIGHT: return Input::kRightButton;
        case SDL_BUTTON_MIDDLE: return Input::kMiddleButton;
        // Other buttons give -1, and the caller drops their events.
        default: return -1;
        }
    };
    // Touch positions are fractions of the window.
    auto touchPoint = [this](float x, float y) {
        // The fraction counts from the top, so y = 0.25 on a drawable 1920 high becomes 1440.
        return glm::vec2(x * float(drawableWidth()), (1.f - y) * float(drawableHeight()));
    };
    switch (event.type) {
    case SDL_QUIT: closeRequested_ = true; break;
    case SDL_WINDOWEVENT:
        // SDL sends this event for resizes by the user and by the program alike.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) applyScreenSize();
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
        break;
    case SDL_MOUSEMOTION:
        // Backs up the hint set in open: a mouse event that SDL made from a touch is dropped here
        // too.
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        in.injectPointerMove({toScreenX(float(event.motion.x)), toScreenY(float(event.motion.y))});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) break;
        const int button = mouseButton(event.button.button);
        if (button < 0) break;
        const glm::vec2 p{toScreenX(float(event.button.x)), toScreenY(float(event.button.y))};
        if (event.type == SDL_MOUSEBUTTONDOWN)
            in.injectPointerDown(p, button);
        else
            in.injectPointerUp(p, button);
        break;
    }
    // The first finger down plays the part of the primary pointer until it lifts; other fingers
    // are not tracked.
    case SDL_FINGERDOWN:
        if (trackedFinger_) break;
        // The optional tells "no finger" apart from a finger whose id is 0.
        trackedFinger_ = std::int64_t(event.tfinger.fingerId);
        in.injectPointerDown(touchPoint(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_FINGERMOTION:
        if (trackedFinger_ == std::int64_t(event.tfinger.fingerId))
            in.injectPointerMove(touchPoint(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_FINGERUP:
        // An empty optional equals no id, so the lift of an untracked finger is ignored and the
        // tracked press stays down.
        if (trackedFinger_ != std::int64_t(event.tfinger.fingerId)) break;
        trackedFinger_.reset();
        in.injectPointerUp(touchPoint(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_KEYDOWN:
        // Auto-repeat is filtered out, so holding the key counts as one press.
        if (!event.key.repeat && event.key.keysym.scancode == SDL_SCANCODE_GRAVE) in.injectKeyDown(Key::Backquote);
        break;
    default: break;
    }
}

int Window::drawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    // At least 1 is returned, so the size can be used as a divisor.
    return w > 0 ? w : 1;
}

int Window::drawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h > 0 ? h : 1;
}

void Window::applyScreenSize() const {
    const int w = drawableWidth(), h = drawableHeight();
    Screen::setSize(w, h);
    // The input system is told only when its size differs or when the world holds no Input, so
    // repeated calls with the same size leave it alone.
    if (Input* in = world().findSystem<Input>(); !in || in->screenWidth() != w || in->screenHeight() != h)
        input().setScreenSize(w, h);
}

void Window::swapBuffers() {
    SDL_GL_SwapWindow(window_);
    // An offscreen surface has no buffer to swap, so the swap does not hand the frame's commands
    // to the driver: unless the frame is finished here, they and every buffer they hold pile up
    // frame after frame.
    if (offscreen_) glFinish();
}

} // namespace engine
