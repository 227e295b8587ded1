#include "sdk/util/nmx_debugger.h"

#include <string>

#include "engine/core/log.h"
#include "sdk/common/static_other_config.h"
#include "sdk/util/sdk_texts.h"

namespace sdk {

void NMXDebugger::LogDebug(std::string_view content) {
    if (StaticOtherConfig::LogEnabled) engine::log::info(content);
}

void NMXDebugger::LogWarning(std::string_view content) {
    if (StaticOtherConfig::LogEnabled) engine::log::warning(content);
}

void NMXDebugger::LogError(std::string_view content) {
    engine::log::error(std::string(texts::kErrorPrefix) + std::string(content));
}

void NMXDebugger::SetEngineLogger(bool _logEnable) { engine::log::setEnabled(_logEnable); }

} // namespace sdk
