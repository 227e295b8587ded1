// The main-thread dispatcher: order, delays on the game clock, a step that throws, posts
// without a dispatcher, and the worker pool's limit.
#include <gtest/gtest.h>

#include <any>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "sdk/dispatch/main_thread_dispatcher.h"
#include "sdk/util/sdk_texts.h"
#include "tests/sdk/sdk_test_support.h"

namespace {

using sdk::Loom;

class LoomTest : public sdk_test::SdkWorldTest {
protected:
    // A step that appends its text argument to `ran`.
    Loom::Step Record() {
        // The cast needs exactly a std::string, which is why the tests wrap their literals: a bare
        // literal would be held as a const char* and the cast would throw. The step keeps `this`,
        // so it must not run after the fixture is gone.
        return [this](const std::any& param) { ran.push_back(std::any_cast<std::string>(param)); };
    }
    std::vector<std::string> ran;
};

TEST_F(LoomTest, StepsRunInTheNextFrameImmediateFirstThenDueDelayedInPostingOrder) {
    // A negative delay makes the step due at once while still sending it through the delayed
    // queue. That lets one frame show both queues: the immediate steps come first although
    // "delayed-1" was posted before them.
    Loom::QueueOnMainThread(Record(), std::string("delayed-1"), -1.0f);
    Loom::QueueOnMainThread(Record(), std::string("now-1"));
    Loom::QueueOnMainThread(Record(), std::string("delayed-2"), -0.5f);
    Loom::QueueOnMainThread(Record(), std::string("now-2"));
    // Posting from the main thread does not run the step inline.
    EXPECT_TRUE(ran.empty());
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"now-1", "now-2", "delayed-1", "delayed-2"}));
    // A second frame adds nothing, so no step is run twice.
    Frame();
    EXPECT_EQ(ran.size(), 4u);
}

TEST_F(LoomTest, DelayedStepRunsInTheFirstFrameHalfASecondOfGameClockLater) {
    Frame();
    const double postedAt = engine::Time::time();
    double ranAt = -1;
    Loom::QueueOnMainThread([&](const std::any&) { ranAt = engine::Time::time(); }, {}, 0.5f);
    // Holds the clock from before the latest frame. Once the step has run, this value must still
    // be short of the due time, which proves that no earlier frame could have run it.
    double previousFrame = postedAt;
    // The frame limit ends the loop if the step does not run; ranAt then stays at -1 and the
    // assertion below fails instead of the test hanging.
    while (ranAt < 0 && engine::Time::frameCount() < 200) {
        previousFrame = engine::Time::time();
        Frame();
    }
    ASSERT_GE(ranAt, 0);
    // The small tolerance absorbs rounding in the clock's summed frame times.
    EXPECT_GE(ranAt, postedAt + 0.5 - 1e-9);
    EXPECT_LT(previousFrame, postedAt + 0.5);
}

TEST_F(LoomTest, DelayedStepWaitsWhileTheGameClockIsStopped) {
    // With a scale of zero the game clock stands still, so the three seconds run below bring the
    // half-second delay no closer. At scale one a single second is more than enough.
    engine::Time::setTimeScale(0);
    bool ran = false;
    Loom::QueueOnMainThread([&](const std::any&) { ran = true; }, {}, 0.5f);
    engine::world().runSeconds(3);
    EXPECT_FALSE(ran);
    engine::Time::setTimeScale(1);
    engine::world().runSeconds(1);
    EXPECT_TRUE(ran);
}

// The inner post is not taken by the drain that is running its poster, so a step that keeps
// posting itself gets one turn per frame and cannot hold a frame up.
TEST_F(LoomTest, StepPostedByARunningStepRunsInTheNextFrame) {
    Loom::QueueOnMainThread([this](const std::any&) {
        ran.push_back("outer");
        Loom::QueueOnMainThread(Record(), std::string("inner"));
    }, {});
    Frame();
    EXPECT_EQ(ran, std::vector<std::string>{"outer"});
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
}

// The first three steps form one immediate batch, and the throw in the second discards the third.
// The delayed step is already due but sits in the other queue, which this drain does not reach, so
// it survives until the next frame.
TEST_F(LoomTest, ThrowingStepEndsTheDrainAndLosesTheRestOfItsBatch) {
    engine::log::Capture log;
    Loom::QueueOnMainThread(Record(), std::string("before"));
    Loom::QueueOnMainThread([](const std::any&) { throw std::runtime_error("step broke"); }, {});
    Loom::QueueOnMainThread(Record(), std::string("lost"));
    Loom::QueueOnMainThread(Record(), std::string("delayed"), -1.0f);
    Frame();
    EXPECT_EQ(ran, std::vector<std::string>{"before"});
    EXPECT_TRUE(log.contains("step broke", engine::log::Level::Error));
    // The delayed queue is looked at again in a later frame; the lost step never runs.
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"before", "delayed"}));
    Frame();
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(LoomTest, PostAfterTheDispatcherIsGoneIsDroppedWithAnErrorLine) {
    engine::world().destroy(loom->sceneObject());
    Frame();
    EXPECT_EQ(Loom::Current(), nullptr); // not created again in this run
    // Capturing starts after the dispatcher has gone, so the error line found below comes from the
    // post and not from the destruction.
    engine::log::Capture log;
    Loom::QueueOnMainThread(Record(), std::string("dropped"));
    EXPECT_TRUE(log.contains(sdk::texts::kLoomNoDispatcher, engine::log::Level::Error));
    // A dispatcher placed later does not receive what was dropped.
    engine::world().createObject("Loom again").addComponent<Loom>();
    engine::world().runFrames(3);
    EXPECT_TRUE(ran.empty());
}

// The second step destroys the very dispatcher whose drain is calling it. Neither the rest of the
// batch nor the delayed queue may run afterwards, so "before" remains the sole entry.
TEST_F(LoomTest, AStepThatDestroysTheDispatcherEndsItsBatchSafely) {
    Loom::QueueOnMainThread(Record(), std::string("before"));
    Loom::QueueOnMainThread([this](const std::any&) { engine::world().destroyImmediate(loom->sceneObject()); },
                            std::string());
    Loom::QueueOnMainThread(Record(), std::string("after"));
    Loom::QueueOnMainThread(Record(), std::string("delayed"), 0.01f);
    Frame();
    EXPECT_EQ(ran, std::vector<std::string>{"before"});
    EXPECT_EQ(Loom::Current(), nullptr);
    // Further frames give the 0.01 second delay time to pass, so a surviving delayed step would
    // show up here.
    engine::world().runFrames(3);
    EXPECT_EQ(ran, std::vector<std::string>{"before"});
}

// Answers that the SDK's threads deliver after the game has shut down are expected.
TEST_F(LoomTest, PostsAfterTheWorldsTeardownAreDroppedQuietly) {
    // Resetting the whole world differs from destroying just the dispatcher: posts are dropped in
    // both cases, but here no error line is written.
    engine::world().reset();
    EXPECT_EQ(Loom::Current(), nullptr);
    engine::log::Capture log;
    Loom::QueueOnMainThread(Record(), std::string("late"));
    // Joining at once makes sure the other thread's post has finished before the log is checked.
    std::thread([this] { Loom::QueueOnMainThread(Record(), std::string("late too")); }).join();
    EXPECT_TRUE(log.lines().empty());
    engine::world().createObject("Loom again").addComponent<Loom>();
    engine::world().runFrames(2);
    EXPECT_TRUE(ran.empty());
}

TEST_F(LoomTest, DisabledDispatcherIsNoLongerCurrent) {
    EXPECT_EQ(Loom::Current(), loom);
    loom->setEnabled(false);
    EXPECT_EQ(Loom::Current(), nullptr);
}

TEST_F(LoomTest, StepPostedFromAnotherThreadRunsOnTheMainThread) {
    std::thread::id ranOn;
    std::thread poster([&] {
        Loom::QueueOnMainThread([&](const std::any&) { ranOn = std::this_thread::get_id(); }, {});
    });
    poster.join();
    // A default-constructed id stands for no thread, so equality here means that the step has not
    // run yet. The join before it rules out a post still under way.
    EXPECT_EQ(ranOn, std::thread::id());
    Frame();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_TRUE(Loom::IsMainThread());
}

// A gate that worker actions wait at until the test opens it.
class Gate {
public:
    void wait() {
        std::unique_lock lock(mutex_);
        // The condition is tested before sleeping and after each wake-up, so a worker that arrives
        // after the opening passes straight through and a spurious wake-up does not release one.
        open_cv_.wait(lock, [this] { return open_; });
    }
    void open() {
        {
            // The flag changes under the mutex so that a waiter cannot test it, miss the
            // notification and then sleep for good. The lock is released before notifying, so
            // woken workers need not wait for it.
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        open_cv_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable open_cv_;
    bool open_ = false;
};

TEST_F(LoomTest, NinthWorkerWaitsUntilOneOfEightBusyWorkersFinishes) {
    Gate gate;
    std::atomic<int> running{0}, most{0}, finished{0};
    auto work = [&] {
        int now = ++running;
        // Raises the recorded peak without a lock. A failed exchange reloads `seen`: with now = 5
        // and seen = 3, if another worker has stored 6, the exchange fails, seen becomes 6 and the
        // loop ends.
        for (int seen = most; now > seen && !most.compare_exchange_weak(seen, now);) {
        }
        gate.wait();
        --running;
        ++finished;
    };
    std::atomic<int> returned{0};
    // The requests come from a thread of their own because the ninth blocks, and the main thread
    // must stay free to open the gate.
    std::thread starter([&] {
        for (int i = 0; i < 9; ++i) {
            Loom::RunAsync(work);
            ++returned;
        }
    });
    while (returned < 8) std::this_thread::yield();
    while (running < 8) std::this_thread::yield();
    // The ninth request cannot return while all eight slots are held.
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    EXPECT_EQ(returned.load(), 8);
    EXPECT_EQ(running.load(), 8);
    gate.open();
    starter.join();
    while (finished < 9 || Loom::numThreads != 0) std::this_thread::yield();
    // The peak is checked after all nine have finished, so it also covers the ninth worker's run.
    EXPECT_EQ(most.load(), 8);
}

TEST_F(LoomTest, WorkerFailureIsSwallowedAndFreesItsSlot) {
    engine::log::Capture log;
    std::atomic<bool> done{false};
    Loom::RunAsync([&] {
        // Set before the throw, since nothing after it would run. For that reason the flag alone
        // does not show that the worker has ended, and the wait below also needs the worker count
        // to return to zero.
        done = true;
        throw std::runtime_error("worker broke");
    });
    while (!done || Loom::numThreads != 0) std::this_thread::yield();
    EXPECT_FALSE(log.contains("worker broke"));
}

} // namespace
