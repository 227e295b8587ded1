// Frame overhead of the tween system with 10,000 running tweens.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/value_tweens.h"

using namespace engine::tween;

namespace {

constexpr int kTweens = 10000;
constexpr float kFrame = 1.f / 60.f;

// Each on its own root object, looping for ever so that every frame advances all of them.
void TransformTweens(benchmark::State& state) {
    engine::world().reset();
    for (int i = 0; i < kTweens; ++i) {
        auto& o = engine::world().createObject("Mover");
        moveX(o.transform(), 10.f, {.duration = 2.f, .ease = Ease::Linear, .loops = -1});
    }
    for (auto _ : state) engine::world().frame(kFrame);
    state.SetItemsProcessed(state.iterations() * kTweens);
    engine::world().reset();
}
BENCHMARK(TransformTweens)->Unit(benchmark::kMicrosecond);

// Float tweens on plain values, each with an update callback: the system's own cost.
void ValueTweens(benchmark::State& state) {
    engine::world().reset();
    std::vector<float> values(kTweens, 0.f);
    float sum = 0;
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[std::size_t(i)];
        to(nullptr, [v] { return *v; }, [v](float x) { *v = x; }, 1.f, {.duration = 2.f, .loops = -1})
            .onUpdate([&sum, v] { sum += *v; });
    }
    for (auto _ : state) engine::world().frame(kFrame);
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kTweens);
    engine::world().reset();
}
BENCHMARK(ValueTweens)->Unit(benchmark::kMicrosecond);

// The world's frame with no tweens, to subtract from the two above.
void EmptyFrame(benchmark::State& state) {
    engine::world().reset();
    engine::world().system<TweenSystem>();
    for (auto _ : state) engine::world().frame(kFrame);
    engine::world().reset();
}
BENCHMARK(EmptyFrame)->Unit(benchmark::kMicrosecond);

} // namespace
