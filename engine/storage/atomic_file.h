#pragma once
// File primitives that keep a stored record whole: a write replaces the old file in one
// step or not at all, and an unreadable file is set aside instead of being overwritten.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::storage {

// Writes `contents` to a temporary file beside `file`, flushes it to disk, renames it over
// `file` and flushes the directory. Creates the directory when needed. On failure the old file
// is untouched and `error` says why.
bool writeFileAtomically(const std::filesystem::path& file, std::string_view contents, std::string& error);

// The whole file, or nullopt with `error` set (a missing file gives nullopt and an empty error).
std::optional<std::string> readWholeFile(const std::filesystem::path& file, std::string& error);

// Renames `file` to `<file>.corrupt-<n>` with the first n that is free. Returns the new path,
// or nullopt with `error` set.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, std::string& error);

// Removes the temporary files that writes into `dir` leave behind when the process is killed
// between writing and renaming; returns how many were removed. Only for a start, when no write
// of this process is under way.
int removeStaleTemporaries(const std::filesystem::path& dir);

} // namespace engine::storage
