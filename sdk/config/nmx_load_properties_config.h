#pragma once
// The SDK's configuration as a properties file in the data directory, its name chosen by the
// distribution channel: GooglePlay has a file of its own, every other channel shares one.
#include <string>
#include <vector>

#include "sdk/config/config_pair.h"
#include "sdk/common/nmx_enums.h"

namespace sdk {

class NMXLoadPropertiesConfig {
public:
    // "<data directory>/<configuration sub-directory>/", as the data directory is now.
    static std::string ConfigDir();
    static const std::string NamePrefix;
    static const std::string DefaultChannelPart;
    static const std::string GooglePlayChannelPart;
    static const std::string NameSuffix;
    static const std::string NameEnding;

    static std::string FileNameFor(AppChannel _appChannel);
    static std::vector<ConfigPair> GetNimbraConfig(AppChannel _appChannel);
    // The pairs of ConfigDir() + _configPath in the table's key order; a missing, unreadable or
    // empty file gives none.
    static std::vector<ConfigPair> GetAllFromProperties(const std::string& _configPath);
};

} // namespace sdk
