#pragma once
// Builds a tube along the particles of the rope on its object when it is drawn, and only when the
// rope moved or the settings changed since the last build: one ring of `sides` vertices per particle (plus a seam vertex), each part of a torn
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

    // The tube as the rope is now; built here when it is out of date.
    const RopeMesh& mesh() const;
    // Builds the mesh from the rope's particles as they are now.
    void rebuild() const;

private:
    // What the current mesh was built from.
    struct BuiltFrom {
        const Rope* rope = nullptr;
        std::uint64_t revision = 0;
        float thicknessScale = 0;
        glm::vec2 uvScale{0.f};
        float uvAnchor = 0;
        bool normalizeV = false;
        int sides = 0;
        bool operator==(const BuiltFrom&) const = default;
    };
    BuiltFrom current(const Rope* rope) const;
    void addPiece(const Rope& rope, const std::vector<int>& piece) const;

    // A cache of the drawing, not state of the rope: built on demand from const access.
    mutable RopeMesh mesh_;
    mutable BuiltFrom builtFrom_;
    mutable std::vector<float> arc_;      // per particle of a piece, reused
    mutable std::vector<glm::vec2> ring_; // cos and sin round one ring, reused
};

} // namespace engine::rope
