// Start-up, headless: from an empty process state through the scene load, the game's start-up
// (configuration, archive, record, SDK) to the frame on which the main page is shown. The first
// boot of the process, the one that starts the Java VM, is also reported on its own (wall time).
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/game_boot.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "tests/game/harness/game_harness.h"

namespace {

void BM_StartUpToMainPage(benchmark::State& state) {
    engine::log::setEcho(false);
    hf::test::TempDir data;
    int frames = 0;
    double firstBootMs = -1;
    for (auto _ : state) {
        state.PauseTiming();
        hf::test::resetGameState(data.path(), 1);
        state.ResumeTiming();
        const auto started = std::chrono::steady_clock::now();
        if (!app::BootGame()) {
            state.SkipWithError("the game did not boot");
            break;
        }
        // find() sees only objects that are shown.
        for (frames = 0; !engine::world().find("Canvas/MainPageUI") && frames < 600; ++frames) engine::world().runFrames(1);
        if (firstBootMs < 0)
            firstBootMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    }
    state.counters["frames"] = frames;
    state.counters["first_boot_ms"] = firstBootMs;
    hf::test::clearGameState();
    engine::log::setEcho(true);
}
BENCHMARK(BM_StartUpToMainPage)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
