#pragma once
// The world's tween system: owns every running tween and advances them once per frame by the
// game's frame time, after the frame hooks and routines. Added on first use through
// engine::world().system<TweenSystem>() and dropped with the world by world().reset().
//
// Timing: a tween made at game time T shows its end value in the first frame whose game time
// reaches T + duration, like a delayed call made at T. A tween made during a frame (by a frame
// hook, a routine or another tween's callback) first moves in the next frame.
//
// Targets: a tween may have a target object, held weakly. Tweens keep running while their
// target's object is hidden; once the target is destroyed the tween ends silently, without
// writing again and without callbacks.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/system.h"
#include "engine/tween/options.h"
#include "engine/tween/tween.h"

namespace engine::tween {

// One running tween. `apply` writes the animated value for an eased progress of one play
// (0: the start value captured when the tween was made, 1: the end value).
struct TweenRecord {
    std::uint64_t serial = 0;
    Ref<Object> target;
    bool hasTarget = false;
    std::string id;
    double madeAt = 0;   // game time when the tween was made
    double elapsed = 0;  // game seconds advanced so far
    float duration = 0;  // seconds of one play
    Ease ease = Ease::Default;
    int loops = 1;       // plays; negative: for ever
    std::function<void(float)> apply;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    bool ended = false;

    bool targetAlive() const { return !hasTarget || target.get() != nullptr; }
};

class TweenSystem final : public System {
public:
    // Starts a tween. `distance` is the distance from the start value to the end value, used
    // when the options give a speed instead of a duration.
    Tween start(Object* target, float distance, std::function<void(float)> apply, const Options& options);

    void onFrame(float deltaTime) override;

    // Ends every running tween with this id (an empty id matches nothing).
    void kill(std::string_view id, bool complete);
    // Ends every running tween whose target is `target`.
    void killTweensOf(const Object& target, bool complete);
    // Ends one tween; with `complete` it jumps to its end value and runs its completion first.
    void end(TweenRecord& tween, bool complete);

    // The running tween with this serial, or null once it has ended.
    TweenRecord* find(std::uint64_t serial);
    std::size_t runningCount() const;

private:
    void advance(TweenRecord& tween, float deltaTime);
    void finish(TweenRecord& tween);

    // In creation order, so serials are ascending and a later tween of the same value wins.
    std::vector<std::unique_ptr<TweenRecord>> tweens_;
};

// Ends every running tween with this text id, whatever its target.
void kill(std::string_view id, bool complete = false);
// Ends every running tween on `target` (for transform tweens: the transform).
void killTweensOf(const Object& target, bool complete = false);

} // namespace engine::tween
