/*
 * One mutex guards the queue and the switch to open, so a request is either queued before the
 * lane's last look or refused after it. Start launches the thread, Run works through set-up and
 * queue, and the destructor joins it.
 */
#include "sdk/native/startup_lane.h"

#include <utility>

namespace sdk {

StartupLane::~StartupLane() {
    if (worker.joinable()) worker.join();
}

void StartupLane::Start(std::function<void()> setUp) {
    std::lock_guard lock(mutex);
    if (worker.joinable()) return; // one set-up per lane
    open.store(false, std::memory_order_release);
    worker = std::thread([this, first = std::move(setUp)]() mutable { Run(std::move(first)); });
    // Stored under the lock that Run takes first, so a set-up calling Post or WaitOpen is
    // recognised as the lane's own thread and does not wait for itself.
    laneThread.store(worker.get_id());
}

bool StartupLane::Post(std::function<void()> request) {
    if (IsOpen() || OnLaneThread()) return false;
    std::lock_guard lock(mutex);
    if (IsOpen()) return false; // opened while this caller waited for the lock
    queue.push_back(std::move(request));
    return true;
}

void StartupLane::WaitOpen() {
    if (IsOpen() || OnLaneThread()) return;
    std::unique_lock lock(mutex);
    opened.wait(lock, [this] { return IsOpen(); });
}

void StartupLane::Run(std::function<void()> setUp) {
    { std::lock_guard lock(mutex); } // Start has recorded this thread as the lane's
    setUp();
    for (;;) {
        std::function<void()> next;
        {
            std::lock_guard lock(mutex);
            if (queue.empty()) {
                // Set under the lock with the queue empty; otherwise a request could be queued
                // after the loop ends and never run.
                open.store(true, std::memory_order_release);
                break;
            }
            next = std::move(queue.front());
            queue.pop_front();
        }
        next();
    }
    opened.notify_all();
}

} // namespace sdk
