#pragma once
// A triangle mesh held on the CPU: positions, normals, tangents, texture coordinates and triangle
// indices in one or more sub-meshes. Every edit moves `version()` on, so that a renderer knows
// when its GPU copy is stale. Meshes are shared through std::shared_ptr (a mesh filter's shared
// mesh, a primitive, a cut piece).
//
// The index lists of the sub-meshes are held one after another: triangles() is all of them in
// order, subMeshTriangles(i) one of them. The local bounds follow the vertices.
#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {

namespace assets {
class MeshAsset;
}

// Area-weighted vertex normals of a triangle list (indices out of range are passed over; a vertex
// on no triangle gets (0, 1, 0)).
std::vector<glm::vec3> computeNormals(const std::vector<glm::vec3>& vertices, const std::vector<std::uint32_t>& triangles);

// An axis-aligned box in the mesh's local space.
struct MeshBounds {
    glm::vec3 center{0.f};
    glm::vec3 size{0.f};
    bool operator==(const MeshBounds&) const = default;
};

class Mesh {
public:
    std::string name;

    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<glm::vec3>& normals() const { return normals_; }
    const std::vector<glm::vec2>& uv() const { return uv_; }
    // x, y, z the direction along u, w the sign of the bitangent (normal x tangent x w).
    const std::vector<glm::vec4>& tangents() const { return tangents_; }
    // Every sub-mesh's indices, in order; three per triangle.
    const std::vector<std::uint32_t>& triangles() const { return triangles_; }
    std::size_t subMeshCount() const { return subMeshStarts_.size(); }
    // A copy of one sub-mesh's indices (empty for an index out of range).
    std::vector<std::uint32_t> subMeshTriangles(std::size_t subMesh) const;
    // The box around the vertices (zero size for no vertices), kept up to date by setVertices.
    const MeshBounds& bounds() const { return bounds_; }

    void setVertices(std::vector<glm::vec3> vertices);
    // As long as the vertices, or empty (recalculateNormals then fills them).
    void setNormals(std::vector<glm::vec3> normals);
    // As long as the vertices, or empty (all (0, 0)).
    void setUV(std::vector<glm::vec2> uv);
    // As long as the vertices, or empty.
    void setTangents(std::vector<glm::vec4> tangents);
    // The whole index list as one sub-mesh.
    void setTriangles(std::vector<std::uint32_t> triangles);
    // One index list per sub-mesh.
    void setSubMeshes(const std::vector<std::vector<std::uint32_t>>& subMeshes);
    // Area-weighted vertex normals from the triangles.
    void recalculateNormals();
    // Tangents along the texture's u direction, made perpendicular to the normals (normals are
    // computed first when there are none). Without texture coordinates, or on a triangle whose
    // coordinates do not span an area, a vertex gets some direction perpendicular to its normal.
    void recalculateTangents();
    void recalculateBounds();
    void clear();

    // One mesh of the parts' vertices one after another, with every part's indices shifted past
    // the vertices before it, in a single sub-mesh. An attribute that some parts lack is filled
    // with zeros for their vertices, so the lists stay parallel; one that every part lacks stays
    // empty. Null parts are passed over.
    static std::shared_ptr<Mesh> combine(const std::vector<std::shared_ptr<const Mesh>>& parts);

    std::uint64_t version() const { return version_; }
    // Whether every index points at a vertex, the index count is a multiple of three and the
    // normals, uvs and tangents are each either empty or as long as the vertices.
    bool valid() const;

    // A copy of an OBJ asset's data; normals are computed when the file has none, tangents always.
    static std::shared_ptr<Mesh> fromAsset(const assets::MeshAsset& asset);

private:
    void touch() { ++version_; }

    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec2> uv_;
    std::vector<glm::vec4> tangents_;
    std::vector<std::uint32_t> triangles_;
    std::vector<std::size_t> subMeshStarts_{0}; // where each sub-mesh begins in triangles_
    MeshBounds bounds_;
    std::uint64_t version_ = 0;
};

} // namespace engine
