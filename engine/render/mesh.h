#pragma once
// A triangle mesh held on the CPU: positions, normals, texture coordinates and triangle indices.
// Every edit moves `version()` on, so that a renderer knows when its GPU copy is stale. Meshes are
// shared through std::shared_ptr (a mesh filter's shared mesh, a primitive, a cut piece).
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

class Mesh {
public:
    std::string name;

    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<glm::vec3>& normals() const { return normals_; }
    const std::vector<glm::vec2>& uv() const { return uv_; }
    const std::vector<std::uint32_t>& triangles() const { return triangles_; } // three per triangle

    void setVertices(std::vector<glm::vec3> vertices);
    // As long as the vertices, or empty (recalculateNormals then fills them).
    void setNormals(std::vector<glm::vec3> normals);
    // As long as the vertices, or empty (all (0, 0)).
    void setUV(std::vector<glm::vec2> uv);
    void setTriangles(std::vector<std::uint32_t> triangles);
    // Area-weighted vertex normals from the triangles.
    void recalculateNormals();
    void clear();

    std::uint64_t version() const { return version_; }
    // Whether every index points at a vertex, the index count is a multiple of three and the
    // normals and uvs are either empty or as long as the vertices.
    bool valid() const;

    // A copy of an OBJ asset's data; normals are computed when the file has none.
    static std::shared_ptr<Mesh> fromAsset(const assets::MeshAsset& asset);

private:
    void touch() { ++version_; }

    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec2> uv_;
    std::vector<std::uint32_t> triangles_;
    std::uint64_t version_ = 0;
};

} // namespace engine
