// Many threads post to the dispatcher while the main thread runs frames: every step runs
// exactly once, on the main thread, and each thread's steps run in the order it posted them.
// Built with -fsanitize=thread as well (make test-thread).
#include <gtest/gtest.h>

#include <any>
#include <atomic>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "sdk/dispatch/main_thread_dispatcher.h"

namespace {

using sdk::Loom;

constexpr int kThreads = 16;
constexpr int kPostsPerThread = 10000;

TEST(LoomStress, SixteenThreadsPostTenThousandStepsEachAndEveryOneRunsOnceInOrder) {
    engine::world().reset();
    engine::world().createObject("Loom").addComponent<Loom>();

    // Touched only on the main thread, by the steps.
    std::vector<int> nextExpected(kThreads, 0);
    long outOfOrder = 0, offMainThread = 0, total = 0;
    const auto mainThread = std::this_thread::get_id();

    std::atomic<int> postersDone{0};
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        posters.emplace_back([&, t] {
            for (int i = 0; i < kPostsPerThread; ++i) {
                Loom::QueueOnMainThread(
                    [&, t](const std::any& param) {
                        const int index = std::any_cast<int>(param);
                        if (index != nextExpected[t]) ++outOfOrder;
                        nextExpected[t] = index + 1;
                        if (std::this_thread::get_id() != mainThread) ++offMainThread;
                        ++total;
                    },
                    i);
            }
            ++postersDone;
        });
    }
    // Frames run while the posters post; one more frame takes what came last.
    while (postersDone < kThreads) engine::world().runFrames(1);
    engine::world().runFrames(1);
    for (auto& poster : posters) poster.join();

    EXPECT_EQ(total, long(kThreads) * kPostsPerThread);
    EXPECT_EQ(outOfOrder, 0);
    EXPECT_EQ(offMainThread, 0);
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(nextExpected[t], kPostsPerThread) << "thread " << t;
    engine::world().reset();
}

} // namespace
