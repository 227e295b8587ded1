#include "engine/assets/template_asset.h"

namespace engine::assets {

std::shared_ptr<TemplateAsset> TemplateAsset::decode(std::string name, std::span<const std::uint8_t> bytes,
                                                     std::string& error) {
    try {
        return std::make_shared<TemplateAsset>(std::move(name), nlohmann::json::parse(bytes.begin(), bytes.end()));
    } catch (const nlohmann::json::parse_error& e) {
        error = e.what();
        return nullptr;
    }
}

} // namespace engine::assets
