#include "engine/core/random.h"

#include <random>

namespace engine::Random {
namespace {
std::mt19937& generator() {
    static std::mt19937 g(1);
    return g;
}
} // namespace

void seed(std::uint32_t s) { generator().seed(s); }

int range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(generator());
}

float range(float min, float max) {
    if (max <= min) return min;
    // Closed range: draw over [min, max] by allowing the top value.
    float t = std::uniform_int_distribution<std::uint32_t>(0, 1u << 24)(generator()) / float(1u << 24);
    return min + (max - min) * t;
}

float value() { return range(0.f, 1.f); }

} // namespace engine::Random
