#pragma once
// What the level's knife (Cut) and the game screen's knife target share: where a pointer aims
// the knife, and its trail over a stroke (hidden while the knife jumps to a new press, so no
// streak is drawn from the old place).
#include <glm/glm.hpp>
#include <optional>

#include "engine/anim/trail_renderer.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/services/extend_fun.h"

namespace game::knife {

// Where the knife waits before the first aim.
inline constexpr glm::vec3 kRestPoint{16.f, 10.f, 0.f};
inline constexpr float kRayLength = 100.f;
// The trail's length in seconds during a stroke and between strokes, and how long it stays
// hidden after a press.
inline constexpr float kTrailSeconds = 0.2f;
inline constexpr float kTrailOffSeconds = 0.001f;
inline constexpr float kTrailReturnSeconds = 0.1f;

// Where the main camera's ray through `screenPoint` meets a knife surface, if it does.
std::optional<glm::vec3> AimAt(glm::vec3 screenPoint);

void SetTrailTime(const engine::Ref<engine::TrailRenderer>& trail, float seconds);
void SetTrailShown(const engine::Ref<engine::TrailRenderer>& trail, bool on);

// A press: the trail gets its stroke length and is hidden, and shown again kTrailReturnSeconds
// later (the trail is read from `owner` then; nothing happens once `owner` is gone).
template <class Owner>
void StartStroke(Owner& owner, engine::Ref<engine::TrailRenderer> Owner::*trail) {
    SetTrailTime(owner.*trail, kTrailSeconds);
    SetTrailShown(owner.*trail, false);
    ExtendFun::DelayDoSecond(owner, kTrailReturnSeconds, [self = engine::Ref<Owner>(&owner), trail] {
        if (Owner* alive = self.get()) SetTrailShown(alive->*trail, true);
    });
}

// A release: the trail shrinks to nothing and is hidden.
void EndStroke(const engine::Ref<engine::TrailRenderer>& trail);

} // namespace game::knife
