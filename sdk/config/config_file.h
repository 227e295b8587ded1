#pragma once
// Reads a configuration file whole, within a size bound.
#include <filesystem>
#include <optional>
#include <string>

namespace sdk {

// The file's bytes; nullopt when it is missing, not a regular file, unreadable or larger than
// the bound (the last two with an error line naming the file).
std::optional<std::string> ReadConfigFile(const std::filesystem::path& file);

} // namespace sdk
