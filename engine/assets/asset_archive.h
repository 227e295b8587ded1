#pragma once
// The game's asset archive: a zip held in memory, from which assets load by path.
// Main thread only (one archive handle reads one entry at a time).
#include "engine/assets/asset.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace engine::assets {

// The archive could not be opened; the message names the source and what is wrong.
class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AssetArchive {
public:
    // Takes the deciphered bytes; `sourceName` names them in messages. Reads every entry once
    // to check its checksum, so damage anywhere is found now, not when the entry is first
    // loaded. Throws ArchiveError.
    static std::unique_ptr<AssetArchive> openFromMemory(std::vector<std::uint8_t> bytes, std::string sourceName);
    ~AssetArchive();
    AssetArchive(const AssetArchive&) = delete;
    AssetArchive& operator=(const AssetArchive&) = delete;

    const std::string& sourceName() const { return sourceName_; }

    // Paths of the files in the archive ('/' separators), sorted; folders are not listed.
    std::vector<std::string> paths() const;
    bool contains(std::string_view path) const;

    // The file at `path` decoded as `kind`, or null, with one error line, when there is no such
    // file, its extension is not the kind's (.json, .wav, .png, .obj; text takes any) or its
    // contents do not decode. Each call decodes anew: caching is the caller's.
    std::shared_ptr<Asset> load(std::string_view path, AssetKind kind);

    template <class T>
    std::shared_ptr<T> load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(load(path, T::kKind));
    }

    // load in two steps, for decoding away from the main thread: the file's bytes, or nullopt
    // with the same error line as load (no such file, wrong extension, unreadable entry)...
    std::optional<std::vector<std::uint8_t>> read(std::string_view path, AssetKind kind);
    // ...and the bytes decoded as `kind`, or null with load's error line. Touches no archive,
    // so any thread may call it.
    static std::shared_ptr<Asset> decodeRead(std::string_view path, AssetKind kind, std::vector<std::uint8_t> bytes);

private:
    AssetArchive(std::vector<std::uint8_t> bytes, std::string sourceName);
    // Index of a file entry, or -1.
    std::int64_t indexOf(std::string_view path) const;
    bool readEntry(std::int64_t index, std::vector<std::uint8_t>& out, std::string& error);
    // Throws ArchiveError naming the first entry that does not read back whole and intact.
    void checkEveryEntry();

    std::vector<std::uint8_t> bytes_; // the zip reads from here for as long as it is open
    std::string sourceName_;
    struct zip* zip_ = nullptr;
};

} // namespace engine::assets
