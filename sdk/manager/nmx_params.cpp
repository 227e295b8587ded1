/*
 * Holds the built-in configuration defaults, keyed by enum member name, and turns such a value
 * into text for the configuration queries.
 */
#include "sdk/manager/nmx_params.h"

#include "sdk/common/nmx_enums.h"
#include "sdk/util/sdk_texts.h"

namespace sdk {

std::string paramText(const ParamValue& value) {
    if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
    return std::get<std::string>(value);
}

const std::vector<std::pair<std::string, ParamValue>>& NMXParams::DefaultParams() {
    // Built on the first call; callers share this one table for the whole run.
    static const std::vector<std::pair<std::string, ParamValue>> params{
        {std::string(*memberName(NMXParamKey::RemoveAdsShowCount)), 4},
        {std::string(*memberName(NMXParamKey::LevelList)), std::string(texts::kDefaultLevelList)},
        {std::string(*memberName(NMXParamKey::HasBlock)), 0},
    };
    return params;
}

} // namespace sdk
