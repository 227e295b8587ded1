#pragma once
// Every name and log line of the assets module, in one place.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::assets {

namespace names {
// The file extension each kind of asset is stored under (text takes any file).
inline constexpr std::string_view kTemplateExtension = ".json";
inline constexpr std::string_view kAudioExtension = ".wav";
inline constexpr std::string_view kSpriteExtension = ".png";
inline constexpr std::string_view kMeshExtension = ".obj";
// Where the resources folder comes from.
inline constexpr const char* kResourcesVariable = "HANGFREE_RESOURCES";
inline constexpr const char* kResourcesFolder = "resources";
inline constexpr const char* kRunningExecutable = "/proc/self/exe";
} // namespace names

namespace messages {

// A path as a quoted JSON text, so control characters or broken UTF-8 show up escaped.
inline std::string quoted(std::string_view text) {
    return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Archive opening (ArchiveError texts).
inline std::string archiveEmpty(std::string_view source) {
    return std::string(source) + ": the asset archive is empty";
}
inline std::string archiveNotZip(std::string_view source) {
    return std::string(source) + ": not a zip archive (wrong key or corrupt archive)";
}
inline std::string archiveTruncated(std::string_view source) {
    return std::string(source) +
           ": the asset archive is truncated or damaged (it starts as a zip but does not end as one)";
}
inline constexpr std::string_view kEntryDataMismatch = "its data does not match its size and checksum";
inline std::string archiveEntryDamaged(std::string_view source, std::string_view entry, std::string_view what) {
    return archiveTruncated(source) + ": entry " + quoted(entry) + " does not read back intact (" + std::string(what) + ")";
}
inline std::string archiveInconsistent(std::string_view source) {
    return std::string(source) + ": the asset archive is inconsistent (corrupt archive)";
}
inline std::string archiveUnreadable(std::string_view source, std::string_view what) {
    return std::string(source) + ": cannot open the asset archive: " + std::string(what);
}

// Asset loading.
inline std::string assetMissing(std::string_view source, std::string_view path) {
    return "assets: " + std::string(source) + " has no asset " + quoted(path);
}
inline std::string assetWrongType(std::string_view path, std::string_view expectedExtension) {
    return "assets: " + std::string(path) + " is not a " + std::string(expectedExtension) + " file";
}
inline std::string assetUndecodable(std::string_view path, std::string_view what) {
    return "assets: cannot decode " + std::string(path) + ": " + std::string(what);
}
inline std::string assetUnreadable(std::string_view path, std::string_view what) {
    return "assets: cannot read " + std::string(path) + " from the archive: " + std::string(what);
}

// Resources folder.
inline std::string resourcePathRejected(std::string_view relPath) {
    return "resources: rejected path " + quoted(relPath) + " (must stay inside the resources folder)";
}
inline std::string resourceMissing(const std::filesystem::path& file) {
    return "resources: " + file.string() + " not found";
}
inline std::string resourceUnreadable(const std::filesystem::path& file, std::string_view what) {
    return "resources: cannot read " + file.string() + ": " + std::string(what);
}
inline std::string resourceBadJson(const std::filesystem::path& file, std::string_view what) {
    return "resources: " + file.string() + " is not valid JSON: " + std::string(what);
}

// Pictures: one decoded after its header was read (the file names it), and its refusals.
inline std::string pictureUndecodable(std::string_view name, std::string_view why) {
    return "cannot decode picture " + quoted(name) + ": " + std::string(why) + " (drawn transparent)";
}
inline constexpr std::string_view kPictureSizeChanged = "its pixels do not have the size its header gives";
inline constexpr const char* kPictureTooLarge = "picture too large";
inline constexpr const char* kFileTooLarge = "file too large";

} // namespace messages
} // namespace engine::assets
