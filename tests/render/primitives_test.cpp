// The built-in meshes: sizes like the default colliders, outward faces, sound indices.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/render_scene/primitives.h"

namespace {

using engine::PrimitiveType;

// Checks the generated primitive shapes against a table of expected half extents. The first two
// tests build the shapes in that table and inspect their raw vertex, normal and index arrays,
// using an axis-aligned box gathered from the vertices rather than the mesh's own bounds. The rest
// cover the quad's facing, the shared mesh cache, and a mesh's version counter and validity rules.
struct Bounds {
    // The box starts inside out, so the first vertex replaces both corners.
    glm::vec3 min{1e9f}, max{-1e9f};
};

Bounds boundsOf(const engine::Mesh& mesh) {
    Bounds b;
    for (const glm::vec3& v : mesh.vertices()) b.min = glm::min(b.min, v), b.max = glm::max(b.max, v);
    return b;
}

struct Case {
    PrimitiveType type;
    // Half the full size along each axis: the capsule's y of 1 means it is 2 units tall, caps
    // included.
    glm::vec3 halfExtent;
};
const Case kCases[] = {
    {PrimitiveType::Box, {0.5f, 0.5f, 0.5f}},      {PrimitiveType::Sphere, {0.5f, 0.5f, 0.5f}},
    {PrimitiveType::Capsule, {0.5f, 1.f, 0.5f}},   {PrimitiveType::Cylinder, {0.5f, 1.f, 0.5f}},
    {PrimitiveType::Quad, {0.5f, 0.5f, 0.f}},
};

TEST(Primitives, AreCentredAndSizedLikeTheirColliders) {
    for (const Case& c : kCases) {
        const auto mesh = engine::buildPrimitive(c.type);
        ASSERT_TRUE(mesh->valid()) << mesh->name;
        ASSERT_FALSE(mesh->triangles().empty()) << mesh->name;
        EXPECT_EQ(mesh->normals().size(), mesh->vertices().size()) << mesh->name;
        EXPECT_EQ(mesh->uv().size(), mesh->vertices().size()) << mesh->name;
        const Bounds b = boundsOf(*mesh);
        EXPECT_TRUE(glm::all(glm::epsilonEqual(b.max, c.halfExtent, 1e-4f))) << mesh->name;
        EXPECT_TRUE(glm::all(glm::epsilonEqual(b.min, -c.halfExtent, 1e-4f))) << mesh->name;
    }
}

// Every triangle's winding agrees with its vertex normals, and closed shapes' normals point
// away from the centre: a flipped face would be lit from the wrong side.
TEST(Primitives, FacesAndNormalsPointOutwards) {
    for (const Case& c : kCases) {
        const auto mesh = engine::buildPrimitive(c.type);
        const auto& v = mesh->vertices();
        const auto& n = mesh->normals();
        const auto& t = mesh->triangles();
        for (std::size_t i = 0; i < t.size(); i += 3) {
            // The cross product follows the winding order, so swapping two indices of a triangle
            // reverses it.
            const glm::vec3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
            if (glm::length(face) < 1e-8f) continue; // a pole's sliver
            const glm::vec3 centroid = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3.f;
            // The sum is left undivided because only the sign of the dot product below matters.
            const glm::vec3 averageNormal = n[t[i]] + n[t[i + 1]] + n[t[i + 2]];
            EXPECT_GT(glm::dot(face, averageNormal), 0.f) << mesh->name << " triangle " << i / 3;
            // The quad is flat and centred on the origin, so its centroids lie in its own plane
            // and their dot product with the face would be 0.
            if (c.type != PrimitiveType::Quad) {
                EXPECT_GT(glm::dot(face, centroid), 0.f) << mesh->name << " triangle " << i / 3;
            }
        }
        for (const glm::vec3& normal : n) EXPECT_NEAR(glm::length(normal), 1.f, 1e-4f) << mesh->name;
    }
}

TEST(Primitives, TheQuadFacesTheCamera) {
    const auto quad = engine::buildPrimitive(PrimitiveType::Quad);
    for (const glm::vec3& normal : quad->normals()) EXPECT_EQ(normal, glm::vec3(0, 0, -1));
}

TEST(Primitives, TheSharedMeshIsBuiltOnce) {
    // This compares pointers: the same type must return the same mesh object, not an equal copy.
    EXPECT_EQ(engine::primitiveMesh(PrimitiveType::Sphere), engine::primitiveMesh(PrimitiveType::Sphere));
    EXPECT_NE(engine::primitiveMesh(PrimitiveType::Sphere), engine::primitiveMesh(PrimitiveType::Box));
}

TEST(Mesh, EditsMoveTheVersionAndValidityChecksIndices) {
    engine::Mesh mesh;
    const auto before = mesh.version();
    mesh.setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh.setTriangles({0, 1, 2});
    EXPECT_GT(mesh.version(), before);
    EXPECT_TRUE(mesh.valid());
    mesh.recalculateNormals();
    ASSERT_EQ(mesh.normals().size(), 3u);
    EXPECT_EQ(mesh.normals()[0], glm::vec3(0, 0, 1));
    // Three vertices allow indices 0 to 2, so 3 is out of range.
    mesh.setTriangles({0, 1, 3});
    EXPECT_FALSE(mesh.valid());
    // Two indices do not make a whole triangle.
    mesh.setTriangles({0, 1});
    EXPECT_FALSE(mesh.valid());
    mesh.setTriangles({0, 1, 2});
    // One coordinate for three vertices breaks the rule that a filled attribute array matches the
    // vertex count.
    mesh.setUV({{0, 0}});
    EXPECT_FALSE(mesh.valid());
}

} // namespace
