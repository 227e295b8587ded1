#pragma once
#include "engine/assets/asset.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace engine::assets {

// A picture decoded to 8-bit RGBA, rows from the top. A picture read from a PNG knows its size
// from the file's header at once and decodes its pixels when they are first asked for, so that
// loading a screen or a level decodes only the pictures that are drawn.
class Sprite final : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::Sprite;

    Sprite(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
        : Asset(std::move(name)), width_(width), height_(height), rgba_(std::move(rgba)) {
        std::call_once(decoded_, [this] { isDecoded_ = true; });
    }
    AssetKind kind() const override { return kKind; }

    int width() const { return width_; }
    int height() const { return height_; }
    // Decodes on the first call (from any thread). Pixels that turn out not to decode after a
    // readable header come back transparent, after one error line naming the picture.
    const std::vector<std::uint8_t>& rgba() const;
    // Whether the pixels have been decoded yet.
    bool decoded() const;

    // Reads a PNG's header (stb_image); null with `error` set when the bytes are not an image.
    // The pixels decode on first use.
    static std::shared_ptr<Sprite> decode(std::string name, std::span<const std::uint8_t> bytes, std::string& error);

private:
    struct Encoded {};
    Sprite(Encoded, std::string name, int width, int height, std::vector<std::uint8_t> png)
        : Asset(std::move(name)), width_(width), height_(height), png_(std::move(png)) {}

    int width_;
    int height_;
    mutable std::once_flag decoded_;
    mutable std::atomic<bool> isDecoded_{false};
    mutable std::vector<std::uint8_t> png_; // until decoded
    mutable std::vector<std::uint8_t> rgba_;
};

} // namespace engine::assets
