#pragma once
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace hf::test {

inline void writeText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

inline std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Names of the entries of a directory (none when it does not exist).
inline std::set<std::string> entriesOf(const std::filesystem::path& dir) {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) names.insert(entry.path().filename().string());
    return names;
}

} // namespace hf::test
