#pragma once
// The SDK bridge's log over the engine's log. Debug and warning lines are gated by
// StaticOtherConfig::LogEnabled (read at every call); error lines always go out, with a prefix.
// Callable from any thread.
#include <string_view>

namespace sdk {

struct NMXDebugger {
    static void LogDebug(std::string_view content);
    static void LogWarning(std::string_view content);
    static void LogError(std::string_view content);
    // The engine's global log switch: while false no part of the system writes a log line.
    static void SetEngineLogger(bool _logEnable);
};

} // namespace sdk
