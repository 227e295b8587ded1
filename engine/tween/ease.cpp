/*
 * Computes each easing curve as a closed formula of t, without any state. Ease::Default needs no
 * case because it has the same value as OutQuad.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace engine::tween {

namespace {
// Overshoot of the back ease (about 10 % past the end value).
constexpr float kBackOvershoot = 1.70158f;
} // namespace

float evaluate(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2.f - t);
    case Ease::InOutQuad: return t < 0.5f ? 2.f * t * t : 1.f - 2.f * (1.f - t) * (1.f - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
        const float u = 1.f - t;
        return 1.f - u * u * u;
    }
    case Ease::InOutCubic: {
        if (t < 0.5f) return 4.f * t * t * t;
        const float u = 1.f - t;
        return 1.f - 4.f * u * u * u;
    }
    case Ease::InOutSine: return 0.5f * (1.f - std::cos(std::numbers::pi_v<float> * t));
    case Ease::OutBack: {
        const float u = t - 1.f;
        // At t = 0.5, u is -0.5 and the result is 1 + 0.25 * 0.35079, about 1.088, already past
        // the end value.
        return 1.f + u * u * ((kBackOvershoot + 1.f) * u + kBackOvershoot);
    }
    }
    // Reached only by a value outside the enumerators, which is treated as linear.
    return t;
}

} // namespace engine::tween
