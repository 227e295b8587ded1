/*
 * Drives the game into a chosen level by a small state machine that advances from frame to frame.
 * choose() writes the level into the user data once the game has booted; beforeFrame() then waits
 * for the main page, presses and releases its Start button, and hands over to the touch replay.
 * Every failure on the way is logged and ends in Step::Done, after which calls do nothing. The
 * steps count frames, so beforeFrame() must run exactly once per frame.
 */
#include "app/level_start.h"

#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "game/data/game_set.h"
#include "game/flow/game_manager.h"
#include "game/texts.h"

namespace app {
namespace {

// Largest difference between the horizontal and vertical scale, as a ratio, that still counts as
// the same shape. From 1080x1920, a 540x960 screen gives a ratio of 1; 540x1000 is off by about
// 0.04 and gets the warning.
constexpr float kShapeTolerance = 0.01f;

// Null counts as not shown, so lookup results can be passed in unchecked, and an absent loading
// screen counts as gone.
bool shown(const engine::SceneObject* object) { return object && object->activeInHierarchy(); }
bool shown(const game::UI* screen) { return screen && screen->sceneObject().activeInHierarchy(); }

// May be null, so both callers test it before use.
game::GameManager* manager() { return game::GameSet::instance().gameManager.get(); }

std::string at(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", seconds);
    return text;
}

} // namespace

LevelStart::LevelStart(int level, std::vector<engine::RecordedTouch> touches, std::string recording)
    : level_(level), touches_(std::move(touches)), recording_(std::move(recording)) {}

std::optional<std::string> LevelStart::choose() {
    game::GameSet& hub = game::GameSet::instance();
    const std::size_t count = hub.matter ? hub.matter->allMap_Url.size() : 0;
    if (count == 0) return "--level: the game has no levels";
    // The cast also catches a negative level, which becomes a huge unsigned number. With 5 levels,
    // 0 to 4 pass and 5 is refused.
    if (std::size_t(level_) >= count)
        return "--level " + std::to_string(level_) + ": no such level; the levels are 0 to " + std::to_string(count - 1);
    // The record is read when the game scene is made; the map is built on the first frame.
    hub.userData.level = level_;
    return std::nullopt;
}

// If the press goes in before frame 10, the release comes before frame 11, nothing before frame
// 12, and the check for the started level before frame 13.
void LevelStart::beforeFrame() {
    engine::Input& input = engine::input();
    switch (step_) {
    case Step::WaitForMainPage: {
        game::GameManager* game = manager();
        if (!game || !shown(game->mainPageUI.get()) || shown(engine::world().find(game::texts::kLoadingScreenPath, true)))
            return;
        engine::SceneObject* button = engine::world().find(game::texts::kStartButtonPath, true);
        auto* rect = button ? button->getComponent<engine::RectTransform>() : nullptr;
        if (!rect) {
            engine::log::error("hangfree: --level: the main page has no Start button at " +
                               std::string(game::texts::kStartButtonPath));
            step_ = Step::Done;
            return;
        }
        // Kept in a member because the release, one frame later, must land on the same point as
        // the press.
        startButton_ = rect->worldRect().center();
        input.injectPointerDown(startButton_);
        step_ = Step::Release;
        return;
    }
    case Step::Release:
        input.injectPointerUp(startButton_);
        step_ = Step::Settle;
        return;
    case Step::Settle: step_ = Step::StartReplay; return;
    // Falling through feeds the replay in the very frame it is created, so touches due at time
    // zero are not a frame late. When no replay was made, the empty replay_ ends the step.
    case Step::StartReplay: startReplay(); [[fallthrough]];
    case Step::Replay:
        if (!replay_) return;
        replay_->feed(input, engine::Time::time());
        if (replay_->finished()) {
            engine::log::info("hangfree: replay of '" + recording_ + "' done at " + at(engine::Time::time()));
            step_ = Step::Done;
        }
        return;
    case Step::Done: return;
    }
}

void LevelStart::startReplay() {
    // Set first so that each early return leaves the machine finished; only a replay that was
    // really created moves it on to Step::Replay.
    step_ = Step::Done;
    game::GameManager* game = manager();
    if (!game || !shown(game->gameUI.get())) {
        engine::log::error("hangfree: --level " + std::to_string(level_) + ": the Start button did not start the level");
        return;
    }
    engine::log::info("hangfree: level " + std::to_string(level_) + " started at " + at(engine::Time::time()));
    if (touches_.empty()) return;
    const glm::vec2 scale = engine::TouchReplay::scaleTo(engine::input());
    // Scaling keeps the touches on the objects they were made on only where the screen has the
    // recorded shape; on another one the game's camera frames the level differently.
    if (std::abs(scale.x / scale.y - 1.f) > kShapeTolerance)
        engine::log::warning("hangfree: --replay: the screen is " + std::to_string(engine::input().screenWidth()) + "x" +
                             std::to_string(engine::input().screenHeight()) + ", not of the " +
                             std::to_string(int(engine::kRecordedScreen.x)) + "x" +
                             std::to_string(int(engine::kRecordedScreen.y)) +
                             " screen's shape that the touches were recorded on: they may miss");
    engine::log::info("hangfree: replaying " + std::to_string(touches_.size()) + " touches of '" + recording_ + "'");
    // The current game time becomes the zero point of the recorded times. The touches are moved
    // out, so this can happen only once.
    replay_.emplace(std::move(touches_), engine::Time::time(), scale);
    step_ = Step::Replay;
}

} // namespace app
