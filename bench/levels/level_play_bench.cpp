// A shipped level played headless from Start through its recorded solution, then on until 10 s
// of game time have passed (the win walk, the win screen): CPU time per frame, for every level,
// so the heaviest one (three ropes on the hero and their torn pieces) shows among them; the
// hazard levels are found by their map paths. The boot and the way to the main page are not
// timed. Besides the mean, each level reports the median, the 99th percentile and the worst of
// its frames' CPU times (the frame that taps Start, the level-start frame, is among them), in
// microseconds.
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

double threadCpuMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

// CPU time between successive calls: one call after every frame gives each frame's cost.
class FrameClock {
public:
    void start() { last_ = threadCpuMicroseconds(); }
    void frameDone() {
        const double now = threadCpuMicroseconds();
        frames_.push_back(now - last_);
        last_ = now;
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

// Plays level `level` (its recorded touches in `file`); a level of -1 is not in the list.
void PlayLevel(benchmark::State& state, int level, const std::filesystem::path& file) {
    engine::log::setEcho(false);
    hf::test::RecordedLevel recorded;
    try {
        if (level < 0) throw std::runtime_error("the map is not in the level list");
        recorded = hf::test::LoadRecordedLevel(file, 1.0 / engine::Time::targetFrameRate());
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    std::int64_t frames = 0;
    FrameClock clock;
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
            clock.frameDone();
            game.touchUp(startButton);
            for (int i = 0; i < 2; ++i) {
                game.frames(1);
                clock.frameDone();
            }
            const double start = engine::Time::time();
            const std::int64_t before = engine::Time::frameCount();
            game.play(recorded.solution, [&] { clock.frameDone(); });
            while (engine::Time::time() - start < kPlaySeconds) {
                game.frames(1);
                clock.frameDone();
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
    engine::log::setEcho(true);
}
void BM_PlayLevel(benchmark::State& state) {
    const int level = int(state.range(0));
    PlayLevel(state, level, hf::test::RecordedLevelFile(level));
}
BENCHMARK(BM_PlayLevel)->DenseRange(0, 11)->Unit(benchmark::kMillisecond)->Iterations(3);

// The hazard levels, by the number in their map's name, wherever the list puts them.
void BM_PlayHazardLevel(benchmark::State& state) {
    const std::string map = "maps/map_" + std::to_string(state.range(0)) + ".json";
    int level = -1;
    {
        hf::test::GameHarness probe(1); // the level list is read when the game boots
        level = hf::test::LevelOfMap(map);
    }
    PlayLevel(state, level, hf::test::RecordedTouchesOfMap(map));
}
BENCHMARK(BM_PlayHazardLevel)->DenseRange(12, 15)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
