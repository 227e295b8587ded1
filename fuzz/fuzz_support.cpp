/*
 * Sets up the process for a fuzz target and writes its input files. prepare() fills in the
 * directory that dataDirectory() later returns, which is an empty path until then.
 */
#include "fuzz_support.h"

#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/storage/data_directory.h"

namespace hf::fuzz {
namespace {

std::filesystem::path& chosenDirectory() {
    static std::filesystem::path directory;
    return directory;
}

} // namespace

void prepare() {
    engine::log::setEnabled(false);
    std::filesystem::path& directory = chosenDirectory();
    // The process id keeps fuzzers running side by side out of each other's files.
    directory = std::filesystem::temp_directory_path() / ("hf_fuzz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(directory);
    engine::storage::setDataDirectory(directory);
}

void writeFile(const std::filesystem::path& file, const std::uint8_t* bytes, std::size_t size) {
    // The stream is a temporary, so it is flushed and closed by the end of the statement and the
    // file can be read straight afterwards.
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(bytes),
                                                                  static_cast<std::streamsize>(size));
}

const std::filesystem::path& dataDirectory() { return chosenDirectory(); }

} // namespace hf::fuzz
