#include "sdk/config/config_file.h"

#include <system_error>

#include "engine/storage/atomic_file.h"
#include "sdk/util/nmx_debugger.h"
#include "sdk/util/sdk_texts.h"

namespace sdk {

std::optional<std::string> ReadConfigFile(const std::filesystem::path& file) {
    namespace t = texts::config;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || size > t::kMaxFileBytes) {
        NMXDebugger::LogError(std::string(t::kTooLarge) + file.string());
        return std::nullopt;
    }
    std::string error;
    auto contents = engine::storage::readWholeFile(file, error);
    if (!contents && !error.empty()) {
        NMXDebugger::LogError(file.string() + std::string(texts::kReasonSeparator) + error);
        return std::nullopt;
    }
    if (contents && contents->size() > t::kMaxFileBytes) { // grew since it was measured
        NMXDebugger::LogError(std::string(t::kTooLarge) + file.string());
        return std::nullopt;
    }
    return contents;
}

} // namespace sdk
