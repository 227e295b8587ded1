#pragma once
// The SDK's configuration as a property list (XML or binary): a file in the data directory
// chosen by region, or a packaged text resource.
#include <string>
#include <vector>

#include "sdk/config/config_pair.h"

namespace sdk {

class NMXLoadPlistConfig {
public:
    // The data directory, as it is now.
    static std::string DataDir();
    static const std::string PathEnding;

    // "<data directory>/<region>/<configuration sub-directory>/<file>.plist"
    static std::string PathFor(const std::string& _configFile, const std::string& region);
    static std::vector<ConfigPair> GetNimbraConfig(const std::string& _configFile, const std::string& region);
    // A missing file, or one that is no property list with a dictionary at its top, gives an
    // error line and no pairs.
    static std::vector<ConfigPair> GetAllFromPlist(const std::string& _configPath);
    // Needs "<data directory>/<path>.xml" to exist, then reads the resource at `_configPath`
    // as property-list text.
    static std::vector<ConfigPair> GetAllFromXML(const std::string& _configPath);
};

} // namespace sdk
