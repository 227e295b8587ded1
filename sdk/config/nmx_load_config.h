#pragma once
// Reads the SDK's configuration file and copies the values of the known keys into
// StaticStringsKey. Nothing in the game calls it; it is there for whoever needs the file.
#include <string>
#include <vector>

#include "sdk/config/config_pair.h"
#include "sdk/common/nmx_enums.h"

namespace sdk {

class NMXLoadConfig {
public:
    static void LoadSDKConfig();
    // The properties file of the GW002 channel, which every channel but GooglePlay shares.
    static std::vector<ConfigPair> ParseAndroidConfig();
    static std::vector<ConfigPair> ParseAndroidConfig(AppChannel _appChannel);
    // There is no iOS configuration here.
    static void ParseiOSConfig();
    static void ParseiOSConfigInner();
    // Keys match the known keys without regard to letter case; the last pair for a slot wins.
    static void ParseConfigsInner(const std::vector<ConfigPair>& _configs);
    // Re-reads the channel's file (refilling the slots) and gives the value of the first pair
    // whose key is exactly `_key`, else the shared default text.
    static std::string GetConfigByKey(const std::string& _key, AppChannel _appChannel);
};

} // namespace sdk
