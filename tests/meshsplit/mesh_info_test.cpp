/*
 * Exercises tangents, reversal, welding, cube mapping and the conversion from and to an engine
 * mesh. Most tests build a small MeshInfo by hand, run one operation and compare its parallel
 * vertex lists and the triangle indices that address them. Welding is also compared with a plain
 * pairwise version on seeded random meshes. Several tests pin down what happens when a list is too
 * short or an index lies outside the vertices.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <random>
#include <stdexcept>

#include "engine/render_scene/mesh.h"
#include "meshsplit/mesh_info.h"

using SplitMesh::MeshInfo;
using SplitMesh::UvRect;

namespace {

void expectVec(const glm::vec4& actual, const glm::vec4& expected, const char* what) {
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(actual[k], expected[k], 1e-6f) << what << " component " << k;
}

// Three vertices of one triangle with the given positions, one coordinate and normal each.
MeshInfo triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    MeshInfo m;
    // The normal is (0, 0, 1) whatever the positions are, so a test about the direction of the
    // face depends on the positions alone.
    for (const glm::vec3& p : {a, b, c}) m.Add(p, {0.f, 0.f}, {0.f, 0.f, 1.f}, {1.f, 0.f, 0.f, 1.f});
    m.triangles = {0, 1, 2};
    return m;
}

TEST(MeshInfoTangent, FlatSurfaceRuleAndItsFallback) {
    struct Case {
        glm::vec3 normal;
        glm::vec4 tangent;
    };
    // The expected tangent is up minus its part along the normal. For (0, 0.6, 0.8) the dot with
    // up is 0.6, which leaves (0, 1 - 0.36, -0.48). For a normal along up or down nothing would be
    // left, so forward takes its place.
    const Case cases[] = {
        {{0.f, 0.f, 1.f}, {0.f, 1.f, 0.f, 1.f}},
        {{0.f, 1.f, 0.f}, {0.f, 0.f, 1.f, 1.f}},  // parallel to up: the forward fallback
        {{0.f, -1.f, 0.f}, {0.f, 0.f, 1.f, 1.f}},
        {{0.f, 0.6f, 0.8f}, {0.f, 0.64f, -0.48f, 1.f}}, // length 0.8: not normalised
    };
    for (const Case& c : cases) expectVec(MeshInfo::CalculateTangent(c.normal), c.tangent, "tangent");
}

TEST(MeshInfoReverse, SwapsWindingNegatesNormalsAndPinsTangentSign) {
    MeshInfo m = triangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    m.Add({1, 1, 0}, {0, 0}, {0, 1, 0}, {1, 0, 0, -1});
    m.triangles = {0, 1, 2, 3, 1}; // a trailing pair is not a triangle
    m.Reverse();
    EXPECT_EQ(m.triangles, (std::vector<int>{0, 2, 1, 3, 1}));
    EXPECT_EQ(m.normals[0], glm::vec3(0, 0, -1));
    EXPECT_EQ(m.normals[3], glm::vec3(0, -1, 0));
    // A second reversal restores the winding and the normals but not the tangents' w, which is now
    // -1 even for the vertices that began with +1.
    m.Reverse();
    EXPECT_EQ(m.triangles, (std::vector<int>{0, 1, 2, 3, 1}));
    EXPECT_EQ(m.normals[0], glm::vec3(0, 0, 1));
    for (const glm::vec4& t : m.tangents) EXPECT_EQ(t.w, -1.f); // set, not negated
    EXPECT_EQ(glm::vec3(m.tangents[0]), glm::vec3(1, 0, 0));
}

TEST(MeshInfoReverse, ShortNormalListFailsAtTheFirstMissingEntry) {
    MeshInfo m = triangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    m.normals.pop_back();
    EXPECT_THROW(m.Reverse(), std::out_of_range);
    EXPECT_EQ(m.normals[0], glm::vec3(0, 0, -1)); // changed before the failure, stays changed
}

TEST(MeshInfoWeld, ThreeIdenticalVerticesLeaveTwo) {
    MeshInfo m = triangle({0, 0, 0}, {0, 0, 0}, {0, 0, 0});
    m.Add({5, 0, 0}, {0, 0}, {0, 0, 1}, {1, 0, 0, 1});
    m.triangles = {0, 1, 2, 2, 3, 1};
    m.CombineVertices(0.001f);
    // 1 merges into 0; the old 2 moves to slot 1 and is not compared with 0 again in that pass.
    ASSERT_EQ(m.vertices.size(), 3u);
    // Removing slot 1 turns index 1 into 0, 2 into 1 and 3 into 2. The parallel lists lose the
    // same slot, so each is left with three entries.
    EXPECT_EQ(m.triangles, (std::vector<int>{0, 0, 1, 1, 2, 0}));
    EXPECT_EQ(m.vertices[2], glm::vec3(5, 0, 0));
    EXPECT_EQ(m.normals.size(), 3u);
    EXPECT_EQ(m.tangents.size(), 3u);
    EXPECT_EQ(m.texCoords.size(), 3u);
}

TEST(MeshInfoWeld, BoundsAreStrict) {
    struct Case {
        const char* what;
        glm::vec3 position;
        glm::vec2 uv;
        glm::vec3 normal;
        bool welded;
    };
    const float r = 0.001f;
    // Each case departs from the first vertex in one property. The normals with y = 0.5 are not of
    // unit length, but their dot with (1, 0, 0) is simply their x, which puts 0.999f exactly on
    // the bound.
    const Case cases[] = {
        {"same", {0, 0, 0}, {0, 0}, {1, 0, 0}, true},
        {"position exactly range apart", {r, 0, 0}, {0, 0}, {1, 0, 0}, false},
        {"position just inside", {0.0009f, 0, 0}, {0, 0}, {1, 0, 0}, true},
        {"coordinate exactly range apart", {0, 0, 0}, {0, r}, {1, 0, 0}, false},
        {"normals' dot exactly 0.999", {0, 0, 0}, {0, 0}, {0.999f, 0.5f, 0}, false},
        {"normals' dot above 0.999", {0, 0, 0}, {0, 0}, {0.9991f, 0.5f, 0}, true},
        {"opposite normals", {0, 0, 0}, {0, 0}, {-1, 0, 0}, false},
    };
    for (const Case& c : cases) {
        MeshInfo m;
        m.Add({0, 0, 0}, {0, 0}, {1, 0, 0}, {0, 0, 1, 1});
        m.Add(c.position, c.uv, c.normal, {0, 0, 1, 1});
        m.triangles = {0, 1, 1};
        m.CombineVertices(r);
        EXPECT_EQ(m.vertices.size(), c.welded ? 1u : 2u) << c.what;
        // A weld redirects indices but removes no triangle, so the degenerate {0, 0, 0} stays in
        // the list.
        const std::vector<int> expected = c.welded ? std::vector<int>{0, 0, 0} : std::vector<int>{0, 1, 1};
        EXPECT_EQ(m.triangles, expected) << c.what;
    }
}

TEST(MeshInfoWeld, ShortCoordinateListFails) {
    MeshInfo m = triangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    m.texCoords.resize(1);
    EXPECT_THROW(m.CombineVertices(0.001f), std::out_of_range);
}

// A triangle in the plane z = 0 of a box from (0, 0, -1) to (2, 4, 1).
MeshInfo boxedTriangle() {
    MeshInfo m = triangle({0, 0, 0}, {2, 0, 0}, {2, 4, 0});
    m.center = {1, 2, 0};
    m.size = {2, 4, 2};
    return m;
}

TEST(MeshInfoMapperCube, ProjectsAlongTheFaceAxisIntoTheRectangle) {
    MeshInfo m = boxedTriangle();
    m.MapperCube(UvRect{0, 0, 1, 1});
    // The face looks along z, so u and v come from x and y as (position - center) / size + 0.5:
    // the corner (2, 0, 0) gives (0.5 + 0.5, -0.5 + 0.5) = (1, 0). The half rectangle then maps u
    // to 0.5 + 0.5 * u, which moves 0 to 0.5 and leaves 1 at 1.
    EXPECT_EQ(m.texCoords, (std::vector<glm::vec2>{{0, 0}, {1, 0}, {1, 1}}));
    MeshInfo half = boxedTriangle();
    half.MapperCube(UvRect{0.5f, 0, 0.5f, 1});
    EXPECT_EQ(half.texCoords, (std::vector<glm::vec2>{{0.5f, 0}, {1, 0}, {1, 1}}));
}

TEST(MeshInfoMapperCube, TiedFaceKeepsItsCoordinatesButStillMapsThem) {
    // Face normal (1, 1, 0)/sqrt 2 in a unit box: |f.x| = |f.y| > |f.z|.
    MeshInfo m = triangle({0, 0, 0}, {0, 0, 1}, {1, -1, 0});
    m.texCoords = {{0.2f, 0.4f}, {1, 1}, {0, 0}};
    m.center = {0, 0, 0};
    m.size = {1, 1, 1};
    m.MapperCube(UvRect{0.5f, 0.5f, 0.5f, 0.5f});
    // No axis is strictly the largest, so nothing is projected, and the old coordinates go through
    // the rectangle: 0.5 + 0.5 * 0.2 = 0.6 and 0.5 + 0.5 * 0.4 = 0.7.
    EXPECT_EQ(m.texCoords, (std::vector<glm::vec2>{{0.6f, 0.7f}, {1, 1}, {0.5f, 0.5f}}));
}

TEST(MeshInfoMapperCube, ShortCoordinatesAreReplacedEvenWithoutTriangles) {
    MeshInfo m;
    m.vertices = {{0, 0, 0}, {1, 1, 1}};
    // One coordinate for two vertices: the list is not padded but replaced with zeros, so (3, 3)
    // is lost as well.
    m.texCoords = {{3, 3}};
    m.MapperCube(UvRect{});
    EXPECT_EQ(m.texCoords, (std::vector<glm::vec2>{{0, 0}, {0, 0}}));
}

TEST(MeshInfoMapperCube, IndexOutsideTheVerticesFails) {
    MeshInfo m = boxedTriangle();
    m.triangles = {0, 1, 7};
    EXPECT_THROW(m.MapperCube(UvRect{}), std::out_of_range);
}

TEST(MeshInfoEngineMesh, ReadsEverySubMeshAndTheBoundsAndWritesOneSubMesh) {
    engine::Mesh mesh;
    mesh.setVertices({{-1, 0, 0}, {3, 0, 0}, {0, 2, -4}, {0, 0, 4}});
    mesh.setUV({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    mesh.setNormals({{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}});
    mesh.setTangents({{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, -1}, {1, 0, 0, 1}});
    mesh.setSubMeshes({{0, 1, 2}, {2, 1, 3}});
    MeshInfo info(mesh);
    // The index lists of both submeshes are joined in order. The division between them is not
    // kept, so GetMesh writes a single submesh.
    EXPECT_EQ(info.triangles, (std::vector<int>{0, 1, 2, 2, 1, 3}));
    // The vertices span -1 to 3, 0 to 2 and -4 to 4, which gives the middle (1, 1, 0) and the
    // extent (4, 2, 8).
    EXPECT_EQ(info.center, glm::vec3(1, 1, 0));
    EXPECT_EQ(info.size, glm::vec3(4, 2, 8));
    EXPECT_EQ(info.tangents[2].w, -1.f);

    const auto back = info.GetMesh();
    EXPECT_EQ(back->subMeshCount(), 1u);
    EXPECT_EQ(back->triangles(), (std::vector<std::uint32_t>{0, 1, 2, 2, 1, 3}));
    EXPECT_EQ(back->uv(), mesh.uv());
    EXPECT_EQ(back->tangents(), mesh.tangents());
    EXPECT_EQ(back->bounds(), mesh.bounds());

    // Index 9 lies beyond the four vertices, so the added triangle must make the conversion fail.
    info.triangles.push_back(9);
    info.triangles.push_back(0);
    info.triangles.push_back(1);
    EXPECT_THROW(info.GetMesh(), std::out_of_range);
}

TEST(MeshInfoEngineMesh, AddMeshShiftsItsIndicesAndKeepsTheBox) {
    engine::Mesh mesh;
    mesh.setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh.setUV({{0, 0}, {1, 0}, {0, 1}});
    mesh.recalculateTangents();
    mesh.setTriangles({0, 1, 2});
    MeshInfo m = boxedTriangle();
    m.Add(mesh);
    EXPECT_EQ(m.vertices.size(), 6u);
    // The incoming {0, 1, 2} is shifted by the three vertices already present and becomes {3, 4,
    // 5}.
    EXPECT_EQ(m.triangles, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(m.size, glm::vec3(2, 4, 2));

    engine::Mesh bare; // no normals or tangents
    bare.setVertices({{0, 0, 0}});
    EXPECT_THROW(m.Add(bare), std::out_of_range);
}

} // namespace

namespace {

// The weld exactly as defined, pair by pair, for comparison.
void weldPairByPair(MeshInfo& m, float range) {
    const float r2 = range * range;
    // j moves on even after an erase, so the vertex that slides into slot j is not compared with
    // this i. That is why three equal vertices leave two, and CombineVertices has to give the same
    // result.
    for (std::size_t i = 0; i < m.vertices.size(); ++i)
        for (std::size_t j = i + 1; j < m.vertices.size(); ++j) {
            const glm::vec3 dp = m.vertices[i] - m.vertices[j];
            const glm::vec2 dt = m.texCoords[i] - m.texCoords[j];
            const float d = dp.x * dp.x + dp.y * dp.y + dp.z * dp.z;
            const float e = dt.x * dt.x + dt.y * dt.y;
            const float n = glm::dot(m.normals[i], m.normals[j]);
            if (!(d < r2 && e < r2 && n > 0.999f)) continue;
            // Indices to j now point to i, and those above j drop by one to match the erase below.
            // With i = 0 and j = 1, {0, 1, 2} becomes {0, 0, 1}.
            for (int& index : m.triangles) {
                if (index == int(j))
                    index = int(i);
                else if (index > int(j))
                    --index;
            }
            m.vertices.erase(m.vertices.begin() + std::ptrdiff_t(j));
            m.normals.erase(m.normals.begin() + std::ptrdiff_t(j));
            m.tangents.erase(m.tangents.begin() + std::ptrdiff_t(j));
            m.texCoords.erase(m.texCoords.begin() + std::ptrdiff_t(j));
        }
}

// Vertices crowded onto a few lattice points (and just off them), with few coordinates and
// normals, so that many pairs are near the weld's bounds and runs of equal vertices are common.
MeshInfo crowdedMesh(std::mt19937& random, std::size_t count, float range) {
    std::uniform_int_distribution<int> lattice(-2, 2), choice(0, 3), coin(0, 1);
    // Up to one and a half ranges per axis, so a moved vertex can land on either side of the weld
    // distance.
    std::uniform_real_distribution<float> jitter(-1.5f * range, 1.5f * range);
    // The first normal is listed twice, so half the draws agree. The third has a dot of 0.999 with
    // it, right at the bound, and the last is perpendicular to the others.
    const glm::vec3 normals[4] = {{0, 0, 1}, {0, 0, 1}, {0, 0.0447f, 0.999f}, {1, 0, 0}};
    // 0.0005 lies within both ranges the test uses, 0.5 far outside them.
    const glm::vec2 coords[4] = {{0, 0}, {0, 0}, {0.0005f, 0}, {0.5f, 0.5f}};
    MeshInfo m;
    for (std::size_t k = 0; k < count; ++k) {
        glm::vec3 p = glm::vec3(lattice(random), lattice(random), lattice(random)) * 0.01f;
        if (coin(random)) p += glm::vec3(jitter(random), jitter(random), jitter(random));
        m.Add(p, coords[choice(random)], normals[choice(random)], {1, 0, 0, float(k)});
    }
    std::uniform_int_distribution<int> index(0, int(count) - 1);
    for (std::size_t k = 0; k < 3 * count; ++k) m.triangles.push_back(index(random));
    return m;
}

TEST(MeshInfoWeld, MergesTheSameVerticesIntoTheSameSlotsAsThePairwiseOrder) {
    std::mt19937 random(7);
    int mergedRounds = 0;
    for (int round = 0; round < 300; ++round) {
        // Every third round uses the small range, and the count runs from 2 to 151 vertices.
        const float range = round % 3 == 0 ? 0.001f : 0.004f;
        const std::size_t count = std::size_t(2 + round % 150);
        MeshInfo fast = crowdedMesh(random, count, range);
        // Copied before the weld, so both versions start from the same mesh.
        MeshInfo reference = fast;
        fast.CombineVertices(range);
        weldPairByPair(reference, range);
        mergedRounds += reference.vertexCount() < count;
        // Exact equality is meant, floats included: a weld removes vertices but never averages
        // them.
        ASSERT_EQ(fast.vertices, reference.vertices) << "round " << round;
        ASSERT_EQ(fast.tangents, reference.tangents) << "round " << round; // w tells the vertices apart
        ASSERT_EQ(fast.normals, reference.normals) << "round " << round;
        ASSERT_EQ(fast.texCoords, reference.texCoords) << "round " << round;
        ASSERT_EQ(fast.triangles, reference.triangles) << "round " << round;
    }
    // Guards against comparing meshes in which nothing welds: more than half of the 300 rounds
    // must lose a vertex.
    EXPECT_GT(mergedRounds, 150); // the meshes do weld
}

} // namespace
