// The CPU mesh: sub-meshes, bounds, tangents and combining meshes.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/render_scene/mesh.h"
#include "engine/render_scene/primitives.h"

namespace {

using engine::Mesh;

// Exercises the CPU mesh without a window or a world. Vertices, coordinates, normals and index
// lists are set by hand, and the derived data (bounds, tangents, the flat triangle list, a
// combined mesh) is compared with values worked out from them. The tests also pin what happens
// with empty or mismatched input.
TEST(Mesh, SubMeshesAreHeldInOrderAndBoundsFollowTheVertices) {
    Mesh mesh;
    EXPECT_EQ(mesh.bounds().size, glm::vec3(0.f));
    mesh.setVertices({{-1, 2, 0}, {3, 2, 1}, {0, -2, 5}, {1, 1, 1}});
    // The vertices span x -1 to 3, y -2 to 2 and z 0 to 5, so the centre is (1, 0, 2.5).
    EXPECT_EQ(mesh.bounds().center, glm::vec3(1, 0, 2.5f));
    EXPECT_EQ(mesh.bounds().size, glm::vec3(4, 4, 5));
    mesh.setSubMeshes({{0, 1, 2}, {}, {1, 2, 3}});
    EXPECT_EQ(mesh.subMeshCount(), 3u);
    EXPECT_EQ(mesh.triangles(), (std::vector<std::uint32_t>{0, 1, 2, 1, 2, 3}));
    EXPECT_EQ(mesh.subMeshTriangles(2), (std::vector<std::uint32_t>{1, 2, 3}));
    EXPECT_TRUE(mesh.subMeshTriangles(1).empty());
    // An index past the last sub-mesh gives an empty list, the same answer as an empty sub-mesh.
    EXPECT_TRUE(mesh.subMeshTriangles(7).empty());
    mesh.setTriangles({0, 1, 2});
    EXPECT_EQ(mesh.subMeshCount(), 1u);
    mesh.setTangents({{1, 0, 0, 1}});
    EXPECT_FALSE(mesh.valid()); // one tangent for four vertices
}

TEST(Mesh, TangentsRunAlongUAndArePerpendicularToTheNormals) {
    Mesh quad;
    quad.setVertices({{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}}); // in the xz plane
    quad.setNormals({{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}});
    quad.setTriangles({0, 2, 1, 0, 3, 2});
    // The tangent's w is the sign that turns cross(normal, tangent) into the direction of growing
    // v. In the first layout the cross product is (0, 0, -1) while v grows along +z, so w is -1.
    // In the second u runs along z and v along x, and cross((0, 1, 0), (0, 0, 1)) is already +x,
    // so w is 1.
    for (const auto& [uv, tangent] : {std::pair{std::vector<glm::vec2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, glm::vec4(1, 0, 0, -1)},
                                      std::pair{std::vector<glm::vec2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}}, glm::vec4(0, 0, 1, 1)}}) {
        quad.setUV(uv);
        quad.recalculateTangents();
        ASSERT_EQ(quad.tangents().size(), 4u);
        for (const glm::vec4& t : quad.tangents()) {
            EXPECT_NEAR(glm::distance(t, tangent), 0.f, 1e-5f);
        }
    }
    quad.setUV({}); // without coordinates: still one unit tangent per vertex, across the normal
    quad.recalculateTangents();
    for (const glm::vec4& t : quad.tangents()) {
        EXPECT_NEAR(glm::length(glm::vec3(t)), 1.f, 1e-5f);
        EXPECT_NEAR(t.y, 0.f, 1e-5f);
    }
    for (auto type : {engine::PrimitiveType::Box, engine::PrimitiveType::Sphere, engine::PrimitiveType::Cylinder})
        EXPECT_EQ(engine::primitiveMesh(type)->tangents().size(), engine::primitiveMesh(type)->vertices().size());
}

TEST(Mesh, CombineAppendsPartsAndShiftsTheirIndices) {
    auto a = std::make_shared<Mesh>();
    a->setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    a->setUV({{0, 0}, {1, 0}, {0, 1}});
    a->setTriangles({0, 1, 2});
    auto b = std::make_shared<Mesh>();
    b->setVertices({{5, 5, 5}, {6, 5, 5}, {5, 6, 5}});
    b->setSubMeshes({{2, 1, 0}, {0, 1, 2}});
    const auto combined = Mesh::combine({a, nullptr, b});
    EXPECT_EQ(combined->vertices().size(), 6u);
    EXPECT_EQ(combined->subMeshCount(), 1u);
    // The second part starts after three vertices, so its indices move up by 3: {2, 1, 0} becomes
    // {5, 4, 3}. Its two sub-meshes are flattened into one, and the null entry adds nothing.
    EXPECT_EQ(combined->triangles(), (std::vector<std::uint32_t>{0, 1, 2, 5, 4, 3, 3, 4, 5}));
    EXPECT_EQ(combined->uv().size(), 6u); // zeros for the part without coordinates
    EXPECT_EQ(combined->uv()[4], glm::vec2(0.f));
    EXPECT_TRUE(combined->normals().empty()); // no part has any
    EXPECT_EQ(combined->bounds().size, glm::vec3(6, 6, 5));
    EXPECT_TRUE(combined->valid());
    EXPECT_TRUE(Mesh::combine({})->vertices().empty());
}

} // namespace
