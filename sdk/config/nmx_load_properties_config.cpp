#include "sdk/config/nmx_load_properties_config.h"

#include "engine/storage/data_directory.h"
#include "sdk/config/nmx_properties.h"
#include "sdk/util/nmx_debugger.h"
#include "sdk/util/sdk_texts.h"

namespace sdk {

namespace t = texts::config;

const std::string NMXLoadPropertiesConfig::NamePrefix{t::kNamePrefix};
const std::string NMXLoadPropertiesConfig::DefaultChannelPart{t::kDefaultChannelPart};
const std::string NMXLoadPropertiesConfig::GooglePlayChannelPart{t::kGooglePlayChannelPart};
const std::string NMXLoadPropertiesConfig::NameSuffix{t::kNameSuffix};
const std::string NMXLoadPropertiesConfig::NameEnding{t::kNameEnding};

std::string NMXLoadPropertiesConfig::ConfigDir() {
    return engine::storage::dataDirectory().string() + std::string(t::kConfigSubdirectory);
}

std::string NMXLoadPropertiesConfig::FileNameFor(AppChannel _appChannel) {
    const std::string& channelPart = _appChannel == AppChannel::GooglePlay ? GooglePlayChannelPart : DefaultChannelPart;
    return NamePrefix + channelPart + NameSuffix + NameEnding;
}

std::vector<ConfigPair> NMXLoadPropertiesConfig::GetNimbraConfig(AppChannel _appChannel) {
    return GetAllFromProperties(FileNameFor(_appChannel));
}

std::vector<ConfigPair> NMXLoadPropertiesConfig::GetAllFromProperties(const std::string& _configPath) {
    const std::string path = ConfigDir() + _configPath;
    NMXDebugger::LogDebug(std::string(t::kLoading) + path + std::string(t::kLoadingName) + _configPath);
    const auto table = NMXProperties::Load(path);
    if (!table || table->empty()) {
        NMXDebugger::LogDebug(std::string(t::kNothingIn) + path);
        return {};
    }
    std::vector<ConfigPair> pairs;
    pairs.reserve(table->size());
    for (const auto& [key, value] : *table) pairs.push_back({key, value});
    return pairs;
}

} // namespace sdk
