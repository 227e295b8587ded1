#pragma once
// The editable mesh of the splitter: parallel vertex lists (position, first texture channel,
// normal, tangent), a triangle index list and the box of the mesh it came from, with the
// geometric operations that a cut applies to its pieces.
//
// Every operation that reads the vertex lists by index needs them as long as `vertices`; a short
// list makes it throw std::out_of_range at the first missing entry (what it changed before that
// stays changed). `triangles` is read in whole triples; one or two trailing indices are ignored.
// All geometry is single precision.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/render_scene/mesh.h"

namespace SplitMesh {

// (x, y, width, height); x and y are the minimum corner.
struct UvRect {
    float x = 0.f, y = 0.f, width = 1.f, height = 1.f;
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
};

class MeshInfo {
public:
    std::vector<glm::vec3> vertices;
    std::vector<std::int32_t> triangles;
    std::vector<glm::vec2> texCoords;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec4> tangents;
    glm::vec3 size{0.f};   // box used by MapperCube: that of the source mesh, not kept in step
    glm::vec3 center{0.f};

    MeshInfo() = default;
    // Copies of the mesh's lists (every sub-mesh's indices in order) and its local bounds.
    explicit MeshInfo(const engine::Mesh& mesh);

    void Add(const glm::vec3& vert, const glm::vec2& uv, const glm::vec3& normal, const glm::vec4& tangent);
    // Appends a whole mesh, its indices raised past the vertices held before.
    void Add(const engine::Mesh& mesh);
    // A new engine mesh of one sub-mesh. Throws std::out_of_range on an index outside the vertices.
    std::shared_ptr<engine::Mesh> GetMesh() const;

    // The tangent of a flat surface with this normal: (t x normal, 1) with t = normal x up, or
    // normal x forward when that is zero. Not normalised.
    static glm::vec4 CalculateTangent(const glm::vec3& normal);
    // Swaps the second and third index of every triangle, negates the normals and sets every
    // tangent's w to -1.
    void Reverse();
    // Welds vertex pairs closer than `range` in position and texture coordinate whose normals'
    // dot product is above 0.999. Pairs are visited (i, j > i) in order; after a merge the vertex
    // that moves down into slot j is not compared with i in that pass.
    void CombineVertices(float range);
    // Per triangle, the texture coordinates of a box projection out of (size, center) along the
    // face's dominant axis, then mapped into `range`.
    void MapperCube(const UvRect& range);

    std::size_t vertexCount() const { return vertices.size(); }

private:
    void combineInPairOrder(float range);
};

// Normalised, or zero when the length is 1e-5 or less.
glm::vec3 normalizedOrZero(const glm::vec3& v);
glm::vec4 normalizedOrZero(const glm::vec4& v);
// x*x + y*y + z*z, in that order.
float sqrMagnitude(const glm::vec3& v);
float sqrMagnitude(const glm::vec2& v);

} // namespace SplitMesh
