/*
 * Forwards every handle call to the tween's record, which is looked up by serial in the world's
 * tween system at the moment of the call, so a handle holds no pointer that could dangle.
 */
#include "engine/tween/tween.h"

#include "engine/core/world.h"
#include "engine/tween/tween_system.h"

namespace engine::tween {

namespace {
TweenRecord* lookup(std::uint64_t serial) {
    auto* system = world().findSystem<TweenSystem>();
    return system ? system->find(serial) : nullptr;
}
} // namespace

Tween& Tween::onComplete(std::function<void()> callback) {
    if (auto* t = lookup(serial_)) t->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> callback) {
    if (auto* t = lookup(serial_)) t->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::setLoops(int loops) {
    // Zero becomes one play; a negative count is kept and repeats without end.
    if (auto* t = lookup(serial_)) t->loops = loops == 0 ? 1 : loops;
    return *this;
}

Tween& Tween::setEase(Ease ease) {
    if (auto* t = lookup(serial_)) t->ease = ease;
    return *this;
}

Tween& Tween::setId(std::string_view id) {
    if (auto* t = lookup(serial_)) t->id = std::string(id);
    return *this;
}

void Tween::kill(bool complete) {
    auto* system = world().findSystem<TweenSystem>();
    if (!system) return;
    if (auto* t = system->find(serial_)) system->end(*t, complete);
}

bool Tween::isActive() const {
    // The system notices a destroyed target only on its next frame, so a record can still be found
    // after its target has gone.
    const auto* t = lookup(serial_);
    return t && t->targetAlive();
}

} // namespace engine::tween
