/*
 * Builds materials from JSON and keeps their texture offsets by property name. load fetches the
 * text from the archive and parses it, then fromJson checks and applies the keys one by one,
 * asking the archive for a sprite when a texture is named. Failures in parsing or checking come
 * back as an error text, which load writes to the log with the path in front.
 */
#include "engine/render_scene/material.h"

#include <nlohmann/json.hpp>

#include "engine/assets/asset_archive.h"
#include "engine/assets/text_asset.h"
#include "engine/core/json_reading.h"
#include "engine/core/log.h"
#include "engine/render_scene/render_scene_texts.h"

namespace engine {
namespace {

// Accepts an array of minCount to maxCount numbers, so out needs room for maxCount floats. A wrong
// element can leave out partly filled; callers therefore read into a local value and use it only
// on success.
bool readNumbers(const nlohmann::json& value, std::size_t minCount, std::size_t maxCount, float* out) {
    if (!value.is_array() || value.size() < minCount || value.size() > maxCount) return false;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) return false;
        out[i] = value[i].get<float>();
    }
    return true;
}

} // namespace

glm::vec2 Material::textureOffset(std::string_view property) const {
    auto it = offsets_.find(property);
    // A property that was never set reads as no offset.
    return it == offsets_.end() ? glm::vec2(0.f) : it->second;
}

void Material::setTextureOffset(std::string_view property, glm::vec2 offset) {
    auto it = offsets_.find(property);
    // Looking up first means the name is copied into a string only when the property is new.
    if (it == offsets_.end())
        offsets_.emplace(std::string(property), offset);
    else
        it->second = offset;
}

glm::vec2 Material::mainTextureOffset() const { return textureOffset(render_texts::kMainTextureProperty); }

// Keys may be left out, and the material then keeps its defaults. The first bad value or unknown
// key ends the reading with null and an error, so a misspelt key is reported instead of being
// ignored.
std::shared_ptr<Material> Material::fromJson(std::string name, const nlohmann::json& doc, const SpriteLoader& loadSprite,
                                             std::string& error) {
    if (!doc.is_object()) {
        error = render_texts::kMaterialNotObject;
        return nullptr;
    }
    auto material = std::make_shared<Material>();
    material->name = std::move(name);
    for (const auto& [key, value] : doc.items()) {
        if (key == render_texts::kMaterialColour) {
            // Starting from ones makes alpha optional: [0.2, 0.4, 0.6] gives an alpha of 1.
            glm::vec4 c{1.f};
            if (!readNumbers(value, 3, 4, &c.x)) {
                error = std::string(render_texts::kMaterialColourShape) + value.dump();
                return nullptr;
            }
            material->colour = c;
        } else if (key == render_texts::kMaterialTextureScale || key == render_texts::kMaterialTextureOffset) {
            glm::vec2 v{0.f};
            // Both numbers are required here; a single number or a list of three is an error.
            if (!readNumbers(value, 2, 2, &v.x)) {
                error = key + render_texts::kMaterialPairShape + value.dump();
                return nullptr;
            }
            if (key == render_texts::kMaterialTextureScale)
                material->textureScale = v;
            else
                material->setTextureOffset(render_texts::kMainTextureProperty, v);
        } else if (key == render_texts::kMaterialTexture) {
            // An explicit null means the same as leaving the key out.
            if (value.is_null()) continue;
            if (!value.is_string()) {
                error = std::string(render_texts::kMaterialTextureShape) + value.dump();
                return nullptr;
            }
            // Without a loader a named texture counts as not found, so the material is refused
            // instead of appearing untextured.
            material->texture = loadSprite ? loadSprite(value.get<std::string>()) : nullptr;
            if (!material->texture) {
                error = std::string(render_texts::kMaterialNoTexture) + value.get<std::string>();
                return nullptr;
            }
        } else {
            error = std::string(render_texts::kMaterialUnknownKey) + key;
            return nullptr;
        }
    }
    return material;
}

std::shared_ptr<Material> Material::load(assets::AssetArchive& archive, std::string_view path) {
    auto file = archive.load<assets::TextAsset>(path);
    if (!file) return nullptr; // the archive has logged why
    std::string error;
    nlohmann::json doc;
    std::shared_ptr<Material> material;
    try {
        // Parsing throws on malformed text; the catch turns that into an error text, so the caller
        // only has to deal with null.
        doc = parseJson(file->text());
    } catch (const nlohmann::json::exception& e) {
        error = std::string(render_texts::kMaterialNotJson) + ": " + e.what();
    }
    // An empty error means the parsing worked. The lambda may hold the archive by reference
    // because fromJson uses it only during this call.
    if (error.empty())
        material = fromJson(std::string(path), doc,
                            [&archive](std::string_view sprite) { return archive.load<assets::Sprite>(sprite); }, error);
    // Parsing and checking failures meet here, so either one gives a single log line.
    if (!material) log::error(std::string(path) + ": " + error);
    return material;
}

} // namespace engine
