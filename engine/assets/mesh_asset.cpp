/*
 * Turns OBJ text into one indexed triangle mesh, with all shapes merged. A first pass over the
 * corners validates their indices and decides whether normals and uvs are usable; a second pass
 * builds the vertex arrays, giving each distinct combination of position, normal and uv one
 * vertex. The first pass must finish before the second, which indexes the parsed arrays unchecked.
 */
#include "engine/assets/mesh_asset.h"

#include <tiny_obj_loader.h>

#include <map>
#include <tuple>

namespace engine::assets {
namespace {

using Corner = std::tuple<int, int, int>; // position, normal, uv index

// Counts are in floats, not elements: with width 3 and 9 floats, index 2 needs 2 * 3 + 3 = 9 and
// passes, index 3 needs 12 and fails. A negative index, tinyobj's mark for an absent one, fails
// too.
bool inRange(int index, std::size_t count, std::size_t width) {
    return index >= 0 && static_cast<std::size_t>(index) * width + width <= count;
}

} // namespace

std::shared_ptr<MeshAsset> MeshAsset::decode(std::string name, std::span<const std::uint8_t> bytes,
                                             std::string& error) {
    tinyobj::ObjReaderConfig config;
    config.triangulate = true;
    config.vertex_color = false;
    tinyobj::ObjReader reader;
    const std::string text(bytes.begin(), bytes.end());
    if (!reader.ParseFromString(text, std::string(), config)) {
        error = reader.Error().empty() ? "not an OBJ mesh" : reader.Error();
        return nullptr;
    }
    const tinyobj::attrib_t& attrib = reader.GetAttrib();

    bool everyCornerHasNormal = true, everyCornerHasUv = true;
    std::size_t cornerCount = 0;
    for (const auto& shape : reader.GetShapes()) {
        for (const auto& corner : shape.mesh.indices) {
            if (!inRange(corner.vertex_index, attrib.vertices.size(), 3)) {
                error = "a face refers to a vertex that is not there";
                return nullptr;
            }
            everyCornerHasNormal = everyCornerHasNormal && inRange(corner.normal_index, attrib.normals.size(), 3);
            everyCornerHasUv = everyCornerHasUv && inRange(corner.texcoord_index, attrib.texcoords.size(), 2);
        }
        cornerCount += shape.mesh.indices.size();
    }
    if (cornerCount == 0) {
        error = "no faces";
        return nullptr;
    }

    Data data;
    std::map<Corner, std::uint32_t> vertexOf;
    data.indices.reserve(cornerCount);
    for (const auto& shape : reader.GetShapes()) {
        for (const auto& corner : shape.mesh.indices) {
            // One corner without a normal drops normals for the whole mesh, so the normal array is
            // either empty or as long as the positions. With -1 in the key, corners that differ
            // only in a dropped attribute share a vertex.
            const int normal = everyCornerHasNormal ? corner.normal_index : -1;
            const int uv = everyCornerHasUv ? corner.texcoord_index : -1;
            // The size before the append is the index the new vertex will get; a corner seen
            // before keeps its old one.
            auto [it, added] = vertexOf.try_emplace(Corner{corner.vertex_index, normal, uv},
                                                    static_cast<std::uint32_t>(data.positions.size()));
            if (added) {
                const auto* p = &attrib.vertices[std::size_t(corner.vertex_index) * 3];
                data.positions.emplace_back(p[0], p[1], p[2]);
                if (normal >= 0) {
                    const auto* n = &attrib.normals[std::size_t(normal) * 3];
                    data.normals.emplace_back(n[0], n[1], n[2]);
                }
                if (uv >= 0) {
                    const auto* t = &attrib.texcoords[std::size_t(uv) * 2];
                    data.uvs.emplace_back(t[0], t[1]);
                }
            }
            data.indices.push_back(it->second);
        }
    }
    return std::make_shared<MeshAsset>(std::move(name), std::move(data));
}

} // namespace engine::assets
