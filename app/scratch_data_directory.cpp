#include "app/scratch_data_directory.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/data_directory.h"

namespace app {
namespace {

// Made before the exit handler is registered, so it outlives the handler's run.
std::filesystem::path& scratchPath() {
    static std::filesystem::path path;
    return path;
}

void removeScratch() {
    std::error_code ec;
    std::filesystem::remove_all(scratchPath(), ec);
}

} // namespace

bool UseScratchDataDirectory(std::string& error) {
    std::error_code ec;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    if (ec) {
        error = "no temporary folder for the run's record: " + ec.message();
        return false;
    }
    std::string pattern = (temp / "hangfree-run-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        error = "cannot make a folder for the run's record in " + temp.string() + ": " + std::strerror(errno);
        return false;
    }
    scratchPath() = pattern;
    // Handlers registered before a static object is made run after it is destroyed: this one
    // runs once everything the game makes from here on has saved.
    std::atexit(removeScratch);
    engine::storage::setDataDirectory(pattern);
    engine::log::info("hangfree: this run's record is kept in " + pattern + " (removed at exit)");
    return true;
}

} // namespace app
