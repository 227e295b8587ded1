#pragma once
// Every name and log line of the storage module, in one place.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::storage {

namespace names {
// Where the data directory comes from.
inline constexpr const char* kDataDirVariable = "HANGFREE_DATA_DIR";
inline constexpr const char* kXdgDataVariable = "XDG_DATA_HOME";
inline constexpr const char* kHomeVariable = "HOME";
inline constexpr const char* kHomeDataFolder = ".local/share";
inline constexpr const char* kGameFolder = "hangfree";
// Files in it. Save files end in ".json", so the preferences live in a folder of their own
// and no save key can name them.
inline constexpr std::string_view kSaveExtension = ".json";
inline constexpr const char* kPrefsFolder = "prefs";
inline constexpr const char* kPrefsFile = "preferences.json";
// Beside a file: its temporary while it is written, and an unreadable one set aside.
inline constexpr std::string_view kTempSuffix = ".tmp";
inline constexpr std::string_view kCorruptSuffix = ".corrupt-";
} // namespace names

namespace messages {

// A key as a quoted JSON text, so control characters or broken UTF-8 show up escaped.
inline std::string quoted(std::string_view key) {
    return nlohmann::json(std::string(key)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

inline std::string badKey(std::string_view key) {
    return "storage: invalid save key " + quoted(key) +
           " (use letters, digits, '_', '-', '.', not starting with '.')";
}

inline std::string corruptMovedAside(const std::filesystem::path& file, std::string_view what,
                                     const std::filesystem::path& movedTo) {
    return "storage: " + file.string() + " is unreadable (" + std::string(what) + "); moved aside to " +
           movedTo.string() + ", a fresh record starts";
}

inline std::string corruptNotMoved(const std::filesystem::path& file, std::string_view what,
                                   std::string_view moveError) {
    return "storage: " + file.string() + " is unreadable (" + std::string(what) +
           ") and could not be moved aside (" + std::string(moveError) + ")";
}

inline std::string readFailed(const std::filesystem::path& file, std::string_view what) {
    return "storage: cannot read " + file.string() + ": " + std::string(what);
}

inline std::string writeFailed(const std::filesystem::path& file, std::string_view what) {
    return "storage: cannot write " + file.string() + ": " + std::string(what);
}

inline std::string encodeFailed(std::string_view key, std::string_view what) {
    return "storage: cannot encode the value for " + quoted(key) + ": " + std::string(what);
}

inline constexpr std::string_view kNotAnObject = "not a JSON object";
// What an encoder threw when it was not an exception with a text.
inline constexpr std::string_view kUnknownException = "an exception of unknown type";

inline std::string staleTemporariesRemoved(const std::filesystem::path& where, int count) {
    return "storage: removed " + std::to_string(count) + " temporary file(s) left by an interrupted save in " +
           where.string();
}

inline std::string dataDirectoryFallback(const std::filesystem::path& dir) {
    return std::string("storage: none of ") + names::kDataDirVariable + ", " + names::kXdgDataVariable + " and " +
           names::kHomeVariable + " is set; saves and preferences go to " + dir.string();
}

} // namespace messages
} // namespace engine::storage
