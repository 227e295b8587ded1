#pragma once
// Packs a content folder into the game's asset archive.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace hf::pack {

// Paths of the regular files under `dir`, relative to it with '/' separators, sorted.
std::vector<std::string> listFiles(const std::filesystem::path& dir);

// A zip of every file under `dir`, in memory. The same files always give the same bytes:
// entries are sorted and carry a fixed timestamp and no file-system attributes.
// Throws PackError.
std::vector<std::uint8_t> packDirectory(const std::filesystem::path& dir);

// packDirectory, enciphered with `key`, written to `out` (replaced in one step, its folder
// created when needed). Throws PackError.
void writeArchive(const std::filesystem::path& dir, const std::filesystem::path& out,
                  const std::array<std::uint8_t, 4>& key);

} // namespace hf::pack
