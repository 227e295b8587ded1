/*
 * Injects recorded touches into Input, scaled to its screen, at most one per feed call; next_
 * marks the first touch not yet injected.
 */
#include "engine/input/touch_replay.h"

#include "engine/input/input.h"

namespace engine {

TouchReplay::TouchReplay(std::vector<RecordedTouch> touches, double startTime, glm::vec2 scale)
    : touches_(std::move(touches)), start_(startTime), scale_(scale) {}

glm::vec2 TouchReplay::scaleTo(const Input& input) {
    // A 540 x 960 screen gives (0.5, 0.5).
    return glm::vec2(float(input.screenWidth()), float(input.screenHeight())) / kRecordedScreen;
}

void TouchReplay::feed(Input& input, double now) {
    if (finished()) return;
    const RecordedTouch& touch = touches_[next_];
    // A frame's game time is a sum of frame times: allow for its rounding.
    if (now - start_ + 1e-9 < touch.at) return;
    const glm::vec2 at = touch.position * scale_;
    switch (touch.kind) {
    case RecordedTouch::Kind::Down: input.injectPointerDown(at); break;
    case RecordedTouch::Kind::Move: input.injectPointerMove(at); break;
    case RecordedTouch::Kind::Up: input.injectPointerUp(at); break;
    }
    // Touches that are due together go out on successive calls, so none is skipped.
    ++next_;
}

} // namespace engine
