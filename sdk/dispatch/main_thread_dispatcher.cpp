#include "sdk/dispatch/main_thread_dispatcher.h"

#include <chrono>
#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "sdk/util/sdk_texts.h"

namespace sdk {
namespace {

// Static initialisation runs on the thread that starts the program: the main thread.
const std::thread::id mainThreadId = std::this_thread::get_id();

} // namespace

bool Loom::IsMainThread() { return std::this_thread::get_id() == mainThreadId; }

void Loom::Initialize() {
    // Scene objects belong to the main thread; elsewhere a missing dispatcher stays missing.
    if (initialized || !IsMainThread()) return;
    initialized = true;
    engine::SceneObject& object = engine::world().createObject(std::string(texts::kLoomObjectName));
    // Current at once, also while a scene is being built and the creation hook still waits.
    current = &object.addComponent<Loom>();
    engine::world().dontDestroyOnLoad(object);
}

Loom* Loom::Current() {
    Initialize();
    return current;
}

void Loom::QueueOnMainThread(Step taction, std::any tparam, float time) {
    Initialize(); // only the main thread can make the dispatcher
    postersInside.fetch_add(1);
    Loom* loom = current.load();
    if (loom) loom->Post(std::move(taction), std::move(tparam), time);
    if (postersInside.fetch_sub(1) == 1) {
        std::lock_guard lock(postersLock);
        postersLeft.notify_all();
    }
    if (!loom && !tornDown) engine::log::error(texts::kLoomNoDispatcher);
}

void Loom::Post(Step taction, std::any tparam, float time) {
    if (time != 0) {
        const double now = IsMainThread() ? engine::Time::time() : publishedClock.load();
        std::lock_guard lock(delayedLock);
        delayed.push_back({now + time, std::move(taction), std::move(tparam)});
        delayedCount = delayed.size();
    } else {
        std::lock_guard lock(actionsLock);
        actions.push_back({std::move(taction), std::move(tparam)});
        actionsCount = actions.size();
    }
}

void Loom::onCreate() {
    current = this; // a dispatcher placed in a scene serves as well
    initialized = true;
    tornDown = false;
    publishedClock = engine::Time::time();
}

void Loom::Retire(Loom* loom) {
    Loom* expected = loom;
    if (!current.compare_exchange_strong(expected, nullptr)) return;
    if (engine::world().tearingDown()) tornDown = true;
    // Posters that already hold this dispatcher finish their append first; new ones find none.
    std::unique_lock lock(postersLock);
    postersLeft.wait(lock, [] { return postersInside.load() == 0; });
}

void Loom::onDisable() { Retire(this); }
void Loom::onDestroy() { Retire(this); }
Loom::~Loom() { Retire(this); }

void Loom::onFrame() {
    publishedClock = engine::Time::time();
    try {
        Drain();
    } catch (const std::exception& e) {
        // A failing step ends this frame's drain; the rest of its batch is lost.
        engine::log::error(std::string(texts::kLoomStepThrew) + e.what());
    } catch (...) {
        engine::log::error(std::string(texts::kLoomStepThrew) + std::string(texts::kUnknownException));
    }
}

void Loom::Drain() {
    const engine::Ref<Loom> self(this);
    DrainImmediate();
    if (self) DrainDelayed();
}

void Loom::DrainImmediate() {
    if (actionsCount.load() == 0) return;
    {
        std::lock_guard lock(actionsLock);
        currentActions.clear();
        currentActions.swap(actions);
        actionsCount = 0;
    }
    // A step that throws ends the drain and the rest of its batch is lost. A step may also
    // destroy the dispatcher itself, so the batch runs from a local copy and ends then.
    RunBatch(currentActions);
}

void Loom::DrainDelayed() {
    if (delayedCount.load() == 0) return;
    const double now = engine::Time::time();
    {
        std::lock_guard lock(delayedLock);
        currentDelayed.clear();
        std::vector<DelayedQueueItem> waiting;
        for (auto& item : delayed) {
            if (item.time <= now)
                currentDelayed.push_back(std::move(item));
            else
                waiting.push_back(std::move(item));
        }
        delayed.swap(waiting);
        delayedCount = delayed.size();
    }
    RunBatch(currentDelayed);
}

template <class Item>
void Loom::RunBatch(std::vector<Item>& taken) {
    std::vector<Item> batch = std::move(taken);
    taken.clear();
    const engine::Ref<Loom> self(this);
    for (auto& item : batch) {
        item.action(item.param);
        if (!self) return; // the step destroyed the dispatcher; `this` is gone
    }
}

void Loom::RunAsync(std::function<void()> a) {
    Initialize();
    // Reserve a worker slot: the look and the increment are one atomic step.
    int running = numThreads.load();
    for (;;) {
        if (running >= maxThreads) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            running = numThreads.load();
            continue;
        }
        if (numThreads.compare_exchange_weak(running, running + 1)) break;
    }
    std::thread([a = std::move(a)] { RunAction(a); }).detach();
}

void Loom::RunAction(const std::function<void()>& action) {
    try {
        action();
    } catch (...) {
        // A worker's failure is its own business: swallowed without a line.
    }
    numThreads.fetch_sub(1);
}

} // namespace sdk
