#pragma once
#include "engine/assets/asset.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine::assets {

// A triangle mesh read from OBJ: one vertex per distinct position/normal/uv corner, all shapes
// of the file in one mesh. `normals` and `uvs` are as long as `positions` when every corner of
// the file has one, and empty otherwise.
class MeshAsset final : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::Mesh;

    struct Data {
        std::vector<glm::vec3> positions;
        std::vector<glm::vec3> normals;
        std::vector<glm::vec2> uvs;
        std::vector<std::uint32_t> indices; // three per triangle
    };

    MeshAsset(std::string name, Data data) : Asset(std::move(name)), data_(std::move(data)) {}
    AssetKind kind() const override { return kKind; }

    const std::vector<glm::vec3>& positions() const { return data_.positions; }
    const std::vector<glm::vec3>& normals() const { return data_.normals; }
    const std::vector<glm::vec2>& uvs() const { return data_.uvs; }
    const std::vector<std::uint32_t>& indices() const { return data_.indices; }

    // Parses OBJ text (faces are triangulated; materials are not read); null with `error` set
    // when it does not parse or has no faces.
    static std::shared_ptr<MeshAsset> decode(std::string name, std::span<const std::uint8_t> bytes, std::string& error);

private:
    Data data_;
};

} // namespace engine::assets
