#pragma once
// The main-thread dispatcher: any thread posts a step with an argument, and once per frame the
// main thread runs what is due: first every immediate step, then the delayed steps whose time
// has come, each batch in posting order. Steps run outside the queues' locks, so a step may
// post again (it then runs in the next frame).
//
// The dispatcher is a component on an object of its own, kept across scene loads, created on
// the main thread when the SDK is initialised (or placed in a scene). A post that finds no live
// dispatcher is dropped with an error line, except after the world's teardown, when late
// answers from the SDK's threads are expected and dropped quietly.
#include <any>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/component.h"

namespace sdk {

class Loom final : public engine::Behaviour {
public:
    using Step = std::function<void(const std::any&)>;

    struct NoDelayedQueueItem {
        Step action;
        std::any param;
    };
    struct DelayedQueueItem {
        double time = 0; // due time on the game clock
        Step action;
        std::any param;
    };

    static inline int maxThreads = 8;
    static inline std::atomic<int> numThreads{0};

    // Makes sure a dispatcher exists (creating it once per run, on the main thread only) and
    // returns it; null once it has been disabled or destroyed.
    static Loom* Current();
    static void Initialize();

    // From any thread: runs `taction(tparam)` on the main thread in the next frame, or, when
    // `time` is not 0, in the first frame whose game clock is at least `time` seconds later.
    static void QueueOnMainThread(Step taction, std::any tparam, float time = 0);

    // Runs `a` on a worker thread, at most maxThreads at once; waits in 100 ms steps for a slot.
    static void RunAsync(std::function<void()> a);
    static void RunAction(const std::function<void()>& action);

    // The thread that runs the frame loop (the one that ran the program's start-up).
    static bool IsMainThread();

    void onCreate() override;
    void onFrame() override;
    void onDisable() override;
    void onDestroy() override;
    // Also when the object goes before its hooks ever ran (destroyed while a scene is built).
    ~Loom() override;

private:
    static void Retire(Loom* loom);
    void Post(Step taction, std::any tparam, float time);
    void Drain();
    void DrainImmediate();
    void DrainDelayed();
    // Runs the steps taken from a queue, from a copy of its own, so that a step may destroy
    // the dispatcher: the rest of the batch is then dropped.
    template <class Item>
    void RunBatch(std::vector<Item>& taken);

    static inline std::atomic<Loom*> current{nullptr};
    static inline std::atomic<bool> initialized{false};
    // Posters between looking up `current` and leaving its queue; retiring a dispatcher waits
    // for them, so no poster ever touches a dispatcher that is gone.
    static inline std::atomic<int> postersInside{0};
    static inline std::mutex postersLock;
    static inline std::condition_variable postersLeft;
    // The last dispatcher went with the world's teardown.
    static inline std::atomic<bool> tornDown{false};
    // The game clock as of the last drain, for delayed posts made on other threads.
    static inline std::atomic<double> publishedClock{0};

    std::mutex actionsLock;
    std::vector<NoDelayedQueueItem> actions;
    std::atomic<std::size_t> actionsCount{0};
    std::mutex delayedLock;
    std::vector<DelayedQueueItem> delayed;
    std::atomic<std::size_t> delayedCount{0};
    std::vector<DelayedQueueItem> currentDelayed;
    std::vector<NoDelayedQueueItem> currentActions;
};

} // namespace sdk
