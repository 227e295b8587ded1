#pragma once
// What every fuzz target shares: a quiet log and a data directory of its own.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace hf::fuzz {

// Silences the log (every rejected input logs a line) and points the data directory at a
// fresh temporary folder; call once.
void prepare();

// Writes `bytes` to `file`, replacing it.
void writeFile(const std::filesystem::path& file, const std::uint8_t* bytes, std::size_t size);

// The temporary data directory chosen by prepare().
const std::filesystem::path& dataDirectory();

} // namespace hf::fuzz
