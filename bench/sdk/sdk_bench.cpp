// The cost of one SDK request through the whole bridge (facade, implementation, native
// interface, JNI, the stand-in's method) and of one callback posted to the main-thread
// dispatcher and run there.
#include <benchmark/benchmark.h>

#include <any>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/java/object.h"
#include "engine/java/vm.h"
#include "sdk/dispatch/main_thread_dispatcher.h"
#include "sdk/java/java_names.h"
#include "sdk/manager/nmx_sdk_manager.h"
#include "sdk/common/static_other_config.h"

namespace {

void ClearStandInRecord() {
    auto standIn = engine::java::findClass(sdk::java_names::kStandInClass);
    if (standIn) (void)standIn.value().callStatic(sdk::java_names::kStandInClearCalls);
}

void BM_SdkRequestThroughTheBridge(benchmark::State& state) {
    if (auto vm = engine::java::ensureVm(); !vm) {
        state.SkipWithError(vm.error().c_str());
        return;
    }
    engine::log::setEcho(false);
    sdk::StaticOtherConfig::LogEnabled = false;
    engine::world().reset();
    auto& manager = sdk::NMXSDKManager::Instance();
    std::int64_t sinceClear = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(manager.IsReadyRewardAd());
        if (++sinceClear == 10000) {
            // The stand-in records every call; keep its record small.
            state.PauseTiming();
            ClearStandInRecord();
            sinceClear = 0;
            state.ResumeTiming();
        }
    }
    ClearStandInRecord();
    engine::world().reset();
    engine::log::setEcho(true);
}
BENCHMARK(BM_SdkRequestThroughTheBridge);

// Posts a batch from the main thread, then one frame runs it; reported per callback.
void BM_PostedCallbackRunsOnTheMainThread(benchmark::State& state) {
    engine::world().reset();
    engine::world().createObject("Loom").addComponent<sdk::Loom>();
    const auto batch = state.range(0);
    std::int64_t ran = 0;
    for (auto _ : state) {
        for (std::int64_t i = 0; i < batch; ++i)
            sdk::Loom::QueueOnMainThread([&ran](const std::any&) { ++ran; }, std::any());
        engine::world().runFrames(1);
    }
    benchmark::DoNotOptimize(ran);
    state.SetItemsProcessed(state.iterations() * batch);
    engine::world().reset();
}
BENCHMARK(BM_PostedCallbackRunsOnTheMainThread)->Arg(1)->Arg(1000);

} // namespace
