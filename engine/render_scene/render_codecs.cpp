/*
 * Turns a scene-data value into a shared mesh or material: null clears the field, a string is
 * loaded through loadAsset, and an object describes the mesh or material in place. A value of the
 * wrong shape throws FieldValueError before the field is assigned.
 */
#include "engine/render_scene/render_codecs.h"

#include "engine/assets/mesh_asset.h"
#include "engine/render_scene/primitives.h"
#include "engine/render_scene/render_scene_texts.h"

namespace engine::data {

void FieldCodec<std::shared_ptr<Mesh>>::read(std::shared_ptr<Mesh>& out, const Json& value, FieldContext& context) {
    if (value.is_null()) {
        out.reset();
    } else if (value.is_string()) {
        // The cast is unchecked and relies on loadAsset returning the type named by its second
        // argument.
        auto asset = std::static_pointer_cast<assets::MeshAsset>(
            loadAsset(value.get<std::string>(), typeid(assets::MeshAsset)));
        // Copies the asset into a new mesh on each read, whereas a primitive hands out its one
        // shared mesh.
        out = Mesh::fromAsset(*asset);
    } else if (value.is_object() && value.size() == 1 && value.contains(render_texts::kMeshPrimitive)) {
        // The size test turns away an object with further keys.
        PrimitiveType type{};
        FieldCodec<PrimitiveType>::read(type, value[render_texts::kMeshPrimitive], context);
        out = primitiveMesh(type);
    } else {
        throw FieldValueError(render_texts::kMeshShape + value.dump());
    }
}

void FieldCodec<std::shared_ptr<Material>>::read(std::shared_ptr<Material>& out, const Json& value,
                                                 FieldContext&) {
    if (value.is_null()) {
        out.reset();
        return;
    }
    if (value.is_string()) {
        out = std::static_pointer_cast<Material>(loadAsset(value.get<std::string>(), typeid(Material)));
        return;
    }
    std::string error;
    auto material = Material::fromJson(
        "", value,
        [](std::string_view path) {
            return std::static_pointer_cast<assets::Sprite>(loadAsset(path, typeid(assets::Sprite)));
        },
        error);
    if (!material) throw FieldValueError(error);
    out = std::move(material);
}

} // namespace engine::data
