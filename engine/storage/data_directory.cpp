#include "engine/storage/data_directory.h"

#include "engine/core/log.h"
#include "engine/storage/storage_texts.h"

#include <cstdlib>
#include <mutex>

namespace engine::storage {
namespace {

std::mutex overrideMutex;
std::filesystem::path overridden;

const char* nonEmptyVariable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

} // namespace

std::filesystem::path dataDirectory() {
    {
        std::lock_guard lock(overrideMutex);
        if (!overridden.empty()) return overridden;
    }
    if (const char* dir = nonEmptyVariable(names::kDataDirVariable)) return dir;
    if (const char* xdg = nonEmptyVariable(names::kXdgDataVariable))
        return std::filesystem::path(xdg) / names::kGameFolder;
    if (const char* home = nonEmptyVariable(names::kHomeVariable))
        return std::filesystem::path(home) / names::kHomeDataFolder / names::kGameFolder;
    // No home at all (a bare service account): keep the data beside the working directory, and
    // say where that is, once for each folder it turns out to be.
    std::error_code ec;
    const std::filesystem::path fallback = std::filesystem::path(names::kGameFolder);
    const std::filesystem::path absolute = std::filesystem::absolute(fallback, ec);
    static std::filesystem::path reported;
    bool report = false;
    {
        std::lock_guard lock(overrideMutex);
        report = reported != absolute;
        if (report) reported = absolute;
    }
    if (report) log::warning(messages::dataDirectoryFallback(ec ? fallback : absolute));
    return fallback;
}

void setDataDirectory(std::filesystem::path path) {
    std::lock_guard lock(overrideMutex);
    overridden = std::move(path);
}

} // namespace engine::storage
