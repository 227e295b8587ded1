/*
 * Turns queued pointer and key events into the state that one frame shows. onInput clears the
 * previous frame's edges, then applies events in order until one changes a button. apply gives an
 * event either to the claimer or to the game, and only the game's events reach held_, the edge
 * arrays and position_. The getters and touches() read that state until the next onInput.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_texts.h"

namespace engine {

void Input::onInput() {
    wentDown_.fill(false);
    wentUp_.fill(false);
    keysDown_ = std::move(keyQueue_);
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    keyQueue_.clear();
    moved_ = false;
    while (!queue_.empty()) {
        const Event e = queue_.front();
        queue_.pop_front();
        if (apply(e)) break; // one transition per frame; the rest waits for the next frames
    }
}

bool Input::apply(const Event& e) {
    rawPosition_ = e.position;
    // A press of the claimer's keeps everything; a press of the game's keeps everything for the
    // game; otherwise the claim decides by where the pointer is.
    const bool claimerPressing = anyHeld(claimedHeld_);
    const bool gamePressing = anyHeld(held_);
    // The claim function is asked only while no button is held. With the left button held by the
    // claimer, a right press anywhere is the claimer's too; with it held by the game, a right
    // press over the claim is the game's.
    const bool claimed = claimerPressing || (!gamePressing && claims_ && claims_(e.position));
    if (e.kind == Kind::Move) {
        if (!claimed) movePointer(e.position);
        return false;
    }
    const bool down = e.kind == Kind::Down;
    if (claimedHeld_[e.button]) {
        if (down) return false; // a second down while held
        // The release goes to the claimer wherever the pointer is, and the game gets no wentUp_
        // for it.
        claimedHeld_[e.button] = false;
        return true;
    }
    if (down && claimed && !held_[e.button]) {
        claimedHeld_[e.button] = true;
        return true;
    }
    if (!claimed) movePointer(e.position);
    // A second down while held, or an up while not held, only moves the pointer.
    if (held_[e.button] == down) return false;
    held_[e.button] = down;
    (down ? wentDown_ : wentUp_)[e.button] = true;
    return true;
}

void Input::movePointer(glm::vec2 position) {
    // Or-ed, so that a later move to the same spot does not erase an earlier one in the frame.
    moved_ = moved_ || position != position_;
    position_ = position;
}

std::vector<Touch> Input::touches() const {
    Touch touch{TouchPhase::Stationary, position_};
    // The edges are tested before held_: in the frame of the release held_ is already false, and
    // the Ended touch would be lost.
    if (wentDown_[kPrimaryButton])
        touch.phase = TouchPhase::Began;
    else if (wentUp_[kPrimaryButton])
        touch.phase = TouchPhase::Ended;
    else if (!held_[kPrimaryButton])
        return {};
    else if (moved_)
        touch.phase = TouchPhase::Moved;
    return {touch};
}

bool Input::anyHeld(const std::array<bool, kButtonCount>& buttons) const {
    return std::find(buttons.begin(), buttons.end(), true) != buttons.end();
}

bool Input::claimedButton(int button) const { return validButton(button) && claimedHeld_[button]; }

bool Input::getKeyDown(Key key) const { return std::find(keysDown_.begin(), keysDown_.end(), key) != keysDown_.end(); }

bool Input::validButton(int button) const {
    if (button >= 0 && button < kButtonCount) return true;
    log::error(std::string(input_texts::kBadButton) + std::to_string(button));
    return false;
}

bool Input::getMouseButtonDown(int button) const { return validButton(button) && wentDown_[button]; }
bool Input::getMouseButton(int button) const { return validButton(button) && held_[button]; }
bool Input::getMouseButtonUp(int button) const { return validButton(button) && wentUp_[button]; }

void Input::injectPointerDown(glm::vec2 position, int button) {
    if (validButton(button)) queue_.push_back({Kind::Down, position, button});
}

void Input::injectPointerMove(glm::vec2 position) { queue_.push_back({Kind::Move, position, kPrimaryButton}); }

void Input::injectPointerUp(glm::vec2 position, int button) {
    if (validButton(button)) queue_.push_back({Kind::Up, position, button});
}

void Input::setScreenSize(int width, int height) {
    // A refused size leaves the old one in place, so both sides stay above zero.
    if (width <= 0 || height <= 0) {
        log::error(std::string(input_texts::kBadScreenSize) + std::to_string(width) + " x " + std::to_string(height));
        return;
    }
    screenWidth_ = width;
    screenHeight_ = height;
}

Input& input() { return world().system<Input>(); }

} // namespace engine
