#pragma once
#include "engine/assets/asset.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine::assets {

// A parsed scene-data document; the data module turns it into objects.
class TemplateAsset final : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::Template;

    TemplateAsset(std::string name, nlohmann::json document)
        : Asset(std::move(name)), document_(std::move(document)) {}
    AssetKind kind() const override { return kKind; }

    const nlohmann::json& document() const { return document_; }

    // Null with `error` set when the bytes are not JSON.
    static std::shared_ptr<TemplateAsset> decode(std::string name, std::span<const std::uint8_t> bytes,
                                                 std::string& error);

private:
    nlohmann::json document_;
};

} // namespace engine::assets
