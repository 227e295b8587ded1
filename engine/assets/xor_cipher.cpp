/*
 * XORs a buffer in place with a repeating four-byte key; byte 5 meets key[1].
 */
#include "engine/assets/xor_cipher.h"

namespace engine::assets {

void xorCipher(std::span<std::uint8_t> bytes, const std::array<std::uint8_t, 4>& key) {
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i % key.size()];
}

} // namespace engine::assets
