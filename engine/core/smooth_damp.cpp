#include "engine/core/smooth_damp.h"

#include <algorithm>

namespace engine::math {

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    if (deltaTime <= 0.f) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    // Exact solution of the critically damped spring, with exp(-x) by its Padé-like approximation.
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    const float change = std::clamp(current - target, -maxChange, maxChange);
    const float goal = current - change; // the target, possibly pulled closer by the speed limit
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = goal + (change + temp) * decay;
    // Never pass the original target.
    if ((target - current > 0.f) == (result > target)) {
        result = target;
        velocity = (result - target) / deltaTime;
    }
    return result;
}

} // namespace engine::math
