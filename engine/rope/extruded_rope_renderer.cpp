/*
 * Turns the rope's particle positions into a triangle tube and caches it. mesh() compares the rope
 * and settings with those of the last build and calls rebuild() when they differ. rebuild()
 * prepares one unit circle, which addPiece() then places at each particle of a piece, in a frame
 * carried along from the particle before. The pieces share one vertex and index list.
 */
#include "engine/rope/extruded_rope_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/rope/rope.h"

namespace engine::rope {
namespace {

// A unit vector at right angles to `t`. The X axis is swapped for Y when `t` runs close to X,
// because the cross product of nearly parallel vectors is almost zero and cannot be normalized.
glm::vec3 perpendicular(const glm::vec3& t) {
    const glm::vec3 axis = std::abs(t.x) < 0.9f ? glm::vec3(1.f, 0.f, 0.f) : glm::vec3(0.f, 1.f, 0.f);
    return glm::normalize(glm::cross(t, axis));
}

} // namespace

ExtrudedRopeRenderer::BuiltFrom ExtrudedRopeRenderer::current(const Rope* rope) const {
    return {rope, rope ? rope->revision() : 0, thicknessScale, uvScale, uvAnchor, normalizeV, sides};
}

const RopeMesh& ExtrudedRopeRenderer::mesh() const {
    if (builtFrom_ != current(sceneObject().getComponent<Rope>())) rebuild();
    return mesh_;
}

void ExtrudedRopeRenderer::rebuild() const {
    mesh_.clear();
    const Rope* rope = sceneObject().getComponent<Rope>();
    // Recorded before the check for a rope, so an object without one keeps its empty mesh and does
    // not rebuild on each call.
    builtFrom_ = current(rope);
    if (!rope) return;
    const int ringSize = std::max(sides, 3) + 1; // the seam vertex repeats the first with U = 1
    ring_.resize(std::size_t(ringSize));
    for (int s = 0; s < ringSize; ++s) {
        const float angle = float(s) / float(ringSize - 1) * 2.f * std::numbers::pi_v<float>;
        ring_[std::size_t(s)] = {std::cos(angle), std::sin(angle)};
    }
    for (const auto& piece : rope->pieces()) addPiece(*rope, piece);
}

void ExtrudedRopeRenderer::addPiece(const Rope& rope, const std::vector<int>& piece) const {
    const int ringSize = int(ring_.size());
    const auto count = piece.size();
    arc_.assign(count, 0.f);
    std::vector<float>& arc = arc_;
    for (std::size_t i = 1; i < count; ++i)
        arc[i] = arc[i - 1] + glm::length(rope.position(piece[i]) - rope.position(piece[i - 1]));
    // Needs a piece with at least one particle; those from Rope::pieces() have two or more.
    const float total = arc.back();
    const float scaleV = normalizeV ? (total > 0 ? 1.f / total : 0.f) : 1.f;
    // Length along the piece at which V is 0. With a total of 4, uvAnchor 0.5 and normalizeV on,
    // the anchor is 2 and V runs from -0.5 to 0.5 before uvScale.y.
    const float anchor = uvAnchor * total;

    // Earlier pieces already have vertices in the mesh, so this piece's indices count from here.
    const auto first = std::uint32_t(mesh_.positions.size());
    glm::vec3 normal(0.f);
    for (std::size_t i = 0; i < count; ++i) {
        // Inside the piece the tangent spans both neighbours; at the two ends the clamped index
        // leaves the single adjoining segment.
        const glm::vec3 ahead = rope.position(piece[std::min(i + 1, count - 1)]);
        const glm::vec3 behind = rope.position(piece[i == 0 ? 0 : i - 1]);
        glm::vec3 tangent = ahead - behind;
        const float length = glm::length(tangent);
        tangent = length > 1e-7f ? tangent / length : glm::vec3(0.f, 1.f, 0.f);
        // Parallel transport keeps the rings from twisting along the rope.
        normal = i == 0 ? perpendicular(tangent) : normal - tangent * glm::dot(normal, tangent);
        // After a sharp bend the carried normal can lie almost along the new tangent, and little
        // is left once that part is removed. A fresh perpendicular avoids normalizing a near-zero
        // vector.
        if (glm::length(normal) < 1e-4f) normal = perpendicular(tangent);
        normal = glm::normalize(normal);
        const glm::vec3 binormal = glm::cross(tangent, normal);

        const glm::vec3 center = rope.position(piece[i]);
        const float radius = rope.radius(piece[i]) * thicknessScale * kRadiusPerScale;
        const float v = (arc[i] - anchor) * scaleV * uvScale.y;
        for (int s = 0; s < ringSize; ++s) {
            const float u = float(s) / float(ringSize - 1);
            const glm::vec2 round = ring_[std::size_t(s)];
            const glm::vec3 out = round.x * normal + round.y * binormal;
            mesh_.positions.push_back(center + out * radius);
            mesh_.normals.push_back(out);
            mesh_.uvs.push_back({u * uvScale.x, v});
        }
    }
    for (std::size_t i = 0; i + 1 < count; ++i) {
        // Rings lie one after another, ringSize vertices each: with 8 sides that is 9, so ring 1
        // of the first piece starts at vertex 9 and its neighbour at 18.
        const auto ring = first + std::uint32_t(i * std::size_t(ringSize));
        const auto next = ring + std::uint32_t(ringSize);
        for (int s = 0; s + 1 < ringSize; ++s) {
            const auto a = ring + std::uint32_t(s), b = a + 1, c = next + std::uint32_t(s), d = c + 1;
            mesh_.indices.insert(mesh_.indices.end(), {a, b, c, b, d, c}); // counter-clockwise from outside
        }
    }
}

} // namespace engine::rope

#include "engine/data/component_fields.h"

namespace engine::rope {
HF_COMPONENT(ExtrudedRopeRenderer, thicknessScale, uvScale, uvAnchor, normalizeV, sides)
} // namespace engine::rope
