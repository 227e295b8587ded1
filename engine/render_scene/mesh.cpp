/*
 * Stores a mesh as parallel per-vertex lists plus one flat index list, and derives bounds, normals
 * and tangents from them. A setter replaces one list and moves the version on without comparing
 * lengths, so the lists may disagree between calls; valid() is the check once all are in place.
 * Only the bounds follow new vertices by themselves. Normals depend on vertices and triangles, and
 * tangents on those plus uvs and normals, so after an edit they are recalculated in that order.
 */
#include "engine/render_scene/mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/mesh_asset.h"

namespace engine {
namespace {

// Some unit direction perpendicular to n (n unit length or zero).
glm::vec3 anyPerpendicular(const glm::vec3& n) {
    // The cross product shrinks to nothing when its inputs are nearly parallel, so the y axis
    // gives way to x once n leans close to it: n = (0, 1, 0) takes x and yields (0, 0, 1). A zero
    // n leaves length 0 and gets the x axis itself.
    const glm::vec3 other = std::abs(n.y) < 0.9f ? glm::vec3(0.f, 1.f, 0.f) : glm::vec3(1.f, 0.f, 0.f);
    const glm::vec3 t = glm::cross(other, n);
    const float length = glm::length(t);
    return length > 0.f ? t / length : glm::vec3(1.f, 0.f, 0.f);
}

// Appends `count` entries of `part` to `out`, or zeros when the part lacks the attribute.
template <class T>
void appendAttribute(std::vector<T>& out, const std::vector<T>& part, std::size_t count) {
    // A length that differs from count is treated as a missing attribute, so the output grows by
    // exactly count either way and stays in step with the vertices.
    if (part.size() == count)
        out.insert(out.end(), part.begin(), part.end());
    else
        out.resize(out.size() + count, T(0.f));
}

} // namespace

void Mesh::setVertices(std::vector<glm::vec3> vertices) {
    vertices_ = std::move(vertices);
    recalculateBounds();
    touch();
}

void Mesh::setTangents(std::vector<glm::vec4> tangents) {
    tangents_ = std::move(tangents);
    touch();
}

// Lists of 6 and 3 indices give starts 0 and 6, so sub-mesh 1 covers entries 6 to 8. With no lists
// at all, a single empty sub-mesh remains, which keeps subMeshCount() at 1.
void Mesh::setSubMeshes(const std::vector<std::vector<std::uint32_t>>& subMeshes) {
    triangles_.clear();
    subMeshStarts_.clear();
    for (const auto& list : subMeshes) {
        subMeshStarts_.push_back(triangles_.size());
        triangles_.insert(triangles_.end(), list.begin(), list.end());
    }
    if (subMeshStarts_.empty()) subMeshStarts_.push_back(0);
    touch();
}

std::vector<std::uint32_t> Mesh::subMeshTriangles(std::size_t subMesh) const {
    if (subMesh >= subMeshStarts_.size()) return {};
    const std::size_t begin = subMeshStarts_[subMesh];
    const std::size_t end = subMesh + 1 < subMeshStarts_.size() ? subMeshStarts_[subMesh + 1] : triangles_.size();
    return {triangles_.begin() + std::ptrdiff_t(begin), triangles_.begin() + std::ptrdiff_t(end)};
}

void Mesh::recalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from a vertex and not from zero keeps the origin out of the box when the mesh lies
    // away from it.
    glm::vec3 low = vertices_.front(), high = vertices_.front();
    for (const glm::vec3& v : vertices_) {
        low = glm::min(low, v);
        high = glm::max(high, v);
    }
    bounds_ = {(low + high) * 0.5f, high - low};
}

void Mesh::recalculateTangents() {
    // normals_[i] is read for each vertex below, so a list of another length is replaced first;
    // one of matching length is used as it stands.
    if (normals_.size() != vertices_.size()) normals_ = computeNormals(vertices_, triangles_);
    // Per-triangle directions of growing u (along) and v (across), summed at each vertex.
    std::vector<glm::vec3> along(vertices_.size(), glm::vec3(0.f)), across(vertices_.size(), glm::vec3(0.f));
    if (uv_.size() == vertices_.size()) {
        for (std::size_t t = 0; t + 2 < triangles_.size(); t += 3) {
            const std::uint32_t a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
            if (a >= vertices_.size() || b >= vertices_.size() || c >= vertices_.size()) continue;
            const glm::vec3 e1 = vertices_[b] - vertices_[a], e2 = vertices_[c] - vertices_[a];
            const glm::vec2 d1 = uv_[b] - uv_[a], d2 = uv_[c] - uv_[a];
            // Solves e1 = u * d1.x + v * d1.y and the same for e2, with area as the determinant.
            // Edges (2, 0, 0) and (0, 2, 0) with uv steps (1, 0) and (0, 1) give area 1, u = (2,
            // 0, 0) and v = (0, 2, 0). A near-zero area would blow up the division, so that
            // triangle adds nothing.
            const float area = d1.x * d2.y - d2.x * d1.y;
            if (std::abs(area) < 1e-12f) continue;
            const glm::vec3 u = (e1 * d2.y - e2 * d1.y) / area;
            const glm::vec3 v = (e2 * d1.x - e1 * d2.x) / area;
            for (std::uint32_t k : {a, b, c}) {
                along[k] += u;
                across[k] += v;
            }
        }
    }
    tangents_.resize(vertices_.size());
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        const glm::vec3& n = normals_[i];
        // Takes out the part along n so that the tangent lies in the surface; if next to nothing
        // is left, any perpendicular will do.
        glm::vec3 t = along[i] - n * glm::dot(n, along[i]);
        const float length = glm::length(t);
        t = length > 1e-6f ? t / length : anyPerpendicular(n);
        // Mirrored texture coordinates make across point against n x t, and w = -1 records that; a
        // zero sum gives 1.
        const float w = glm::dot(glm::cross(n, t), across[i]) < 0.f ? -1.f : 1.f;
        tangents_[i] = glm::vec4(t, w);
    }
    touch();
}

std::shared_ptr<Mesh> Mesh::combine(const std::vector<std::shared_ptr<const Mesh>>& parts) {
    // Found in a pass of its own, because an early part must already be padded when only a later
    // one has the attribute.
    bool anyNormals = false, anyUV = false, anyTangents = false;
    for (const auto& part : parts) {
        if (!part) continue;
        anyNormals |= !part->normals().empty();
        anyUV |= !part->uv().empty();
        anyTangents |= !part->tangents().empty();
    }
    std::vector<glm::vec3> vertices, normals;
    std::vector<glm::vec2> uv;
    std::vector<glm::vec4> tangents;
    std::vector<std::uint32_t> triangles;
    for (const auto& part : parts) {
        if (!part) continue;
        const std::size_t count = part->vertices().size();
        // Taken before this part's vertices go in: after a first part of 4 vertices, index 2 of
        // the next part becomes 6.
        const auto base = std::uint32_t(vertices.size());
        vertices.insert(vertices.end(), part->vertices().begin(), part->vertices().end());
        if (anyNormals) appendAttribute(normals, part->normals(), count);
        if (anyUV) appendAttribute(uv, part->uv(), count);
        if (anyTangents) appendAttribute(tangents, part->tangents(), count);
        for (std::uint32_t index : part->triangles()) triangles.push_back(index + base);
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->setVertices(std::move(vertices));
    mesh->setNormals(std::move(normals));
    mesh->setUV(std::move(uv));
    mesh->setTangents(std::move(tangents));
    mesh->setTriangles(std::move(triangles));
    return mesh;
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
    subMeshStarts_.assign(1, 0);
    touch();
}

// The version goes on counting and is not reset, so a cleared mesh does not pass for an earlier
// state of itself.
void Mesh::clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    tangents_.clear();
    triangles_.clear();
    subMeshStarts_.assign(1, 0);
    bounds_ = {};
    touch();
}

std::vector<glm::vec3> computeNormals(const std::vector<glm::vec3>& vertices, const std::vector<std::uint32_t>& triangles) {
    std::vector<glm::vec3> normals(vertices.size(), glm::vec3(0.f));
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
        // Opposite or zero-area faces can sum to zero, which has no direction to normalise.
        n = length > 0.f ? n / length : glm::vec3(0.f, 1.f, 0.f);
    }
    return normals;
}

void Mesh::recalculateNormals() {
    normals_ = computeNormals(vertices_, triangles_);
    touch();
}

bool Mesh::valid() const {
    if (triangles_.size() % 3 != 0) return false;
    if (!normals_.empty() && normals_.size() != vertices_.size()) return false;
    if (!uv_.empty() && uv_.size() != vertices_.size()) return false;
    if (!tangents_.empty() && tangents_.size() != vertices_.size()) return false;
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
    if (asset.normals().empty())
        mesh->recalculateNormals();
    else
        mesh->setNormals(asset.normals());
    mesh->recalculateTangents();
    return mesh;
}

} // namespace engine
