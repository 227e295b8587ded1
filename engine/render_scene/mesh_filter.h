#pragma once
// The mesh an object shows (drawn by the MeshRenderer on the same object). Scene data gives it as
//   "sharedMesh": {"primitive": "Box"}          one of the built-in shapes (see primitives.h)
//   "sharedMesh": "meshes/hero.obj"             an OBJ mesh of the asset archive
// Copies of the object share the mesh; giving a filter a new mesh (a cut piece) replaces it for
// that filter only.
#include <memory>

#include "engine/core/component.h"
#include "engine/render_scene/mesh.h"

namespace engine {

class MeshFilter final : public Component {
public:
    std::shared_ptr<Mesh> sharedMesh;
};

} // namespace engine
