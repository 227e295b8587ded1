/*
 * Finds the resources folder and reads whole files below it, as bytes or as parsed JSON. loadJson
 * builds on loadBytes, which checks the relative path, joins it to resourcesRoot() and turns
 * failures into a log line and nullopt. The shared state is the chosen root, guarded by a mutex;
 * the root is worked out anew on each call, so a change applies from the next load.
 */
#include "engine/assets/resources.h"

#include "engine/assets/asset_texts.h"
#include "engine/core/json_reading.h"
#include "engine/core/log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>

namespace engine::assets {
namespace {

std::mutex rootMutex;
std::filesystem::path chosenRoot;

std::filesystem::path besideExecutable() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink(names::kRunningExecutable, ec);
    if (ec) return {};
    std::filesystem::path folder = exe.parent_path() / names::kResourcesFolder;
    return std::filesystem::is_directory(folder, ec) ? folder : std::filesystem::path();
}

} // namespace

std::filesystem::path Resources::resourcesRoot() {
    {
        std::lock_guard lock(rootMutex);
        if (!chosenRoot.empty()) return chosenRoot;
    }
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv(names::kResourcesVariable); env && *env) return env;
    if (std::filesystem::path beside = besideExecutable(); !beside.empty()) return beside;
    return std::filesystem::path(".") / names::kResourcesFolder;
}

void Resources::setResourcesRoot(std::filesystem::path path) {
    std::lock_guard lock(rootMutex);
    chosenRoot = std::move(path);
}

bool Resources::isInsideRoot(std::string_view relPath) {
    if (relPath.empty() || relPath.find('\0') != std::string_view::npos) return false;
    const std::filesystem::path path(relPath);
    if (path.has_root_name() || path.has_root_directory()) return false;
    // Whole components are compared, so "a..b" passes while "a/../b" is refused although it would
    // end below the root.
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}

std::optional<std::vector<std::uint8_t>> Resources::loadBytes(std::string_view relPath) {
    if (!isInsideRoot(relPath)) {
        log::error(messages::resourcePathRejected(relPath));
        return std::nullopt;
    }
    // The check has to come before this join: operator/ drops the left side when the right one is
    // absolute.
    const std::filesystem::path file = resourcesRoot() / relPath;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        log::error(messages::resourceMissing(file));
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    std::ifstream in(file, std::ios::binary);
    // file_size gives the largest uintmax_t on failure, so ec must be tested before size is used
    // for the allocation.
    if (ec || !in) {
        log::error(messages::resourceUnreadable(file, ec ? ec.message() : std::strerror(errno)));
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(size);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    // Catches a file that shrank after its size was taken. An empty file passes with 0 == 0 and
    // gives an empty vector, not nullopt.
    if (static_cast<std::uintmax_t>(in.gcount()) != size) {
        log::error(messages::resourceUnreadable(file, "short read"));
        return std::nullopt;
    }
    return bytes;
}

std::optional<nlohmann::json> Resources::loadJson(std::string_view relPath) {
    std::optional<std::vector<std::uint8_t>> bytes = loadBytes(relPath);
    if (!bytes) return std::nullopt;
    try {
        return engine::parseJson(*bytes);
    } catch (const nlohmann::json::exception& e) {
        log::error(messages::resourceBadJson(resourcesRoot() / relPath, e.what()));
        return std::nullopt;
    }
}

} // namespace engine::assets
