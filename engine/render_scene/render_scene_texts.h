#pragma once
// Texts of the materials and meshes of scene components.
namespace engine::render_texts {

// The texture property whose offset the renderer applies to a material's texture.
inline constexpr const char* kMainTextureProperty = "_MainTex";

// Keys of material files and inline materials.
inline constexpr const char* kMaterialColour = "colour";
inline constexpr const char* kMaterialTexture = "texture";
inline constexpr const char* kMaterialTextureScale = "textureScale";
inline constexpr const char* kMaterialTextureOffset = "textureOffset";

// What is wrong with a material.
inline constexpr const char* kMaterialNotJson = "a material file must be JSON";
inline constexpr const char* kMaterialNotObject = "a material is a JSON object";
inline constexpr const char* kMaterialColourShape = "colour needs three or four numbers, got ";
inline constexpr const char* kMaterialPairShape = " needs two numbers, got ";
inline constexpr const char* kMaterialTextureShape = "texture needs a picture path, got ";
inline constexpr const char* kMaterialNoTexture = "no picture ";
inline constexpr const char* kMaterialUnknownKey = "a material has no key ";
// Key of a built-in mesh in scene data.
inline constexpr const char* kMeshPrimitive = "primitive";
inline constexpr const char* kMeshShape = "a mesh is {\"primitive\": \"Box\"} or the path of an .obj file, got ";

} // namespace engine::render_texts
