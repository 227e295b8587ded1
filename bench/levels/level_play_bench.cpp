// A shipped level played headless from Start through its recorded solution, then on until 10 s
// of game time have passed and the win screen has shown (at most 30 s): CPU time per frame, for
// every level, so the heaviest one (three ropes on the hero and their torn pieces) shows among them; the
// hazard levels are found by their map paths. The boot and the way to the main page are not
// timed. Besides the mean, each level reports the median, the 99th percentile and the worst of
// its frames' CPU times, and the frames that are heavier than the others: the level start (the
// frames of the tap on Start) and the frame that shows the win panel; all in microseconds. The
// same levels played through their wrong cut report the frame that shows the loss panel.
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
    Worst startFrame, endFrame;
    for (auto _ : state) {
        state.PauseTiming();
        {
            hf::test::GameHarness game(1);
            game::GameSet::instance().userData.level = level;
            game.runUntil([&] { return game.isShown("Canvas/MainPageUI") && !game.isShown("Canvas/LoadingUI"); }, 3.0);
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
        }
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(double(frames), benchmark::Counter::kAvgIterations);
    state.counters["per_frame"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["median_us"] = clock.quantile(0.5);
    state.counters["p99_us"] = clock.quantile(0.99);
    state.counters["worst_us"] = clock.quantile(1.0);
    state.counters["start_us"] = startFrame.us;
    state.counters[toWin ? "win_us" : "loss_us"] = endFrame.us;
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
