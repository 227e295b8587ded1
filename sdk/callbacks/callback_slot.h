#pragma once
// One parked callback of the hub. It is written on the main thread and read on the SDK's
// threads, so every read and every replacement is one step under the slot's own lock; the
// callback itself always runs outside the lock.
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace sdk {

// Every slot of the process registers itself here while it lives, so that one call empties
// them all (a fresh start) and no slot can be left out of it.
class CallbackSlotBase {
public:
    CallbackSlotBase(const CallbackSlotBase&) = delete;
    CallbackSlotBase& operator=(const CallbackSlotBase&) = delete;

    static void ClearAll() {
        Registry& r = registry();
        std::lock_guard lock(r.mutex);
        for (CallbackSlotBase* slot : r.slots) slot->Clear();
    }

protected:
    CallbackSlotBase() {
        Registry& r = registry();
        std::lock_guard lock(r.mutex);
        r.slots.push_back(this);
    }
    virtual ~CallbackSlotBase() {
        Registry& r = registry();
        std::lock_guard lock(r.mutex);
        std::erase(r.slots, this);
    }

private:
    virtual void Clear() = 0;

    struct Registry {
        std::mutex mutex;
        std::vector<CallbackSlotBase*> slots;
    };
    // Built by the first slot, so it outlives every slot made during static initialisation.
    static Registry& registry() {
        static Registry r;
        return r;
    }
};

template <class... Args>
class CallbackSlot final : public CallbackSlotBase {
public:
    CallbackSlot() = default;

    using Fn = std::function<void(Args...)>;

    // Parks `fn`; an empty one clears the slot.
    void Set(Fn fn) {
        auto held = fn ? std::make_shared<const Fn>(std::move(fn)) : nullptr;
        std::lock_guard lock(mutex_);
        fn_ = std::move(held);
    }
    bool IsSet() const { return Load() != nullptr; }

    // Runs the parked callback and leaves it parked. False when the slot was empty.
    bool Run(Args... args) const {
        auto fn = Load();
        if (!fn) return false;
        (*fn)(args...);
        return true;
    }

    // Runs the parked callback, then empties the slot. A callback that throws stays parked.
    // When the callback parks a new one of its own kind while it runs (a reward that asks for
    // the next advertisement), the new one is kept: only the callback that ran is removed.
    bool RunAndClear(Args... args) {
        auto fn = Load();
        if (!fn) return false;
        (*fn)(args...);
        std::lock_guard lock(mutex_);
        if (fn_ == fn) fn_.reset();
        return true;
    }

private:
    void Clear() override { Set({}); }

    std::shared_ptr<const Fn> Load() const {
        std::lock_guard lock(mutex_);
        return fn_;
    }

    mutable std::mutex mutex_;
    std::shared_ptr<const Fn> fn_;
};

} // namespace sdk
