#include "sdk/config/nmx_load_plist_config.h"

#include <filesystem>
#include <system_error>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/storage/data_directory.h"
#include "sdk/config/config_file.h"
#include "sdk/config/plist_pairs.h"
#include "sdk/util/sdk_texts.h"

namespace sdk {
namespace {

namespace t = texts::config;

bool FileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::vector<ConfigPair> PairsOrError(std::string_view bytes, PlistForm form, const std::string& name) {
    auto pairs = ReadPlistPairs(bytes, form);
    if (!pairs) {
        engine::log::error(name + std::string(t::kBadPlist));
        return {};
    }
    return std::move(*pairs);
}

} // namespace

const std::string NMXLoadPlistConfig::PathEnding{t::kPathEnding};

std::string NMXLoadPlistConfig::DataDir() { return engine::storage::dataDirectory().string(); }

std::string NMXLoadPlistConfig::PathFor(const std::string& _configFile, const std::string& region) {
    return DataDir() + std::string(t::kRegionLead) + region + std::string(t::kConfigSubdirectory) + _configFile +
           PathEnding;
}

std::vector<ConfigPair> NMXLoadPlistConfig::GetNimbraConfig(const std::string& _configFile, const std::string& region) {
    return GetAllFromPlist(PathFor(_configFile, region));
}

std::vector<ConfigPair> NMXLoadPlistConfig::GetAllFromPlist(const std::string& _configPath) {
    if (!FileExists(_configPath)) {
        engine::log::error(_configPath + std::string(t::kNoPlist));
        return {};
    }
    const auto bytes = ReadConfigFile(_configPath);
    if (!bytes) return {}; // the reader has said why
    return PairsOrError(*bytes, PlistForm::XmlOrBinary, _configPath);
}

std::vector<ConfigPair> NMXLoadPlistConfig::GetAllFromXML(const std::string& _configPath) {
    if (!FileExists(DataDir() + std::string(t::kXmlLead) + _configPath + std::string(t::kXmlEnding))) {
        engine::log::error(_configPath + std::string(t::kNoPlist));
        return {};
    }
    const auto bytes = engine::assets::Resources::loadBytes(_configPath);
    if (!bytes) return {}; // the resources module has said why
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    return PairsOrError(text, PlistForm::XmlText, _configPath);
}

} // namespace sdk
