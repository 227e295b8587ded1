#include "app/scratch_data_directory.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "engine/storage/data_directory.h"

namespace app {

std::unique_ptr<ScratchDataDirectory> ScratchDataDirectory::make(std::string& error) {
    std::error_code ec;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    if (ec) {
        error = "no temporary folder for the run's record: " + ec.message();
        return nullptr;
    }
    std::string pattern = (temp / "hangfree-run-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        error = "cannot make a folder for the run's record in " + temp.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    engine::storage::setDataDirectory(pattern);
    return std::unique_ptr<ScratchDataDirectory>(new ScratchDataDirectory(pattern));
}

ScratchDataDirectory::~ScratchDataDirectory() {
    engine::storage::setDataDirectory({});
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

} // namespace app
