#pragma once
// The SDK's properties files: one "key = value" per line. Lines are split at line feeds and
// trimmed; a blank line is skipped; a line without '=' is a key with the shared default text as
// its value; a line with two or more '=' is dropped; a later key replaces an earlier one. There
// are no comments and no escapes.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

// Keys in their own (sorted) order.
using PropertiesTable = std::map<std::string, std::string>;

class NMXProperties {
public:
    // The file's table; nullopt when the file cannot be read.
    static std::optional<PropertiesTable> Load(const std::filesystem::path& file);
    // The table of a properties text (UTF-8; a leading byte-order mark is not part of the text).
    static PropertiesTable Parse(std::string_view text);
};

} // namespace sdk
