#pragma once
// What the platform reports about the device the game runs on. The desktop build has no
// model text of its own (it reads as empty); a port, or a test, sets the one its platform
// reports.
#include <string>
#include <string_view>

namespace engine::Device {

namespace detail {
inline std::string& modelText() {
    static std::string text;
    return text;
}
} // namespace detail

// The device's model identifier, e.g. "Phone10,3" on a phone; "" when the platform has none.
inline const std::string& model() { return detail::modelText(); }
inline void setModel(std::string_view text) { detail::modelText() = std::string(text); }

} // namespace engine::Device
