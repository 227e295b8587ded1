#pragma once
#include "engine/assets/asset.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine::assets {

// A picture decoded to 8-bit RGBA, rows from the top.
class Sprite final : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::Sprite;

    Sprite(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
        : Asset(std::move(name)), width_(width), height_(height), rgba_(std::move(rgba)) {}
    AssetKind kind() const override { return kKind; }

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& rgba() const { return rgba_; }

    // Decodes a PNG (stb_image); null with `error` set when the bytes are not an image.
    static std::shared_ptr<Sprite> decode(std::string name, std::span<const std::uint8_t> bytes, std::string& error);

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
};

} // namespace engine::assets
