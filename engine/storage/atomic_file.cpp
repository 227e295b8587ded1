/*
 * Replaces, reads and sets aside whole files through POSIX calls, reporting failures as text. A
 * write goes to a temporary file, is synced and closed, and only then renamed over the target,
 * after which the directory is synced too. The temporary's name depends only on the target's, so
 * two writes of one file must not overlap. A killed write can leave its temporary behind, which
 * removeStaleTemporaries deletes.
 */
#include "engine/storage/atomic_file.h"

#include "engine/storage/storage_texts.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <system_error>

namespace engine::storage {
namespace {

// Reads errno, so it must run before another system call can change it.
std::string lastError(std::string_view what) { return std::string(what) + ": " + std::strerror(errno); }

// Closes a descriptor on every path out of a function.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor a second time.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // Closes now and reports whether the close succeeded (a late write error shows up here).
    bool close() {
        // Forgotten before the close, even if that fails, so the destructor cannot close a number
        // that another thread may have been given since.
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// One write may take only part of the data: if 4 of 10 bytes go out, the next round sends the
// other 6. Empty data succeeds without a write.
bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            // A signal arrived before anything was written; the same bytes are tried again.
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool syncDirectory(const std::filesystem::path& dir) {
    FileDescriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.get() >= 0 && ::fsync(fd.get()) == 0;
}

bool writeTemporary(const std::filesystem::path& temp, std::string_view contents, std::string& error) {
    // O_TRUNC empties a temporary left by a killed write, so none of its old bytes survive behind
    // shorter contents.
    FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.get() < 0) {
        error = lastError("open " + temp.string());
        return false;
    }
    if (!writeAll(fd.get(), contents)) {
        error = lastError("write " + temp.string());
        return false;
    }
    // Must come before the rename: otherwise a power cut could leave the final name on data that
    // never reached the disk.
    if (::fsync(fd.get()) != 0) {
        error = lastError("fsync " + temp.string());
        return false;
    }
    if (!fd.close()) {
        error = lastError("close " + temp.string());
        return false;
    }
    return true;
}

} // namespace

// A directory that cannot be opened yields no entries and so 0.
int removeStaleTemporaries(const std::filesystem::path& dir) {
    int removed = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        // The length test comes first because the subtraction would wrap around for a name shorter
        // than the suffix.
        const bool temporary = name.size() > names::kTempSuffix.size() &&
                               name.compare(name.size() - names::kTempSuffix.size(), std::string::npos,
                                            names::kTempSuffix) == 0;
        std::error_code removeError;
        if (temporary && entry.is_regular_file(removeError) && std::filesystem::remove(entry.path(), removeError))
            ++removed;
    }
    return removed;
}

bool writeFileAtomically(const std::filesystem::path& file, std::string_view contents, std::string& error) {
    // A bare name such as "a.json" has an empty parent path, which can be neither created nor
    // opened, so "." stands in for it.
    const std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        error = "create " + dir.string() + ": " + ec.message();
        return false;
    }
    std::filesystem::path temp = file;
    temp += names::kTempSuffix;
    if (!writeTemporary(temp, contents, error)) {
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        // The text is built before the unlink, which could overwrite errno.
        error = lastError("rename " + temp.string());
        ::unlink(temp.c_str());
        return false;
    }
    // The rename is durable only once the directory entry itself is on disk.
    if (!syncDirectory(dir)) {
        error = lastError("fsync " + dir.string());
        return false;
    }
    return true;
}

std::optional<std::string> readWholeFile(const std::filesystem::path& file, std::string& error) {
    // Callers tell a missing file from a failed read by the empty error, so text from an earlier
    // call must not linger.
    error.clear();
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno != ENOENT) error = lastError("open");
        return std::nullopt;
    }
    std::string contents;
    char buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = lastError("read");
            return std::nullopt;
        }
        // Zero means the end of the file; an empty file thus gives an empty string, not nullopt.
        if (n == 0) break;
        contents.append(buffer, static_cast<std::size_t>(n));
    }
    return contents;
}

std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, std::string& error) {
    // With numbers 1 and 2 taken, the file becomes number 3. The check matters because rename
    // would silently replace an earlier copy.
    for (int n = 1;; ++n) {
        std::filesystem::path target = file;
        target += std::string(names::kCorruptSuffix) + std::to_string(n);
        std::error_code ec;
        if (std::filesystem::exists(target, ec) || ec) {
            if (ec) {
                error = ec.message();
                return std::nullopt;
            }
            continue;
        }
        if (::rename(file.c_str(), target.c_str()) != 0) {
            error = lastError("rename");
            return std::nullopt;
        }
        // The result is ignored: the file already has its new name, and a failed sync does not
        // undo that.
        syncDirectory(file.has_parent_path() ? file.parent_path() : std::filesystem::path("."));
        return target;
    }
}

} // namespace engine::storage
