#pragma once
// Starts a chosen level of the game as a player does, and replays recorded touches timed from
// the level's start. The level goes into the player's record before the first frame, so that
// the game builds its map; once the loading screen has gone, the main page's Start button is
// tapped (down and up a frame apart, then one frame more), and the touches start from there.
// The level tests start their levels the same way, so a recording plays out alike in both.
#include <optional>
#include <string>
#include <vector>

#include "engine/input/recorded_touches.h"
#include "engine/input/touch_replay.h"

namespace app {

class LevelStart {
public:
    // `touches` (may be empty) are timed from the level's start; `recording` names them in log lines.
    LevelStart(int level, std::vector<engine::RecordedTouch> touches, std::string recording);

    // After the game has booted, before its first frame: puts the level in the record. Returns
    // the error line when the game has no such level (naming the levels it has).
    std::optional<std::string> choose();
    // Before every frame: taps Start when the main page is up, then plays the touches that are due.
    void beforeFrame();

private:
    enum class Step { WaitForMainPage, Release, Settle, StartReplay, Replay, Done };
    void startReplay();

    int level_;
    std::vector<engine::RecordedTouch> touches_;
    std::string recording_;
    Step step_ = Step::WaitForMainPage;
    glm::vec2 startButton_{0.f};
    std::optional<engine::TouchReplay> replay_;
};

} // namespace app
