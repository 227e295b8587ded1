// A shipped level played headless from Start through its recorded solution, then on until 10 s
// of game time have passed and the win screen has shown (at most 30 s): CPU time per frame, for
// every level, so the heaviest one (three ropes on the hero and their torn pieces) shows among them; the
// hazard levels are found by their map paths. The boot and the way to the main page are not
// timed. Besides the mean, each level reports the median, the 99th percentile and the worst of
// its frames' CPU times, and the frames that are heavier than the others: the level start (the
// frames of the tap on Start) and the frame that shows the win panel; all in microseconds. The
// same levels played through their wrong cut report the frame that shows the loss panel.
// After the end panel the player goes on, and those frames are reported apart from the play's
// (they are not in its median, 99th percentile or worst): on a win the tap on the win panel's
// Collect, which builds the next level's map (next_us), and the next level's first second
// (next_after_us, the old map's removal included); on a loss the tap on the loss panel's
// Continue, which rebuilds the map (continue_us), and its first second (continue_after_us), then
// the tap on the game screen's Retry (retry_us) and its first second (retry_after_us). The
// heaviest frame on the way to the main page, which is start-up, is startup_frame_us.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/data/game_set.h"
#include "tests/game/harness/game_harness.h"
#include "tests/game/levels/level_run.h"
#include "tests/game/levels/recorded_touches.h"

namespace {

constexpr double kPlaySeconds = 10.0;
constexpr double kLongestPlaySeconds = 30.0;
constexpr const char* kWinPanel = "Canvas/GameOverUI/Content/WinPanel";
constexpr const char* kLosePanel = "Canvas/GameOverUI/Content/LosePanel";
constexpr const char* kCollectButton = "Canvas/GameOverUI/Content/WinPanel/CollectButton";
constexpr const char* kSkinClaim = "Canvas/GameOverUI/Content/WinPanel/SkinClaim";
constexpr const char* kNoThanksButton = "Canvas/GameOverUI/Content/WinPanel/SkinClaim/NoThanksButton";
constexpr const char* kContinueButton = "Canvas/GameOverUI/Content/LosePanel/ContinueButton";
constexpr const char* kGameScreen = "Canvas/GameUI";
constexpr const char* kRetryButton = "Canvas/GameUI/Content/RetryButton";
// The late controls pop in 3 s after their panel and take 0.3 s to reach their size.
constexpr double kLateControlWaitSeconds = 5.0;
constexpr double kPopInSeconds = 0.5;
// The frames after a tap that rebuilds the map: the old map goes 0.1 s later.
constexpr double kAfterTapSeconds = 1.0;

double threadCpuMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

// CPU time between successive calls: one call after every frame gives each frame's cost.
class FrameClock {
public:
    void start() { last_ = threadCpuMicroseconds(); }
    // The cost of the frame just done.
    double frameDone() {
        const double now = threadCpuMicroseconds();
        frames_.push_back(now - last_);
        last_ = now;
        return frames_.back();
    }
    // The value below which the given fraction of the frames lie.
    double quantile(double fraction) {
        if (frames_.empty()) return 0;
        std::sort(frames_.begin(), frames_.end());
        const auto at = std::size_t(fraction * double(frames_.size() - 1) + 0.5);
        return frames_[std::min(at, frames_.size() - 1)];
    }

private:
    double last_ = 0;
    std::vector<double> frames_;
};

// The worst cost seen of one kind of frame over the iterations.
struct Worst {
    double us = 0;
    void add(double cost) { us = std::max(us, cost); }
};

enum class Play { Solution, WrongCut };

// The worst frames of one way on from a screen: the tap on its button, and the second after.
struct WayOn {
    Worst tap, after;
};

// Taps the control at `path` as a player does once it has popped in (down one frame, up, two
// more frames), then runs a second: each frame's cost goes to `way`. False when the control
// did not show.
bool TapAndFollow(hf::test::GameHarness& game, const char* path, WayOn& way) {
    if (!game.runUntil([&] { return game.isShown(path); }, kLateControlWaitSeconds)) return false;
    game.wait(kPopInSeconds);
    const glm::vec2 at = game.screenCentre(path);
    FrameClock clock;
    clock.start();
    game.touchDown(at);
    game.frames(1);
    way.tap.add(clock.frameDone());
    game.touchUp(at);
    for (int i = 0; i < 2; ++i) {
        game.frames(1);
        way.tap.add(clock.frameDone());
    }
    for (const double end = engine::Time::time() + kAfterTapSeconds; engine::Time::time() < end;) {
        game.frames(1);
        way.after.add(clock.frameDone());
    }
    return true;
}

// Plays level `level` (its recorded touches in `file`); a level of -1 is not in the list.
void PlayLevel(benchmark::State& state, int level, const std::filesystem::path& file, Play play) {
    engine::log::setEcho(false);
    hf::test::RecordedLevel recorded;
    try {
        if (level < 0) throw std::runtime_error("the map is not in the level list");
        recorded = hf::test::LoadRecordedLevel(file, 1.0 / engine::Time::targetFrameRate());
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    const bool toWin = play == Play::Solution;
    const std::vector<hf::test::Touch>& touches = toWin ? recorded.solution : recorded.wrongCut;
    const char* endPanel = toWin ? kWinPanel : kLosePanel;
    std::int64_t frames = 0;
    FrameClock clock;
    Worst startUp, startFrame, endFrame;
    WayOn next, goOn, retry; // the win's Collect; the loss's Continue, then the game screen's Retry
    for (auto _ : state) {
        state.PauseTiming();
        {
            hf::test::GameHarness game(1);
            game::GameSet::instance().userData.level = level;
            // The way to the main page (the game scene's first frame builds the map behind the
            // loading screen): start-up, not a level frame, reported on its own.
            FrameClock boot;
            boot.start();
            game.runUntil([&] {
                startUp.add(boot.frameDone()); // the first call follows no frame and costs nothing
                return game.isShown("Canvas/MainPageUI") && !game.isShown("Canvas/LoadingUI");
            }, 3.0);
            state.ResumeTiming();

            // The tap on Start, frame by frame: the level is built in one of them.
            const glm::vec2 startButton = game.screenCentre("Canvas/MainPageUI/Content/StartButton");
            clock.start();
            game.touchDown(startButton);
            game.frames(1);
            startFrame.add(clock.frameDone());
            game.touchUp(startButton);
            for (int i = 0; i < 2; ++i) {
                game.frames(1);
                startFrame.add(clock.frameDone());
            }
            const double start = engine::Time::time();
            const std::int64_t before = engine::Time::frameCount();
            bool ended = false;
            auto frameDone = [&] {
                const double cost = clock.frameDone();
                if (ended || !game.isShown(endPanel)) return;
                ended = true;
                endFrame.add(cost);
            };
            game.play(touches, frameDone);
            // At least the play time, and on until the panel has shown.
            for (double played = 0; played < kLongestPlaySeconds && (played < kPlaySeconds || !ended);
                 played = engine::Time::time() - start) {
                game.frames(1);
                frameDone();
            }
            if (!ended) {
                state.SkipWithError(toWin ? "the win panel did not show" : "the loss panel did not show");
                return;
            }
            frames += engine::Time::frameCount() - before;

            state.PauseTiming();
            // On from the end panel, outside the timed play.
            // A win that completes a skin's progress offers the skin first: the player declines.
            if (toWin && game.isShown(kSkinClaim)) {
                if (!game.runUntil([&] { return game.isShown(kNoThanksButton); }, kLateControlWaitSeconds)) {
                    state.ResumeTiming();
                    state.SkipWithError("the skin offer could not be declined");
                    return;
                }
                game.wait(kPopInSeconds);
                game.tap(kNoThanksButton);
            }
            const bool wentOn = toWin ? TapAndFollow(game, kCollectButton, next)
                                      : TapAndFollow(game, kContinueButton, goOn) && game.isShown(kGameScreen) &&
                                            TapAndFollow(game, kRetryButton, retry);
            if (!wentOn || !game.isShown(kGameScreen)) {
                state.ResumeTiming();
                state.SkipWithError("the way on from the end panel did not lead back into play");
                return;
            }
        }
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(double(frames), benchmark::Counter::kAvgIterations);
    state.counters["per_frame"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["median_us"] = clock.quantile(0.5);
    state.counters["p99_us"] = clock.quantile(0.99);
    state.counters["worst_us"] = clock.quantile(1.0);
    state.counters["startup_frame_us"] = startUp.us;
    state.counters["start_us"] = startFrame.us;
    state.counters[toWin ? "win_us" : "loss_us"] = endFrame.us;
    if (toWin) {
        state.counters["next_us"] = next.tap.us;
        state.counters["next_after_us"] = next.after.us;
    } else {
        state.counters["continue_us"] = goOn.tap.us;
        state.counters["continue_after_us"] = goOn.after.us;
        state.counters["retry_us"] = retry.tap.us;
        state.counters["retry_after_us"] = retry.after.us;
    }
    engine::log::setEcho(true);
}
void BM_PlayLevel(benchmark::State& state) {
    const int level = int(state.range(0));
    PlayLevel(state, level, hf::test::RecordedLevelFile(level), Play::Solution);
}
BENCHMARK(BM_PlayLevel)->DenseRange(0, 11)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoseLevel(benchmark::State& state) {
    const int level = int(state.range(0));
    PlayLevel(state, level, hf::test::RecordedLevelFile(level), Play::WrongCut);
}
BENCHMARK(BM_LoseLevel)->DenseRange(0, 11)->Unit(benchmark::kMillisecond)->Iterations(3);

// The hazard levels, by the number in their map's name, wherever the list puts them.
void PlayHazardLevel(benchmark::State& state, Play play) {
    const std::string map = "maps/map_" + std::to_string(state.range(0)) + ".json";
    int level = -1;
    {
        hf::test::GameHarness probe(1); // the level list is read when the game boots
        level = hf::test::LevelOfMap(map);
    }
    PlayLevel(state, level, hf::test::RecordedTouchesOfMap(map), play);
}
void BM_PlayHazardLevel(benchmark::State& state) { PlayHazardLevel(state, Play::Solution); }
BENCHMARK(BM_PlayHazardLevel)->DenseRange(12, 15)->Unit(benchmark::kMillisecond)->Iterations(3);
void BM_LoseHazardLevel(benchmark::State& state) { PlayHazardLevel(state, Play::WrongCut); }
BENCHMARK(BM_LoseHazardLevel)->DenseRange(12, 15)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
