#pragma once
// What a surface looks like: a colour, an optional texture with a scale, and texture offsets by
// property name (the game scrolls a texture by setting the offset of the main texture property).
// Materials are shared: every renderer given the same material shows each change to it.
//
// A material file (JSON, in the asset archive) or an inline material in scene data reads
//   {"colour": [1, 0.5, 0, 1], "texture": "pics/rope.png", "textureScale": [1, 4],
//    "textureOffset": [0, 0.25]}
// with every key optional (colour white, no texture, scale (1, 1), offset (0, 0)); "colour"
// takes three or four numbers. An unknown key is an error, so that a typo does not go unseen.
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/assets/sprite.h"

namespace engine {

namespace assets {
class AssetArchive;
}

class Material {
public:
    std::string name;
    glm::vec4 colour{1.f};
    std::shared_ptr<assets::Sprite> texture; // none: the colour alone
    glm::vec2 textureScale{1.f};

    // The offset of a texture property; (0, 0) for one never set.
    glm::vec2 textureOffset(std::string_view property) const;
    void setTextureOffset(std::string_view property, glm::vec2 offset);
    // The offset the renderer applies to `texture`: that of the main texture property.
    glm::vec2 mainTextureOffset() const;

    // A picture by its archive path, or null when there is none.
    using SpriteLoader = std::function<std::shared_ptr<assets::Sprite>(std::string_view path)>;
    // Reads the material JSON described above; null with `error` saying what is wrong.
    static std::shared_ptr<Material> fromJson(std::string name, const nlohmann::json& doc, const SpriteLoader& loadSprite,
                                              std::string& error);
    // Reads a material file and its texture from the archive; null (with one error line in the
    // log naming the file) when it is missing or wrong. Each call makes a new material: callers
    // that hand one material to several renderers keep it.
    static std::shared_ptr<Material> load(assets::AssetArchive& archive, std::string_view path);

private:
    std::map<std::string, glm::vec2, std::less<>> offsets_;
};

} // namespace engine
