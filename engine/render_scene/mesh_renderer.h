#pragma once
// Draws the mesh of the MeshFilter on its object with `material` (white when none), lit by the
// scene's light. A rope's renderer draws the rope's extruded mesh with the same material.
#include <memory>

#include "engine/core/component.h"
#include "engine/render_scene/material.h"

namespace engine {

class MeshRenderer final : public Behaviour {
public:
    std::shared_ptr<Material> material;
};

} // namespace engine
