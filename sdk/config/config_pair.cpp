#include "sdk/config/config_pair.h"

#include <array>
#include <charconv>

#include "sdk/util/sdk_texts.h"

namespace sdk {

std::string ConfigValueText(const ConfigValue& value) {
    struct Text {
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(std::int64_t n) const { return std::to_string(n); }
        std::string operator()(float f) const {
            std::array<char, 64> buffer{};
            auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), f);
            return ec == std::errc() ? std::string(buffer.data(), end) : std::string();
        }
        std::string operator()(bool b) const { return std::string(b ? texts::kTrue : texts::kFalse); }
        std::string operator()(const PlistOtherValue& other) const { return other.xml; }
    };
    return std::visit(Text{}, value);
}

} // namespace sdk
