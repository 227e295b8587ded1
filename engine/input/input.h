#pragma once
// The pointer and mouse state of the current frame.
//
// Screen coordinates are pixels with the origin at the bottom-left corner of the screen and y
// up: (0, 0) is the bottom-left corner, (screenWidth, screenHeight) the top-right one. A window
// back end converts its own coordinates (SDL's origin is top-left) before injecting.
//
// Input arrives as a queue of pointer events, filled by the window back end, by tests and by
// headless runs alike. The queue is applied in the input phase of the next frame: moves take
// effect at once; a button going down or up is a transition, and a frame takes at most one, as
// the last thing it applies. Later events wait for the following frames, so a tap whose down
// and up arrive before one frame still shows as a frame with the button down and a frame with
// it up, and the position seen with each transition is the one it was injected with.
//
// Buttons: 0 primary (left, or the finger), 1 right, 2 middle. The primary button held counts
// as one touch.
//
// Something drawn in front of the game (the debug console) may take the pointer through a
// claim: a press that goes down where the claim answers true belongs to it until that button
// comes up, and the game sees neither the press nor the pointer's moves while it lasts. While
// no press is held, moves over what claims do not reach the game either. A press of the game's
// keeps the pointer for the game until it ends, wherever it goes. The claimer reads the pointer
// through rawPosition and claimedButton.
//
// Keys: a key press is seen in the next frame's input phase, all presses queued before it at once.
#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/system.h"

namespace engine {

// The primary pointer seen as a touch: began in the frame its button went down, ended in the
// frame it went up, moved in a frame in between whose events moved it, stationary otherwise.
enum class TouchPhase { Began, Moved, Stationary, Ended };
struct Touch {
    TouchPhase phase = TouchPhase::Stationary;
    glm::vec2 position{0.f};
};

// The keys the platform layer reads (the window maps its keyboard onto them).
enum class Key {
    Backquote, // the key left of 1 on the main block, whatever the layout prints on it
};

class Input final : public System {
public:
    static constexpr int kButtonCount = 3;
    static constexpr int kPrimaryButton = 0;
    static constexpr int kRightButton = 1;
    static constexpr int kMiddleButton = 2;
    // Input runs before every other system's input phase (the pointer event system reads it).
    static constexpr int kOrder = -1000;
    static constexpr int kDefaultScreenWidth = 1080;
    static constexpr int kDefaultScreenHeight = 1920;

    int order() const override { return kOrder; }
    void onInput() override;

    // --- state of this frame ---
    // The primary pointer in screen pixels, z = 0. Stays where it was last put.
    glm::vec3 mousePosition() const { return {position_, 0.f}; }
    bool getMouseButtonDown(int button) const; // went down this frame
    bool getMouseButton(int button) const;     // held (also in the frame it went down)
    bool getMouseButtonUp(int button) const;   // released this frame
    int touchCount() const { return held_[kPrimaryButton] ? 1 : 0; }
    bool getKeyDown(Key key) const; // pressed since the previous frame
    // The touches of this frame, the one that ended in it included (at most one here).
    std::vector<Touch> touches() const;

    // --- the claimer's view ---
    // Takes presses (and moves) where `claims` answers true; an empty function takes none.
    void setPointerClaim(std::function<bool(glm::vec2)> claims) { claims_ = std::move(claims); }
    // Where the pointer is, whoever has it.
    glm::vec2 rawPosition() const { return rawPosition_; }
    // Held by a press that the claim took (also in the frame it went down).
    bool claimedButton(int button) const;

    // --- injection (applied in the next frame's input phase) ---
    void injectPointerDown(glm::vec2 position, int button = kPrimaryButton);
    void injectPointerMove(glm::vec2 position);
    void injectPointerUp(glm::vec2 position, int button = kPrimaryButton);
    void injectKeyDown(Key key) { keyQueue_.push_back(key); }
    std::size_t pendingEvents() const { return queue_.size(); }

    // --- screen ---
    void setScreenSize(int width, int height);
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }

private:
    enum class Kind { Move, Down, Up };
    struct Event {
        Kind kind;
        glm::vec2 position;
        int button;
    };
    bool validButton(int button) const;
    bool anyHeld(const std::array<bool, kButtonCount>& buttons) const;
    // Applies one queued event; true when it was a button transition (which ends the frame's queue).
    bool apply(const Event& e);
    void movePointer(glm::vec2 position);

    std::deque<Event> queue_;
    glm::vec2 position_{0.f};
    glm::vec2 rawPosition_{0.f};
    bool moved_ = false; // this frame's events moved the pointer
    std::array<bool, kButtonCount> held_{};
    std::array<bool, kButtonCount> claimedHeld_{};
    std::function<bool(glm::vec2)> claims_;
    std::vector<Key> keyQueue_;
    std::vector<Key> keysDown_;
    std::array<bool, kButtonCount> wentDown_{};
    std::array<bool, kButtonCount> wentUp_{};
    int screenWidth_ = kDefaultScreenWidth;
    int screenHeight_ = kDefaultScreenHeight;
};

// The world's input system, added on first use.
Input& input();

} // namespace engine
