// Cost of one physics step with 200 bodies, with and without 50 overlap-box queries, and of
// its parts.
#include <benchmark/benchmark.h>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace {

constexpr int kBodies = 200;
constexpr int kQueries = 50;

// A floor and 200 boxes and balls in loose stacks; stepped for a while so the run measures a
// settled scene with many resting contacts, as a level mostly is.
engine::PhysicsWorld& buildScene() {
    engine::world().reset();
    auto& physics = engine::world().system<engine::PhysicsWorld>();
    auto& ground = engine::world().createObject("Ground");
    ground.transform().setPosition({0, -0.5f, 0});
    ground.addComponent<engine::BoxCollider>().size = {60, 1, 10};
    for (int i = 0; i < kBodies; ++i) {
        auto& o = engine::world().createObject("Body" + std::to_string(i));
        o.transform().setPosition({float(i % 40) * 1.4f - 28.f, 0.6f + float(i / 40) * 1.2f, 0});
        o.addComponent<engine::Rigidbody>();
        if (i % 2) o.addComponent<engine::BoxCollider>();
        else o.addComponent<engine::SphereCollider>();
    }
    for (int i = 0; i < 100; ++i) physics.onPhysicsStep(engine::Time::kFixedDeltaTime);
    return physics;
}

std::size_t runQueries(engine::PhysicsWorld& physics) {
    std::size_t found = 0;
    for (int q = 0; q < kQueries; ++q)
        found += physics.overlapBox({float(q) * 1.1f - 27.f, 1.f, 0}, {0.3f, 0.2f, 0.1f}).size();
    return found;
}

void BM_PhysicsStep200Bodies(benchmark::State& state) {
    auto& physics = buildScene();
    for (auto _ : state) physics.onPhysicsStep(engine::Time::kFixedDeltaTime);
    state.SetItemsProcessed(state.iterations() * kBodies);
    engine::world().reset();
}
BENCHMARK(BM_PhysicsStep200Bodies)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStep200BodiesWith50OverlapBoxes(benchmark::State& state) {
    auto& physics = buildScene();
    std::size_t found = 0;
    for (auto _ : state) {
        physics.onPhysicsStep(engine::Time::kFixedDeltaTime);
        found += runQueries(physics);
    }
    benchmark::DoNotOptimize(found);
    state.counters["found_per_step"] = benchmark::Counter(double(found) / double(state.iterations()));
    engine::world().reset();
}
BENCHMARK(BM_PhysicsStep200BodiesWith50OverlapBoxes)->Unit(benchmark::kMicrosecond);

// The scene-to-Bullet pass that starts every step, on its own.
void BM_SyncTransforms200Bodies(benchmark::State& state) {
    auto& physics = buildScene();
    for (auto _ : state) physics.syncTransforms();
    engine::world().reset();
}
BENCHMARK(BM_SyncTransforms200Bodies)->Unit(benchmark::kMicrosecond);

void BM_50OverlapBoxes(benchmark::State& state) {
    auto& physics = buildScene();
    for (auto _ : state) benchmark::DoNotOptimize(runQueries(physics));
    state.SetItemsProcessed(state.iterations() * kQueries);
    engine::world().reset();
}
BENCHMARK(BM_50OverlapBoxes)->Unit(benchmark::kMicrosecond);

} // namespace
