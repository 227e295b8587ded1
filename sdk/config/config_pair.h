#pragma once
// One key and value of the SDK's configuration, as the loaders return them. A properties file
// gives texts; a property list gives texts, integers, booleans, reals (narrowed to single
// precision) and other values (dates, data, arrays, dictionaries), which stay whole as their
// property-list XML.
#include <cstdint>
#include <string>
#include <variant>

namespace sdk {

// A property-list value of a kind that has no plainer form here, as its XML.
struct PlistOtherValue {
    std::string xml;
    bool operator==(const PlistOtherValue&) const = default;
};

using ConfigValue = std::variant<std::string, std::int64_t, float, bool, PlistOtherValue>;

struct ConfigPair {
    std::string Key;
    ConfigValue Value;
    bool operator==(const ConfigPair&) const = default;
};

// The value as text: a text as it stands, a number in decimal (a real in its shortest form that
// reads back the same), a boolean as True or False, another value as its XML.
std::string ConfigValueText(const ConfigValue& value);

} // namespace sdk
