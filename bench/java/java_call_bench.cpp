// The cost of one Java call through the bridge: method choice by reflection, argument
// boxing, the JNI call and the result's conversion.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/java/builders.h"
#include "engine/java/object.h"
#include "engine/java/vm.h"

namespace {

// The static's initialiser starts the VM and finds the class once, on the first call; the process
// aborts if there is no VM.
const engine::java::Class& integerClass() {
    static const engine::java::Class cls = [] {
        if (!engine::java::ensureVm()) std::abort();
        return engine::java::findClass("java.lang.Integer").value();
    }();
    return cls;
}

void StaticCallIntResult(benchmark::State& state) {
    // Fetched before the loop so that VM start-up stays out of the timing.
    const auto& cls = integerClass();
    for (auto _ : state) {
        auto result = cls.callStatic<std::int32_t>("signum", {-5});
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(StaticCallIntResult);

void InstanceCallTextArgument(benchmark::State& state) {
    // Called only for its side effect: the VM must run before the map is made.
    integerClass();
    auto map = engine::java::newHashMap().value();
    for (auto _ : state) {
        auto result = map.call<bool>("containsKey", {"level"});
        // Keeps the compiler from dropping a result nobody reads. The map is empty, so the answer
        // is false each time.
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(InstanceCallTextArgument);

void InstanceCallTextResult(benchmark::State& state) {
    // Starts the VM before the Java string is created.
    integerClass();
    auto text = engine::java::newString("hangfree").value();
    for (auto _ : state) {
        auto result = text.call<engine::java::Text>("toUpperCase");
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(InstanceCallTextResult);

} // namespace
