#pragma once
// Deciphers (and enciphers: it is the same operation) the asset archive's bytes with the
// build's 4-byte archive key.
#include <array>
#include <cstdint>
#include <span>

#include "engine/assets/archive_key.h"

namespace game {

class Encypt {
public:
    static inline const std::array<std::uint8_t, 4> xorKey = engine::assets::kArchiveKey;

    // Byte i becomes itself XOR xorKey[i % 4], in place.
    static void DealData(std::span<std::uint8_t> fileData);
};

} // namespace game
