/*
 * Turns a content folder into a zip built wholly in memory, then enciphers that and puts it on
 * disk. The sorted file list fixes the entry order, each file's bytes are loaded and handed to
 * libzip, and closing the archive writes the zip into a buffer that is read back. Unique pointers
 * hold the libzip handles, so an exception halfway through still releases them.
 */
#include "archive_packer.h"

#include "engine/assets/xor_cipher.h"
#include "pack_texts.h"

#include <zip.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>

namespace hf::pack {
namespace {

// 1980-01-01 00:00:00, the earliest zip time, as MS-DOS date and time (local-time free, so
// the archive does not depend on the packing machine's time zone).
constexpr zip_uint16_t kFixedDosDate = (0 << 9) | (1 << 5) | 1;
constexpr zip_uint16_t kFixedDosTime = 0;
// A plain file readable by everyone (Unix mode 0644), whatever the source file's mode.
constexpr zip_uint32_t kFileAttributes = 0100644u << 16;

std::vector<std::uint8_t> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw PackError(messages::cannotRead(file));
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The iterators stop at a read error just as they do at the end of the file, so only the
    // stream's state tells a cut-off file from a whole one.
    if (in.bad()) throw PackError(messages::cannotRead(file));
    return bytes;
}

// Discards rather than closes, so an archive abandoned by an exception is dropped without being
// written.
struct ZipDeleter {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct SourceDeleter {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};

// The text belongs to the error or archive, so it is copied into the exception before unwinding
// releases its owner.
[[noreturn]] void fail(zip_error_t* error) { throw PackError(messages::zipFailed(zip_error_strerror(error))); }
[[noreturn]] void fail(zip_t* archive) { throw PackError(messages::zipFailed(zip_strerror(archive))); }

// Reads the whole of an in-memory source after the archive has been written into it.
std::vector<std::uint8_t> contentsOf(zip_source_t* source) {
    if (zip_source_open(source) != 0) fail(zip_source_error(source));
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[64 * 1024];
    for (;;) {
        zip_int64_t n = zip_source_read(source, buffer, sizeof buffer);
        if (n < 0) {
            zip_source_close(source);
            fail(zip_source_error(source));
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    zip_source_close(source);
    return bytes;
}

} // namespace

std::vector<std::string> listFiles(const std::filesystem::path& dir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) throw PackError(messages::notADirectory(dir));
    std::vector<std::string> paths;
    // A failed step also ends the loop, so the error code is checked afterwards to keep a partial
    // list from passing as complete.
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec); !ec && it != std::filesystem::end(it);
         it.increment(ec)) {
        // With `dir` as content, the file content/ui/a.png is listed as ui/a.png, which is also
        // its name in the zip.
        if (it->is_regular_file()) paths.push_back(it->path().lexically_relative(dir).generic_string());
    }
    if (ec) throw PackError(messages::cannotList(dir, ec.message()));
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::vector<std::uint8_t> packDirectory(const std::filesystem::path& dir) {
    const std::vector<std::string> paths = listFiles(dir);
    if (paths.empty()) throw PackError(messages::noFiles(dir));

    zip_error_t error;
    zip_error_init(&error);
    std::unique_ptr<zip_source_t, SourceDeleter> target(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!target) fail(&error);
    // The archive takes over one reference to the buffer, hence the extra one taken below. It is
    // declared after `target`, so it is also destroyed first.
    std::unique_ptr<zip_t, ZipDeleter> archive(zip_open_from_source(target.get(), ZIP_TRUNCATE, &error));
    if (!archive) fail(&error);
    zip_source_keep(target.get()); // still ours after the archive closes, to read back

    // libzip reads the contents when the archive is closed, so they live until then.
    std::vector<std::vector<std::uint8_t>> contents;
    contents.reserve(paths.size());
    for (const std::string& path : paths) {
        contents.push_back(readFile(dir / path));
        const auto& bytes = contents.back();
        // The final 0 tells libzip not to free the bytes, which stay owned by `contents`.
        zip_source_t* source = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
        if (!source) fail(archive.get());
        const zip_int64_t index = zip_file_add(archive.get(), path.c_str(), source, ZIP_FL_ENC_UTF_8);
        // Adding takes over the source only when it succeeds, so after a failure it must be freed
        // here.
        if (index < 0) {
            zip_source_free(source);
            fail(archive.get());
        }
        const auto entry = static_cast<zip_uint64_t>(index);
        if (zip_file_set_dostime(archive.get(), entry, kFixedDosTime, kFixedDosDate, 0) != 0 ||
            zip_file_set_external_attributes(archive.get(), entry, 0, ZIP_OPSYS_UNIX, kFileAttributes) != 0)
            fail(archive.get());
    }
    // A failed close leaves the archive open and still owned by the pointer, which then discards
    // it. Only a successful close may be followed by the release.
    if (zip_close(archive.get()) != 0) fail(archive.get());
    archive.release(); // closed and freed by zip_close
    return contentsOf(target.get());
}

void writeArchive(const std::filesystem::path& dir, const std::filesystem::path& out,
                  const std::array<std::uint8_t, 4>& key) {
    std::vector<std::uint8_t> bytes = packDirectory(dir);
    engine::assets::xorCipher(bytes, key);

    std::error_code ec;
    // A bare file name has an empty parent path, and there is no folder to create for it.
    if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path(), ec);
    if (ec) throw PackError(messages::cannotWrite(out, ec.message()));
    // Write beside the target and rename, so an interrupted build never leaves half an archive.
    std::filesystem::path temp = out;
    temp += names::kPartialSuffix;
    {
        // The inner block closes the stream before the rename, so the file is complete and no
        // longer held open when it moves.
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Stream errors stick, so this one check covers a failed open, a failed write and a failed
        // flush.
        if (!file.flush()) {
            std::filesystem::remove(temp, ec);
            throw PackError(messages::cannotWrite(out, messages::kWriteFailed));
        }
    }
    std::filesystem::rename(temp, out, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        throw PackError(messages::cannotWrite(out, ec.message()));
    }
}

} // namespace hf::pack
