/*
 * Parses bytes into a JSON document asset; a JSON exception becomes a null result with its message
 * in `error`, while other exceptions pass through to the caller.
 */
#include "engine/assets/template_asset.h"

#include "engine/core/json_reading.h"

namespace engine::assets {

std::shared_ptr<TemplateAsset> TemplateAsset::decode(std::string name, std::span<const std::uint8_t> bytes,
                                                     std::string& error) {
    try {
        return std::make_shared<TemplateAsset>(std::move(name), engine::parseJson(bytes));
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return nullptr;
    }
}

} // namespace engine::assets
