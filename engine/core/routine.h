#pragma once
// Routines: resumable functions (C++20 coroutines) that wait for game time or frames.
//
//   engine::Routine blink(Light& l) {
//       co_await engine::WaitSeconds{0.5f};
//       l.on = false;
//   }
//   behaviour.startRoutine(blink(light));
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

class Routine {
public:
    struct promise_type {
        enum class Wait { None, Seconds, Frames };
        Wait wait = Wait::None;
        double resumeAtTime = 0;        // game time at which a seconds wait ends
        std::int64_t resumeAtFrame = 0; // frame number from which a frame wait ends

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle release() { return std::exchange(handle_, {}); }
    bool valid() const { return bool(handle_); }

private:
    Handle handle_;
};

// Waits `seconds` of game time (scaled by the time scale). Always suspends, even for 0.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits until the next frame.
struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

} // namespace engine
