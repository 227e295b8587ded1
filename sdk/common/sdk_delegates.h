#pragma once
// Callbacks that the game hands to the SDK bridge, and the value types that cross with them.
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace sdk {

template <class... Args>
using Callback = std::function<void(Args...)>;

using TextMap = std::map<std::string, std::string>;
// A text that may be absent (Java null); the SDK's failed queries answer none.
using OptionalText = std::optional<std::string>;

} // namespace sdk
