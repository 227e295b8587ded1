#include "sdk/config/nmx_load_config.h"

#include <algorithm>
#include <cctype>

#include "sdk/config/config_keys.h"
#include "sdk/config/nmx_load_properties_config.h"
#include "sdk/util/nmx_debugger.h"
#include "sdk/util/sdk_texts.h"

namespace sdk {
namespace {

namespace t = texts::config;

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

} // namespace

void NMXLoadConfig::LoadSDKConfig() { ParseAndroidConfig(); }

std::vector<ConfigPair> NMXLoadConfig::ParseAndroidConfig() { return ParseAndroidConfig(AppChannel::GW002); }

std::vector<ConfigPair> NMXLoadConfig::ParseAndroidConfig(AppChannel _appChannel) {
    std::vector<ConfigPair> pairs = NMXLoadPropertiesConfig::GetNimbraConfig(_appChannel);
    ParseConfigsInner(pairs);
    return pairs;
}

void NMXLoadConfig::ParseiOSConfig() {}

void NMXLoadConfig::ParseiOSConfigInner() {}

void NMXLoadConfig::ParseConfigsInner(const std::vector<ConfigPair>& _configs) {
    NMXDebugger::LogDebug(t::kParseBegin);
    for (const ConfigPair& pair : _configs) {
        const std::string valueText = ConfigValueText(pair.Value);
        const std::string key = Lower(pair.Key);
        for (const ConfigKeySlot& known : KnownConfigKeys()) {
            if (key != Lower(known.key)) continue;
            *known.slot = valueText;
            NMXDebugger::LogDebug(pair.Key + std::string(t::kParsedSeparator) + valueText);
            break;
        }
    }
    NMXDebugger::LogDebug(t::kParseEnd);
}

std::string NMXLoadConfig::GetConfigByKey(const std::string& _key, AppChannel _appChannel) {
    const std::vector<ConfigPair> pairs = ParseAndroidConfig(_appChannel);
    for (const ConfigPair& pair : pairs)
        if (pair.Key == _key) return ConfigValueText(pair.Value);
    return std::string(texts::kSharedDefaultText);
}

} // namespace sdk
