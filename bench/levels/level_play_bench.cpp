// A shipped level played headless from Start through its recorded solution, then on until 10 s
// of game time have passed (the win walk, the win screen): CPU time per frame, for every level,
// so the heaviest one (three ropes on the hero and their torn pieces) shows among them. The boot
// and the way to the main page are not timed.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <exception>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/flow/game_set.h"
#include "tests/game/harness/game_harness.h"
#include "tests/game/levels/recorded_touches.h"

namespace {

constexpr double kPlaySeconds = 10.0;

void BM_PlayLevel(benchmark::State& state) {
    engine::log::setEcho(false);
    const int level = int(state.range(0));
    hf::test::RecordedLevel recorded;
    try {
        recorded = hf::test::LoadRecordedLevel(hf::test::RecordedLevelFile(level), 1.0 / engine::Time::targetFrameRate());
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            hf::test::GameHarness game(1);
            game::GameSet::instance().userData.level = level;
            game.runUntil([&] { return game.isShown("Canvas/MainPageUI") && !game.isShown("Canvas/LoadingUI"); }, 3.0);
            game.tap("Canvas/MainPageUI/Content/StartButton");
            state.ResumeTiming();

            const double start = engine::Time::time();
            const std::int64_t before = engine::Time::frameCount();
            game.play(recorded.solution);
            game.runUntil([&] { return engine::Time::time() - start >= kPlaySeconds; }, kPlaySeconds);
            frames += engine::Time::frameCount() - before;

            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(double(frames), benchmark::Counter::kAvgIterations);
    state.counters["per_frame"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::log::setEcho(true);
}
BENCHMARK(BM_PlayLevel)->DenseRange(0, 11)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
