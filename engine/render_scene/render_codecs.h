#pragma once
// How scene data names meshes and materials (see mesh_filter.h and material.h):
//   a mesh       {"primitive": "Sphere"}, or an .obj path of the archive (read as a MeshAsset)
//   a material   a material file's archive path (read as a Material through the asset source),
//                or an inline material object (its texture path read as a Sprite)
// Copies share the mesh or material.
#include <memory>

#include "engine/data/field_codec.h"
#include "engine/render_scene/material.h"
#include "engine/render_scene/mesh.h"

namespace engine::data {

template <>
struct FieldCodec<std::shared_ptr<Mesh>> {
    static void read(std::shared_ptr<Mesh>& out, const Json& value, FieldContext& context);
    static void copy(const std::shared_ptr<Mesh>& from, std::shared_ptr<Mesh>& to, FieldContext&) { to = from; }
};

template <>
struct FieldCodec<std::shared_ptr<Material>> {
    static void read(std::shared_ptr<Material>& out, const Json& value, FieldContext& context);
    static void copy(const std::shared_ptr<Material>& from, std::shared_ptr<Material>& to, FieldContext&) {
        to = from;
    }
};

} // namespace engine::data
