/*
 * Makes pictures from encoded image bytes in two steps: decode() checks the size and reads the
 * header, and rgba() turns the kept bytes into pixels on its first call. The once flag lets one
 * thread decode while others asking at the same time wait for its result.
 */
#include "engine/assets/sprite.h"

#include <stb_image.h>

#include <limits>

#include "engine/assets/asset_texts.h"
#include "engine/core/log.h"

namespace engine::assets {

std::shared_ptr<Sprite> Sprite::decode(std::string name, std::span<const std::uint8_t> bytes, std::string& error) {
    // stb_image takes the length as an int, so a longer span could not be passed on whole.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        error = messages::kFileTooLarge;
        return nullptr;
    }
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels)) {
        error = stbi_failure_reason();
        return nullptr;
    }
    // The decoder refuses pictures whose RGBA size does not fit an int; refuse them here already.
    if (width <= 0 || height <= 0 ||
        std::size_t(width) * std::size_t(height) * 4 > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        error = messages::kPictureTooLarge;
        return nullptr;
    }
    // The span does not own its bytes, so they are copied for the later decode.
    return std::shared_ptr<Sprite>(
        new Sprite(Encoded{}, std::move(name), width, height, std::vector<std::uint8_t>(bytes.begin(), bytes.end())));
}

const std::vector<std::uint8_t>& Sprite::rgba() const {
    std::call_once(decoded_, [this] {
        const std::size_t size = std::size_t(width_) * std::size_t(height_) * 4;
        int width = 0, height = 0, channels = 0;
        stbi_uc* pixels =
            stbi_load_from_memory(png_.data(), static_cast<int>(png_.size()), &width, &height, &channels, STBI_rgb_alpha);
        if (pixels && width == width_ && height == height_) {
            rgba_.assign(pixels, pixels + size);
        } else {
            log::error(messages::pictureUndecodable(name(), pixels ? messages::kPictureSizeChanged : stbi_failure_reason()));
            // Keeps the expected length, so 2 x 2 pixels still give 16 bytes, with alpha 0.
            rgba_.assign(size, 0);
        }
        if (pixels) stbi_image_free(pixels);
        png_ = {};
        // Pairs with the acquire load in decoded(): a thread that reads true there also sees the
        // finished pixels.
        isDecoded_.store(true, std::memory_order_release);
    });
    return rgba_;
}

bool Sprite::decoded() const { return isDecoded_.load(std::memory_order_acquire); }

} // namespace engine::assets
