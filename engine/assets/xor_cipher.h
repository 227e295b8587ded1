#pragma once
#include <array>
#include <cstdint>
#include <span>

namespace engine::assets {

// Byte i becomes itself XOR key[i % 4], in place. The same call enciphers and deciphers.
void xorCipher(std::span<std::uint8_t> bytes, const std::array<std::uint8_t, 4>& key);

} // namespace engine::assets
