#pragma once
// The key that enciphers the shipped asset archive. Its value is the build setting
// HF_ARCHIVE_KEY; targets that need it link hf_archive_key, which defines the bytes.
#include <array>
#include <cstdint>

#ifndef HF_ARCHIVE_KEY_BYTES
#error "HF_ARCHIVE_KEY_BYTES is not defined: link the target hf_archive_key"
#endif

namespace engine::assets {

constexpr std::array<std::uint8_t, 4> kArchiveKey{HF_ARCHIVE_KEY_BYTES};

} // namespace engine::assets
