#pragma once
// Builds a tube along the particles of the rope on its object, every frame after the
// simulation: one ring of `sides` vertices per particle (plus a seam vertex), each part of a torn
// rope its own tube. The radius is particle radius * thicknessScale * kRadiusPerScale: a scale of
// 10 draws the rope as thick as it collides.
//
// Texture coordinates: U goes round the tube (times uvScale.x); V runs along it, in world
// units, or from 0 to 1 over the part when normalizeV is on, is 0 at the point a fraction
// uvAnchor of the way along the part, and is multiplied by uvScale.y.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/rope/rope_mesh.h"

namespace engine::rope {

class Rope;

class ExtrudedRopeRenderer final : public Behaviour {
public:
    static constexpr float kRadiusPerScale = 0.1f;

    float thicknessScale = 1.f;
    glm::vec2 uvScale{1.f, 1.f};
    float uvAnchor = 0.f;
    bool normalizeV = true;
    int sides = 8;

    const RopeMesh& mesh() const { return mesh_; }
    // Builds the mesh from the rope's particles as they are now.
    void rebuild();

    void onLateFrame() override { rebuild(); }

private:
    void addPiece(const Rope& rope, const std::vector<int>& piece);
    RopeMesh mesh_;
};

} // namespace engine::rope
