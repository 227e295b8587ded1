#pragma once
// Every fixed text of the physics module: default layer names and log lines.
#include <string_view>

namespace engine::physics_texts {

// Name of layer 0, the layer every object starts on.
inline constexpr std::string_view kDefaultLayerName = "Default";

inline constexpr std::string_view kBadLayerIndex = "physics: layer index out of range: ";
inline constexpr std::string_view kUnknownLayerName = "physics: unknown layer name in mask: ";
inline constexpr std::string_view kBadMesh = "physics: mesh collider has invalid triangle indices, ignored: ";
inline constexpr std::string_view kMeshOnBody = "physics: a mesh collider is static geometry; it does not move with the rigid body above it: ";

} // namespace engine::physics_texts
