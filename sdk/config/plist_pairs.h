#pragma once
// A property list (XML or binary) with a dictionary at its top, as configuration pairs in the
// dictionary's order. Reals are narrowed to single precision.
#include <optional>
#include <string_view>
#include <vector>

#include "sdk/config/config_pair.h"

namespace sdk {

enum class PlistForm { XmlOrBinary, XmlText };

// nullopt when the bytes are no property list of that form or its top is not a dictionary.
std::optional<std::vector<ConfigPair>> ReadPlistPairs(std::string_view bytes, PlistForm form = PlistForm::XmlOrBinary);

} // namespace sdk
