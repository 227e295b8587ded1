#pragma once
// Counters kept between runs come back from files a person can edit: adding to one that is
// already at the end of its range stays there instead of overflowing.
#include <limits>

namespace engine {

constexpr int saturatingAdd(int value, int amount) {
    int sum = 0;
    if (!__builtin_add_overflow(value, amount, &sum)) return sum;
    return amount > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

constexpr int saturatingMultiply(int value, int factor) {
    int product = 0;
    if (!__builtin_mul_overflow(value, factor, &product)) return product;
    return (value < 0) == (factor < 0) ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

} // namespace engine
