#include "engine/storage/data_directory.h"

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
    // No home at all (a bare service account): keep the data beside the working directory.
    return std::filesystem::path(names::kGameFolder);
}

void setDataDirectory(std::filesystem::path path) {
    std::lock_guard lock(overrideMutex);
    overridden = std::move(path);
}

} // namespace engine::storage
