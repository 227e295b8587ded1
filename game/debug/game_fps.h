#pragma once
// The frame counter: counts frames over half-second windows of real time and draws the number
// in the top-right corner of the screen, black, at font size 40.
//
// A window closes on the first frame whose real time is past its end, and the next one ends
// half a second after that end, not after the frame: after a stall longer than a window, each
// following frame closes one window (showing a low number) until the windows have caught up.
#include "engine/core/component.h"

namespace game {

class GameFps final : public engine::Behaviour {
public:
    void onFrame() override;     // counts, and closes a window when its time is up
    void onLateFrame() override; // draws the number as an immediate-mode label

private:
    float nextSampleTime = 0.5f; // real time (seconds since start-up) of the next sample
    int currentFps = 0;          // the number shown
    float frameCount = 0;        // frames since the last sample
    static constexpr float sampleInterval = 0.5f;
};

} // namespace game
