/*
 * Checks the tube mesh drawn around a rope: its vertex layout, texture coordinates, split after a
 * tear and refresh when the rope or a setting changes. Each mesh test builds a 4-unit rope of 21
 * particles, adds a renderer to the rope's object and compares the mesh with particle positions.
 * Vertices lie ring after ring, one ring per particle, so a ring's start is its number times the
 * ring size. The last test covers the rope cursor instead.
 */
#include <gtest/gtest.h>

#include "engine/rope/extruded_rope_renderer.h"
#include "engine/rope/rope_cursor.h"
#include "rope_fixture.h"

namespace hf::test {
namespace {

using RendererTest = RopeTest;

TEST_F(RendererTest, TubeFollowsTheParticles) {
    // No step is run in this test, so the rope stays straight along x and every ring must lie in a
    // plane of constant x.
    BuiltRope built = makeRope({0, 0, 0}, {4, 0, 0});
    auto& renderer = built.rope.sceneObject().addComponent<rope::ExtrudedRopeRenderer>();
    renderer.thicknessScale = 15.f;
    renderer.rebuild();
    const rope::RopeMesh& mesh = renderer.mesh();
    const std::size_t ring = 9; // 8 sides and the seam
    ASSERT_EQ(mesh.positions.size(), 21 * ring);
    ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
    ASSERT_EQ(mesh.uvs.size(), mesh.positions.size());
    // 20 segments with 8 sides of two triangles each give 960 indices; the seam vertex adds no
    // side.
    EXPECT_EQ(mesh.indices.size(), 20u * 8u * 6u);
    for (std::uint32_t i : mesh.indices) ASSERT_LT(i, mesh.positions.size());
    for (std::size_t p = 0; p < 21; ++p) {
        for (std::size_t s = 0; s < ring; ++s) {
            const glm::vec3 offset = mesh.positions[p * ring + s] - built.rope.position(int(p));
            EXPECT_NEAR(glm::length(offset), 0.1f * 15.f * rope::ExtrudedRopeRenderer::kRadiusPerScale, 1e-4f);
            EXPECT_NEAR(offset.x, 0.f, 1e-4f); // rings stand across the rope
            EXPECT_NEAR(glm::dot(glm::normalize(offset), mesh.normals[p * ring + s]), 1.f, 1e-4f);
        }
    }
    // Triangles face outwards.
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const glm::vec3 a = mesh.positions[mesh.indices[t]], b = mesh.positions[mesh.indices[t + 1]],
                        c = mesh.positions[mesh.indices[t + 2]];
        // The cross product follows the winding order, so a positive dot product with the vertex
        // normal means that the triangle faces away from the rope.
        const glm::vec3 n = glm::cross(b - a, c - a);
        EXPECT_GT(glm::dot(n, mesh.normals[mesh.indices[t]]), 0.f);
    }
}

TEST_F(RendererTest, TextureCoordinatesFollowScaleAnchorAndNormalising) {
    struct Case {
        bool normalizeV;
        float anchor;
        glm::vec2 scale;
        float startV, endV, endU;
    };
    BuiltRope built = makeRope({0, 0, 0}, {4, 0, 0});
    auto& renderer = built.rope.sceneObject().addComponent<rope::ExtrudedRopeRenderer>();
    // V is the distance along the rope, or its fraction when normalised, less the anchor's share,
    // times the scale. Unnormalised with anchor 1, the 4-unit rope runs from -4 to 0; normalised
    // with anchor 0.5 and scale 2, it runs from (0 - 0.5) * 2 = -1 to 1. U ends at the x scale.
    for (const Case& c : {Case{true, 0.f, {1, 1}, 0.f, 1.f, 1.f}, Case{false, 1.f, {1, 1}, -4.f, 0.f, 1.f},
                          Case{false, 0.f, {2, 0.5f}, 0.f, 2.f, 2.f}, Case{true, 0.5f, {1, 2}, -1.f, 1.f, 1.f}}) {
        renderer.normalizeV = c.normalizeV;
        renderer.uvAnchor = c.anchor;
        renderer.uvScale = c.scale;
        renderer.rebuild();
        const auto& uvs = renderer.mesh().uvs;
        EXPECT_NEAR(uvs.front().y, c.startV, 1e-4f);
        EXPECT_NEAR(uvs.back().y, c.endV, 1e-4f);
        EXPECT_NEAR(uvs.back().x, c.endU, 1e-4f);
    }
}

TEST_F(RendererTest, TornRopeIsDrawnAsSeparateTubesEveryFrame) {
    BuiltRope built = makeRope({0, 0, 0}, {4, 0, 0});
    auto& renderer = built.rope.sceneObject().addComponent<rope::ExtrudedRopeRenderer>();
    // Element 9 joins particles 9 and 10, so the first tube runs through 0 to 9 and then 21, the
    // second through 10 to 20.
    built.rope.tear(9);
    built.rope.rebuildConstraintsFromElements();
    step(); // the mesh is rebuilt after the frame's simulation
    // 22 particles in two tubes of 11 (the first ends at the new particle), still 20 segments.
    const auto& mesh = renderer.mesh();
    ASSERT_EQ(mesh.positions.size(), 22u * 9u);
    ASSERT_EQ(mesh.indices.size(), 20u * 8u * 6u);
    const std::uint32_t firstTube = 11 * 9;
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        // Vertices below 99 belong to the first tube; a triangle with corners on both sides of
        // that limit would bridge the tear.
        const bool a = mesh.indices[t] < firstTube, b = mesh.indices[t + 1] < firstTube, c = mesh.indices[t + 2] < firstTube;
        EXPECT_TRUE(a == b && b == c) << "triangle across the gap";
    }
    // The first tube's last ring sits on the new end particle, which has fallen with the rope.
    EXPECT_NEAR(mesh.positions[firstTube - 9].y - built.rope.position(21).y, 0.f, 0.1f + 1e-4f);
    EXPECT_LT(built.rope.position(21).y, 0.f);
}

TEST_F(RendererTest, TubeIsBuiltWhenAskedForAndFollowsMovesAndSettings) {
    BuiltRope built = makeRope({0, 0, 0}, {4, 0, 0});
    auto& renderer = built.rope.sceneObject().addComponent<rope::ExtrudedRopeRenderer>();
    // rebuild() is not called here, so mesh() itself has to supply an up-to-date tube.
    EXPECT_EQ(renderer.mesh().positions.size(), 21u * 9u);
    renderer.sides = 4;
    // Four sides and the seam make rings of 5, hence 105 vertices and the stride of 5 used below.
    EXPECT_EQ(renderer.mesh().positions.size(), 21u * 5u) << "a new setting gives a new tube";
    const std::uint64_t before = built.rope.revision();
    step(); // the free rope falls
    EXPECT_NE(built.rope.revision(), before);
    const auto& mesh = renderer.mesh();
    for (std::size_t p = 0; p < 21; ++p)
        EXPECT_NEAR(glm::distance(mesh.positions[p * 5], built.rope.position(int(p))),
                    0.1f * rope::ExtrudedRopeRenderer::kRadiusPerScale, 1e-4f)
            << "ring " << p << " round its particle";
    EXPECT_LT(built.rope.position(10).y, 0.f);
}

TEST_F(RendererTest, CursorHoldsItsPlaceAndDirection) {
    BuiltRope built = makeRope({0, 0, 0}, {4, 0, 0});
    auto& cursor = built.rope.sceneObject().addComponent<rope::RopeCursor>();
    cursor.cursorMu = 0.f;
    cursor.direction = true;
    // Running several steps shows that simulation alone neither moves the cursor nor adds or
    // removes particles.
    step(10);
    EXPECT_EQ(cursor.cursorMu, 0.f);
    EXPECT_TRUE(cursor.direction);
    EXPECT_EQ(built.rope.activeParticleCount(), 21); // the rope's length is untouched
}

} // namespace
} // namespace hf::test
