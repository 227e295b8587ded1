#include "engine/assets/sprite.h"

#include <stb_image.h>

#include <limits>

namespace engine::assets {

std::shared_ptr<Sprite> Sprite::decode(std::string name, std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        error = "file too large";
        return nullptr;
    }
    const stbi_uc* data = bytes.data();
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, STBI_rgb_alpha);
    if (!pixels) {
        error = stbi_failure_reason();
        return nullptr;
    }
    std::vector<std::uint8_t> rgba(pixels, pixels + std::size_t(width) * std::size_t(height) * 4);
    stbi_image_free(pixels);
    return std::make_shared<Sprite>(std::move(name), width, height, std::move(rgba));
}

} // namespace engine::assets
