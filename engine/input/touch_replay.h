#pragma once
// Plays recorded touches into the input system, frame by frame: called before each frame, it
// injects the next touch once its time has come, at most one a frame, so that a frame sees one
// change of the touch as it does from a finger. Times count from the game time given at the start.
#include <cstddef>
#include <glm/glm.hpp>
#include <vector>

#include "engine/input/recorded_touches.h"

namespace engine {

class Input;

class TouchReplay {
public:
    // `scale` maps recorded positions onto the screen played on (1 when it is the recorded one).
    TouchReplay(std::vector<RecordedTouch> touches, double startTime, glm::vec2 scale = glm::vec2(1.f));

    // The scale from the recorded screen to `input`'s screen.
    static glm::vec2 scaleTo(const Input& input);

    // Injects the next touch into `input` when it is due at game time `now`.
    void feed(Input& input, double now);
    bool finished() const { return next_ >= touches_.size(); }
    std::size_t size() const { return touches_.size(); }

private:
    std::vector<RecordedTouch> touches_;
    double start_;
    glm::vec2 scale_;
    std::size_t next_ = 0;
};

} // namespace engine
