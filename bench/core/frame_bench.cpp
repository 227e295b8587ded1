// Frame overhead of the core loop: objects with behaviours that do a little work each hook.
#include <benchmark/benchmark.h>

#include "engine/core/world.h"

namespace {

struct Spinner : engine::Behaviour {
    float angle = 0;
    void onPhysicsStep() override { angle += 0.1f; }
    void onFrame() override { angle *= 0.999f; }
};

void BM_FrameWithObjects(benchmark::State& state) {
    auto& w = engine::world();
    w.reset();
    const int count = int(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto& o = w.createObject("o");
        o.addComponent<Spinner>();
    }
    w.runFrames(1);
    for (auto _ : state) w.frame(1.f / 60.f);
    state.SetItemsProcessed(state.iterations() * count);
    w.reset();
}
BENCHMARK(BM_FrameWithObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
