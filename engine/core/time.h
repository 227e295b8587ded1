#pragma once
// Game time of the world's frame loop. Everything is driven by World::frame, so a headless run
// with a fixed frame time is repeatable.
#include <cstdint>

namespace engine::Time {

constexpr float kFixedDeltaTime = 0.02f;

float deltaTime();        // game seconds of this frame (scaled)
float unscaledDeltaTime();
double time();            // game seconds since start-up (scaled)
float timeScale();
void setTimeScale(float scale);
float fixedDeltaTime();   // 0.02
double fixedTime();       // game time of the current or last fixed step
double realtimeSinceStartup(); // unscaled seconds since start-up
std::int64_t frameCount(); // number of the current frame, counted from 1
int targetFrameRate();
void setTargetFrameRate(int fps);

} // namespace engine::Time
