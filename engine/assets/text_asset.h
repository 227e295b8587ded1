#pragma once
#include "engine/assets/asset.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine::assets {

// Any file, as it is stored: its bytes, also readable as text.
class TextAsset final : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::Text;

    TextAsset(std::string name, std::string contents) : Asset(std::move(name)), contents_(std::move(contents)) {}
    AssetKind kind() const override { return kKind; }

    std::string_view text() const { return contents_; }
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(contents_.data()), contents_.size()};
    }

private:
    std::string contents_;
};

} // namespace engine::assets
