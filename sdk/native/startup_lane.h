#pragma once
// Runs the SDK's set-up off the caller's thread and keeps the requests made meanwhile in
// order. Start() runs the set-up on a thread of its own; requests posted while it runs, or
// while earlier ones wait, are run after it on that thread, one by one in the order posted.
// Once the queue is empty the lane opens for good: Post() then returns false and each caller
// runs its request itself, at once. A lane that was never started is open from the outset.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace sdk {

class StartupLane {
public:
    StartupLane() = default;
    // Runs every request still queued, then ends the lane's thread.
    ~StartupLane();
    StartupLane(const StartupLane&) = delete;
    StartupLane& operator=(const StartupLane&) = delete;

    void Start(std::function<void()> setUp);
    // Queues the request behind the set-up and the earlier requests; false when the lane is open
    // (or when called from a request the lane is running), and the caller must run it itself.
    bool Post(std::function<void()> request);
    // Blocks until the set-up and every queued request have run (at once when open, or when
    // called from the lane's own thread).
    void WaitOpen();
    bool IsOpen() const { return open.load(std::memory_order_acquire); }

private:
    void Run(std::function<void()> setUp);
    bool OnLaneThread() const { return std::this_thread::get_id() == laneThread.load(); }

    std::atomic<bool> open{true};
    std::mutex mutex;
    std::condition_variable opened;
    std::deque<std::function<void()>> queue;
    std::thread worker;
    std::atomic<std::thread::id> laneThread{};
};

} // namespace sdk
