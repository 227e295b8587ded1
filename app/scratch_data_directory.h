#pragma once
// A fresh, empty data directory for one run, removed with everything in it when the run ends:
// a run that plays a chosen level saves into it, so the player's own record stays as it was.
#include <filesystem>
#include <memory>
#include <string>

namespace app {

class ScratchDataDirectory {
public:
    // Makes the directory under the system's temporary folder and points the game's data
    // directory at it; null, with `error` saying why, when it cannot be made.
    static std::unique_ptr<ScratchDataDirectory> make(std::string& error);
    ~ScratchDataDirectory();
    ScratchDataDirectory(const ScratchDataDirectory&) = delete;
    ScratchDataDirectory& operator=(const ScratchDataDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    explicit ScratchDataDirectory(std::filesystem::path path) : path_(std::move(path)) {}
    std::filesystem::path path_;
};

} // namespace app
