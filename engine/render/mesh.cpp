/*
 * Holds the edits of a CPU mesh, the computing of its normals and the check that its arrays agree.
 * Each edit replaces or empties whole arrays and moves the version on, which MeshCache compares to
 * decide on a new upload. Setters do not check lengths, so the arrays may disagree between two
 * calls; valid() judges the result.
 */
#include "engine/render/mesh.h"

#include "engine/assets/mesh_asset.h"

namespace engine {

void Mesh::setVertices(std::vector<glm::vec3> vertices) {
    vertices_ = std::move(vertices);
    touch();
}

void Mesh::setNormals(std::vector<glm::vec3> normals) {
    normals_ = std::move(normals);
    touch();
}

void Mesh::setUV(std::vector<glm::vec2> uv) {
    uv_ = std::move(uv);
    touch();
}

void Mesh::setTriangles(std::vector<std::uint32_t> triangles) {
    triangles_ = std::move(triangles);
    touch();
}

void Mesh::clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    triangles_.clear();
    touch();
}

std::vector<glm::vec3> computeNormals(const std::vector<glm::vec3>& vertices, const std::vector<std::uint32_t>& triangles) {
    std::vector<glm::vec3> normals(vertices.size(), glm::vec3(0.f));
    // The bound drops an incomplete last triangle: of 7 indices, only the first 6 are used.
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const std::uint32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        // The cross product's length is twice the triangle's area: larger faces weigh more.
        const glm::vec3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (glm::vec3& n : normals) {
        const float length = glm::length(n);
        // The sum is zero for an unused vertex or where opposite faces cancel out; dividing by
        // that length would give NaN.
        n = length > 0.f ? n / length : glm::vec3(0.f, 1.f, 0.f);
    }
    return normals;
}

void Mesh::recalculateNormals() {
    normals_ = computeNormals(vertices_, triangles_);
    touch();
}

// An empty mesh passes, so MeshCache::get() tests for missing triangles on its own.
bool Mesh::valid() const {
    if (triangles_.size() % 3 != 0) return false;
    if (!normals_.empty() && normals_.size() != vertices_.size()) return false;
    if (!uv_.empty() && uv_.size() != vertices_.size()) return false;
    for (std::uint32_t index : triangles_)
        if (index >= vertices_.size()) return false;
    return true;
}

std::shared_ptr<Mesh> Mesh::fromAsset(const assets::MeshAsset& asset) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = asset.name();
    mesh->setVertices(asset.positions());
    mesh->setUV(asset.uvs());
    mesh->setTriangles(asset.indices());
    // Comes last because computing normals reads the vertices and triangles set above.
    if (asset.normals().empty())
        mesh->recalculateNormals();
    else
        mesh->setNormals(asset.normals());
    return mesh;
}

} // namespace engine
