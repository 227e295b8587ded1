#pragma once
// A collision filter packs two 16-bit sets in one signed 32-bit value: the upper 16 bits are the
// mask (the categories it collides with), the lower 16 bits its own categories. Two filters
// collide when each one's mask contains a category of the other.
#include <cstdint>

namespace engine::rope::filter {

inline constexpr std::uint32_t kEverything = 0xFFFFu;

constexpr std::uint32_t categories(int filter) { return std::uint32_t(filter) & 0xFFFFu; }
constexpr std::uint32_t mask(int filter) { return (std::uint32_t(filter) >> 16) & 0xFFFFu; }

constexpr int make(std::uint32_t categories, std::uint32_t mask) {
    return int(((mask & 0xFFFFu) << 16) | (categories & 0xFFFFu));
}

constexpr bool collide(int a, int b) {
    return (mask(a) & categories(b)) != 0 && (mask(b) & categories(a)) != 0;
}

// Category 0, colliding with everything: the value -0xFFFF.
inline constexpr int kDefault = make(1u, kEverything);
static_assert(kDefault == -0xFFFF);

} // namespace engine::rope::filter
