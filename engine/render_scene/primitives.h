#pragma once
// The built-in meshes, centred on the origin, sized like the default colliders of the same shape:
// a box of side 1, a sphere of radius 0.5, a capsule and a cylinder of radius 0.5 and height 2
// along y, and a quad of side 1 in the xy plane facing -z (towards the camera).
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/render_scene/mesh.h"

namespace engine {

enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Quad };
NLOHMANN_JSON_SERIALIZE_ENUM(PrimitiveType, {{PrimitiveType::Box, "Box"},
                                             {PrimitiveType::Sphere, "Sphere"},
                                             {PrimitiveType::Capsule, "Capsule"},
                                             {PrimitiveType::Cylinder, "Cylinder"},
                                             {PrimitiveType::Quad, "Quad"}})

// One shared mesh per type, built on first use. Do not edit it: copy it first.
std::shared_ptr<Mesh> primitiveMesh(PrimitiveType type);
// A new mesh of the type, free to edit.
std::shared_ptr<Mesh> buildPrimitive(PrimitiveType type);

} // namespace engine
