#pragma once
// The engine's random source, seedable so that a headless run is repeatable.
#include <cstdint>

namespace engine::Random {

void seed(std::uint32_t seed);
// Integer in [min, maxExclusive); min when the range is empty.
int range(int min, int maxExclusive);
// Float in [min, max].
float range(float min, float max);
// Float in [0, 1].
float value();

} // namespace engine::Random
