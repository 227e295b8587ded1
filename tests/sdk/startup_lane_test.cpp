// The SDK's start-up lane: the set-up runs off the caller's thread, requests made meanwhile run
// after it in the order posted, none is lost, and once the queue is empty callers run their
// requests themselves.
#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "sdk/native/startup_lane.h"

namespace {

class Trace {
public:
    void add(std::string what) {
        std::lock_guard lock(mutex);
        entries.push_back(std::move(what));
    }
    std::vector<std::string> all() {
        std::lock_guard lock(mutex);
        return entries;
    }

private:
    std::mutex mutex;
    std::vector<std::string> entries;
};

TEST(StartupLane, RequestsMadeDuringTheSetUpRunAfterItInOrderThenCallersRunTheirOwn) {
    Trace trace;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    sdk::StartupLane lane;
    const auto caller = std::this_thread::get_id();
    std::thread::id laneThread;
    lane.Start([&] {
        released.wait();
        laneThread = std::this_thread::get_id();
        trace.add("set-up");
    });
    EXPECT_FALSE(lane.IsOpen());
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(lane.Post([&trace, i] { trace.add("request " + std::to_string(i)); }));
    EXPECT_TRUE(trace.all().empty()) << "a request ran before the set-up";

    release.set_value();
    lane.WaitOpen();
    ASSERT_TRUE(lane.IsOpen());
    std::vector<std::string> expected{"set-up"};
    for (int i = 0; i < 50; ++i) expected.push_back("request " + std::to_string(i));
    EXPECT_EQ(trace.all(), expected);
    EXPECT_NE(laneThread, caller);

    // Open: the caller runs the request itself.
    EXPECT_FALSE(lane.Post([&trace] { trace.add("late"); }));
    EXPECT_EQ(trace.all().size(), expected.size());
}

TEST(StartupLane, ARequestPostedFromARunningRequestIsLeftToItsCaller) {
    sdk::StartupLane lane;
    std::promise<bool> posted;
    lane.Start([&] { posted.set_value(lane.Post([] {})); });
    EXPECT_FALSE(posted.get_future().get());
    lane.WaitOpen(); // from the set-up itself this would also return at once
}

TEST(StartupLane, QueuedRequestsStillRunWhenTheLaneIsDestroyed) {
    Trace trace;
    std::promise<void> release;
    {
        sdk::StartupLane lane;
        lane.Start([&, released = release.get_future().share()] { released.wait(); });
        ASSERT_TRUE(lane.Post([&trace] { trace.add("a"); }));
        ASSERT_TRUE(lane.Post([&trace] { trace.add("b"); }));
        release.set_value();
    }
    EXPECT_EQ(trace.all(), (std::vector<std::string>{"a", "b"}));
}

TEST(StartupLane, ALaneNeverStartedIsOpen) {
    sdk::StartupLane lane;
    EXPECT_TRUE(lane.IsOpen());
    EXPECT_FALSE(lane.Post([] {}));
    lane.WaitOpen();
}

} // namespace
