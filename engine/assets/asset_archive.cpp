/*
 * Opens a zip from a memory buffer, verifies it and turns its entries into typed assets. Opening
 * reads each file entry once through the same routine that later serves loads, so a failed
 * checksum stops the archive from being handed out. A load then goes from path to index, index to
 * bytes and bytes to asset; only the last step works without the zip handle. Failures while
 * opening are thrown, while failures of a load are logged and come back as empty results.
 */
#include "engine/assets/asset_archive.h"

#include "engine/assets/asset_texts.h"
#include "engine/assets/audio_clip.h"
#include "engine/assets/mesh_asset.h"
#include "engine/assets/sprite.h"
#include "engine/assets/template_asset.h"
#include "engine/assets/text_asset.h"
#include "engine/core/log.h"

#include <zip.h>

#include <algorithm>
#include <cctype>
#include <iterator>

namespace engine::assets {
namespace {

std::string_view extensionOf(AssetKind kind) {
    switch (kind) {
    case AssetKind::Template: return names::kTemplateExtension;
    case AssetKind::Audio: return names::kAudioExtension;
    case AssetKind::Sprite: return names::kSpriteExtension;
    case AssetKind::Mesh: return names::kMeshExtension;
    case AssetKind::Text: return "";
    }
    return "";
}

// The length test comes first, since the subtraction below would otherwise step before the start
// of the text. "A.JSON" ends with ".json" here; the casts are needed because tolower is undefined
// for most negative char values.
bool endsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) ==
                                                  std::tolower(static_cast<unsigned char>(b)); });
}

bool isFolder(std::string_view name) { return !name.empty() && name.back() == '/'; }

// Deciphered with the right key, an archive starts with a local file header.
bool startsLikeZip(const std::vector<std::uint8_t>& bytes) {
    static constexpr std::uint8_t kLocalHeader[] = {'P', 'K', 3, 4};
    return bytes.size() >= sizeof kLocalHeader && std::equal(std::begin(kLocalHeader), std::end(kLocalHeader), bytes.begin());
}

// Only the two codes for a bad zip structure are refined by looking at the bytes: a buffer that
// opens with a local file header is reported as truncated or damaged, not as a possible wrong key.
std::string openErrorMessage(const std::string& source, const std::vector<std::uint8_t>& bytes, zip_error_t& error) {
    const int code = zip_error_code_zip(&error);
    if (code != ZIP_ER_NOZIP && code != ZIP_ER_INCONS)
        return messages::archiveUnreadable(source, zip_error_strerror(&error));
    if (startsLikeZip(bytes)) return messages::archiveTruncated(source);
    return code == ZIP_ER_NOZIP ? messages::archiveNotZip(source) : messages::archiveInconsistent(source);
}

std::shared_ptr<Asset> decode(std::string name, AssetKind kind, std::vector<std::uint8_t> bytes, std::string& error) {
    switch (kind) {
    case AssetKind::Text: return std::make_shared<TextAsset>(std::move(name), std::string(bytes.begin(), bytes.end()));
    case AssetKind::Template: return TemplateAsset::decode(std::move(name), bytes, error);
    case AssetKind::Audio: return AudioClip::decode(std::move(name), std::move(bytes), error);
    case AssetKind::Sprite: return Sprite::decode(std::move(name), bytes, error);
    case AssetKind::Mesh: return MeshAsset::decode(std::move(name), bytes, error);
    }
    // Reached only by a value outside the enum, such as one made by a cast.
    error = "unknown asset kind";
    return nullptr;
}

} // namespace

AssetArchive::AssetArchive(std::vector<std::uint8_t> bytes, std::string sourceName)
    : bytes_(std::move(bytes)), sourceName_(std::move(sourceName)) {}

// The body runs before the members are destroyed, so the zip is closed while its bytes still
// exist; zip_ is null when opening failed.
AssetArchive::~AssetArchive() {
    if (zip_) zip_discard(zip_);
}

std::unique_ptr<AssetArchive> AssetArchive::openFromMemory(std::vector<std::uint8_t> bytes, std::string sourceName) {
    if (bytes.empty()) throw ArchiveError(messages::archiveEmpty(sourceName));
    // The bytes move into their final owner before the zip source takes a pointer to them; held by
    // unique_ptr, the archive is also released by each throw below.
    std::unique_ptr<AssetArchive> archive(new AssetArchive(std::move(bytes), std::move(sourceName)));

    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer, which stays with the archive.
    zip_source_t* source = zip_source_buffer_create(archive->bytes_.data(), archive->bytes_.size(), 0, &error);
    if (!source) {
        // Copied into a string before zip_error_fini, which may free the text.
        std::string message = messages::archiveUnreadable(archive->sourceName_, zip_error_strerror(&error));
        zip_error_fini(&error);
        throw ArchiveError(message);
    }
    archive->zip_ = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive->zip_) {
        // On success the zip takes over the source, but after a failed open it still belongs to
        // the caller.
        zip_source_free(source);
        std::string message = openErrorMessage(archive->sourceName_, archive->bytes_, error);
        zip_error_fini(&error);
        throw ArchiveError(message);
    }
    zip_error_fini(&error);
    archive->checkEveryEntry();
    return archive;
}

void AssetArchive::checkEveryEntry() {
    const zip_int64_t count = zip_get_num_entries(zip_, 0);
    std::vector<std::uint8_t> contents;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(zip_, static_cast<zip_uint64_t>(i), 0);
        if (!name || isFolder(name)) continue;
        std::string error;
        if (!readEntry(i, contents, error)) throw ArchiveError(messages::archiveEntryDamaged(sourceName_, name, error));
    }
}

std::vector<std::string> AssetArchive::paths() const {
    std::vector<std::string> result;
    const zip_int64_t count = zip_get_num_entries(zip_, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(zip_, static_cast<zip_uint64_t>(i), 0);
        if (name && !isFolder(name)) result.emplace_back(name);
    }
    std::sort(result.begin(), result.end());
    return result;
}

std::int64_t AssetArchive::indexOf(std::string_view path) const {
    // An embedded NUL would cut the path short at c_str(), so "a.json" followed by NUL and more
    // text would find "a.json".
    if (path.empty() || isFolder(path) || path.find('\0') != std::string_view::npos) return -1;
    return zip_name_locate(zip_, std::string(path).c_str(), 0);
}

bool AssetArchive::contains(std::string_view path) const { return indexOf(path) >= 0; }

bool AssetArchive::readEntry(std::int64_t index, std::vector<std::uint8_t>& out, std::string& error) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(zip_, static_cast<zip_uint64_t>(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
        error = zip_strerror(zip_);
        return false;
    }
    zip_file_t* file = zip_fopen_index(zip_, static_cast<zip_uint64_t>(index), 0);
    if (!file) {
        error = zip_strerror(zip_);
        return false;
    }
    out.resize(stat.size);
    zip_uint64_t got = 0;
    // zip_fread may return less than asked for, so the loop goes on until the stated size, an
    // error or an early end; an empty entry skips it and goes straight to the probe.
    while (got < stat.size) {
        zip_int64_t n = zip_fread(file, out.data() + got, stat.size - got);
        if (n <= 0) break;
        got += static_cast<zip_uint64_t>(n);
    }
    // Reading to the end checks the entry's CRC; a short or failed read is a damaged entry.
    std::uint8_t probe;
    const bool ok = got == stat.size && zip_fread(file, &probe, 1) == 0;
    if (!ok) {
        // Must be read before the file is closed, as the error belongs to it. A short read can end
        // without a library error, hence the fallback text.
        zip_error_t* reason = zip_file_get_error(file);
        error = zip_error_code_zip(reason) != ZIP_ER_OK ? zip_error_strerror(reason)
                                                         : std::string(messages::kEntryDataMismatch);
    }
    zip_fclose(file);
    return ok;
}

std::optional<std::vector<std::uint8_t>> AssetArchive::read(std::string_view path, AssetKind kind) {
    const std::int64_t index = indexOf(path);
    if (index < 0) {
        log::error(messages::assetMissing(sourceName_, path));
        return std::nullopt;
    }
    const std::string_view extension = extensionOf(kind);
    if (!endsWithIgnoringCase(path, extension)) {
        log::error(messages::assetWrongType(path, extension));
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!readEntry(index, bytes, error)) {
        log::error(messages::assetUnreadable(path, error));
        return std::nullopt;
    }
    return bytes;
}

std::shared_ptr<Asset> AssetArchive::decodeRead(std::string_view path, AssetKind kind, std::vector<std::uint8_t> bytes) {
    std::string error;
    std::shared_ptr<Asset> asset = decode(std::string(path), kind, std::move(bytes), error);
    if (!asset) log::error(messages::assetUndecodable(path, error));
    return asset;
}

std::shared_ptr<Asset> AssetArchive::load(std::string_view path, AssetKind kind) {
    std::optional<std::vector<std::uint8_t>> bytes = read(path, kind);
    // read has already logged its failure, so null is returned without a second line.
    return bytes ? decodeRead(path, kind, std::move(*bytes)) : nullptr;
}

} // namespace engine::assets
