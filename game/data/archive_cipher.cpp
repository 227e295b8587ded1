/*
 * Applies the engine's shared XOR routine with the game's key.
 */
#include "game/data/archive_cipher.h"

#include "engine/assets/xor_cipher.h"

namespace game {

void Encypt::DealData(std::span<std::uint8_t> fileData) { engine::assets::xorCipher(fileData, xorKey); }

} // namespace game
