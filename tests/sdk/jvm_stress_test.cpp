// Sixteen Java threads each hand ten thousand numbered calls to a C++ proxy that posts them to
// the dispatcher while the main thread runs frames: every step runs exactly once, on the main
// thread, in each thread's order.
#include <gtest/gtest.h>

#include <any>
#include <thread>
#include <utility>
#include <vector>

#include "engine/java/proxy.h"
#include "engine/core/world.h"
#include "sdk/dispatch/main_thread_dispatcher.h"
#include "tests/sdk/jvm_test_support.h"

namespace {

using engine::java::Value;
using sdk::Loom;

constexpr int kThreads = 16;
constexpr int kCallsPerThread = 10000;

class JavaThreadStress : public sdk_test::SdkWorldTest {};

TEST_F(JavaThreadStress, EveryPostFromJavaThreadsRunsOnceOnTheMainThreadInOrder) {
    const auto mainThread = std::this_thread::get_id();
    // Indexed by the Java thread's number; each entry holds the index that thread's next step
    // should carry.
    std::vector<int> nextExpected(kThreads, 0);
    // Plain counters are enough because the steps that change them are expected on the main
    // thread, which also reads them after the last frame.
    long outOfOrder = 0, offMainThread = 0, total = 0;

    auto sink = engine::java::createProxy("java.util.function.BiConsumer", [&](std::string_view, const std::vector<Value>& args) {
        const int thread = args.at(0).asInt();
        const int index = args.at(1).asInt();
        // The thread number is copied into the step because this call's locals are gone by the
        // time a frame runs it; the index travels separately as the step's parameter.
        Loom::QueueOnMainThread(
            [&, thread](const std::any& param) {
                const int i = std::any_cast<int>(param);
                if (i != nextExpected[thread]) ++outOfOrder;
                // Resuming from the index just seen keeps one slip from marking every later step.
                // With 0, 2, 1 the 2 is counted against 1 and the 1 against 3, giving two.
                nextExpected[thread] = i + 1;
                if (std::this_thread::get_id() != mainThread) ++offMainThread;
                ++total;
            },
            index);
    });
    ASSERT_TRUE(sink.ok()) << sink.error();
    auto driver = engine::java::findClass("hangfree.sdktest.PostingThreads");
    ASSERT_TRUE(driver.ok()) << driver.error();
    auto posting = driver.value().callStatic<engine::java::Object>(
        "start", {Value(std::int32_t{kThreads}), Value(std::int32_t{kCallsPerThread}), Value(sink.value())});
    ASSERT_TRUE(posting.ok()) << posting.error();

    for (;;) {
        auto done = posting.value().call<bool>("done");
        ASSERT_TRUE(done.ok()) << done.error();
        if (done.value()) break;
        engine::world().runFrames(1);
    }
    // Steps posted after the last frame's drain but before "done" answered true are still queued,
    // so one more frame takes them.
    engine::world().runFrames(1);

    // 16 * 10000 = 160000 steps; a lost step lowers the total and a repeated one raises it.
    EXPECT_EQ(total, long(kThreads) * kCallsPerThread);
    EXPECT_EQ(outOfOrder, 0);
    EXPECT_EQ(offMainThread, 0);
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(nextExpected[t], kCallsPerThread) << "thread " << t;
}

} // namespace
