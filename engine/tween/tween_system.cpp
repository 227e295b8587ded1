#include "engine/tween/tween_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine::tween {

namespace {

// Slack for float frame times adding up to a duration (25 frames of 0.02 s make 0.4999999).
constexpr double kTimeSlack = 1e-6;

// Serials are unique across worlds, so a handle kept past world().reset() never reaches a
// tween made afterwards.
std::uint64_t nextSerial() {
    static std::uint64_t last = 0;
    return ++last;
}

// Calls a callback slot without letting the callback destroy the function it is running in
// (it may set a new callback on its own tween).
void call(std::function<void()>& slot) {
    if (!slot) return;
    std::function<void()> running = std::move(slot);
    slot = nullptr;
    running();
    if (!slot) slot = std::move(running);
}

} // namespace

Tween TweenSystem::start(Object* target, float distance, std::function<void(float)> apply, const Options& options) {
    auto t = std::make_unique<TweenRecord>();
    t->serial = nextSerial();
    if (target) {
        t->target = Ref<Object>(target);
        t->hasTarget = true;
    }
    t->id = std::string(options.id);
    t->madeAt = Time::time();
    t->duration = options.speed > 0 ? distance / options.speed : options.duration;
    t->ease = options.ease;
    t->loops = options.loops == 0 ? 1 : options.loops;
    t->apply = std::move(apply);
    const Tween handle(t->serial);
    tweens_.push_back(std::move(t));
    return handle;
}

void TweenSystem::onFrame(float deltaTime) {
    const double now = Time::time();
    // Tweens made by callbacks during this pass are appended and wait for the next frame.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenRecord& t = *tweens_[i]; // records never move: callbacks may append
        if (t.ended) continue;
        if (!t.targetAlive()) {
            t.ended = true;
            continue;
        }
        if (t.madeAt >= now) continue; // made during this frame
        advance(t, deltaTime);
    }
    std::erase_if(tweens_, [](const auto& t) { return t->ended; });
}

void TweenSystem::advance(TweenRecord& t, float deltaTime) {
    t.elapsed += deltaTime;
    const bool lastPlayDone =
        t.duration <= 0 || (t.loops > 0 && t.elapsed + kTimeSlack >= double(t.loops) * t.duration);
    if (lastPlayDone) return finish(t);

    // Each play restarts from the start value.
    const double plays = std::floor((t.elapsed + kTimeSlack) / t.duration);
    const float progress = std::clamp(float((t.elapsed - plays * t.duration) / t.duration), 0.f, 1.f);
    t.apply(evaluate(t.ease, progress));
    if (!t.ended) call(t.onUpdate);
}

void TweenSystem::finish(TweenRecord& t) {
    t.apply(1.f); // exactly the end value, whatever the ease
    if (t.ended) return;
    call(t.onUpdate);
    if (t.ended) return;
    t.ended = true;
    call(t.onComplete);
}

void TweenSystem::end(TweenRecord& t, bool complete) {
    if (t.ended) return;
    t.ended = true;
    if (!complete || !t.targetAlive()) return;
    t.apply(1.f);
    call(t.onComplete);
}

void TweenSystem::kill(std::string_view id, bool complete) {
    if (id.empty()) return;
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (!tweens_[i]->ended && tweens_[i]->id == id) end(*tweens_[i], complete);
}

void TweenSystem::killTweensOf(const Object& target, bool complete) {
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenRecord& t = *tweens_[i];
        if (!t.ended && t.hasTarget && t.target.get() == &target) end(t, complete);
    }
}

TweenRecord* TweenSystem::find(std::uint64_t serial) {
    auto it = std::lower_bound(tweens_.begin(), tweens_.end(), serial,
                               [](const auto& t, std::uint64_t s) { return t->serial < s; });
    if (it == tweens_.end() || (*it)->serial != serial || (*it)->ended) return nullptr;
    return it->get();
}

std::size_t TweenSystem::runningCount() const {
    return std::size_t(std::count_if(tweens_.begin(), tweens_.end(),
                                     [](const auto& t) { return !t->ended && t->targetAlive(); }));
}

void kill(std::string_view id, bool complete) {
    if (auto* system = world().findSystem<TweenSystem>()) system->kill(id, complete);
}

void killTweensOf(const Object& target, bool complete) {
    if (auto* system = world().findSystem<TweenSystem>()) system->killTweensOf(target, complete);
}

} // namespace engine::tween
