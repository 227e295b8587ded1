#pragma once
// Critically damped smoothing: moves a value towards a target like a spring that never
// overshoots, reaching it in about `smoothTime` seconds. The caller keeps the rate of change
// between calls.
#include <limits>

namespace engine::math {

// Returns the value after `deltaTime` seconds and updates `velocity`. The change per call is
// limited to maxSpeed × smoothTime; a smoothTime below 0.0001 counts as 0.0001. A deltaTime of 0
// or less leaves the value where it is.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());

} // namespace engine::math
