#pragma once
// Default values of the remote configuration, by key.
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace sdk {

using ParamValue = std::variant<int, std::string>;

// The value as the configuration queries see it: an integer in decimal, a text as it is.
std::string paramText(const ParamValue& value);

struct NMXParams {
    // In this order: RemoveAdsShowCount -> 4, LevelList -> a fixed text, HasBlock -> 0.
    static const std::vector<std::pair<std::string, ParamValue>>& DefaultParams();
};

} // namespace sdk
