/*
 * Forwards to the clock held by the world, so these functions keep no time of their own; the fixed
 * step alone is a compile-time constant.
 */
#include "engine/core/time.h"

#include "engine/core/world.h"

namespace engine::Time {

float deltaTime() { return world().clock().deltaTime; }
float unscaledDeltaTime() { return world().clock().unscaledDeltaTime; }
double time() { return world().clock().time; }
float timeScale() { return world().clock().timeScale; }
// A negative scale is stored as 0, so after passing -0.5 timeScale returns 0.
void setTimeScale(float scale) { world().clock().timeScale = scale < 0 ? 0 : scale; }
float fixedDeltaTime() { return kFixedDeltaTime; }
double fixedTime() { return world().clock().fixedTime; }
double realtimeSinceStartup() { return world().clock().realtime; }
std::int64_t frameCount() { return world().clock().frameCount; }
int targetFrameRate() { return world().clock().targetFrameRate; }
void setTargetFrameRate(int fps) { world().clock().targetFrameRate = fps; }

} // namespace engine::Time
