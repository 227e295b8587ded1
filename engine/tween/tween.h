#pragma once
// Handle to a running tween: a cheap copyable id into the world's tween system. Every method
// is harmless once the tween has ended (completed, killed, target destroyed) or the world has
// been reset.
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/tween/ease.h"

namespace engine::tween {

class Tween {
public:
    Tween() = default;
    explicit Tween(std::uint64_t serial) : serial_(serial) {}

    // Runs once, after the last play's final update. Not run when the tween is killed (unless
    // the kill asks for completion) or when its target is destroyed.
    Tween& onComplete(std::function<void()> callback);
    // Runs after every frame's new value has been written.
    Tween& onUpdate(std::function<void()> callback);
    // Number of plays (-1: for ever), each restarting from the tween's start value.
    Tween& setLoops(int loops);
    Tween& setEase(Ease ease);
    Tween& setId(std::string_view id);

    // Ends the tween now; with `complete`, it first jumps to its end value and runs its
    // completion callback.
    void kill(bool complete = false);
    // Still running: not completed, not killed, and its target (if it has one) alive.
    bool isActive() const;

    std::uint64_t serial() const { return serial_; }

private:
    std::uint64_t serial_ = 0;
};

} // namespace engine::tween
