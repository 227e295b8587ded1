#include "meshsplit/mesh_info.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "meshsplit/meshsplit_texts.h"

namespace SplitMesh {
namespace {

constexpr glm::vec3 kUp{0.f, 1.f, 0.f};
constexpr glm::vec3 kForward{0.f, 0.f, 1.f};
// Two vectors are equal when their squared distance is below this.
constexpr float kEqualSqr = 1e-5f * 1e-5f;
constexpr float kNormalizeMin = 1e-5f;

glm::vec3 cross(const glm::vec3& a, const glm::vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Entry i of an attribute list, or out_of_range naming the list.
template <class T>
T& entry(std::vector<T>& list, std::size_t i, const char* name) {
    if (i >= list.size()) throw std::out_of_range(std::string(texts::kAttributeMissing) + name);
    return list[i];
}

template <class T>
void eraseAt(std::vector<T>& list, std::size_t i, const char* name) {
    if (i >= list.size()) throw std::out_of_range(std::string(texts::kAttributeMissing) + name);
    list.erase(list.begin() + std::ptrdiff_t(i));
}

} // namespace

float sqrMagnitude(const glm::vec3& v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
float sqrMagnitude(const glm::vec2& v) { return v.x * v.x + v.y * v.y; }

glm::vec3 normalizedOrZero(const glm::vec3& v) {
    const float length = std::sqrt(sqrMagnitude(v));
    return length > kNormalizeMin ? v / length : glm::vec3(0.f);
}

glm::vec4 normalizedOrZero(const glm::vec4& v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z + v.w * v.w);
    return length > kNormalizeMin ? v / length : glm::vec4(0.f);
}

MeshInfo::MeshInfo(const engine::Mesh& mesh)
    : vertices(mesh.vertices()),
      triangles(mesh.triangles().begin(), mesh.triangles().end()),
      texCoords(mesh.uv()),
      normals(mesh.normals()),
      tangents(mesh.tangents()),
      size(mesh.bounds().size),
      center(mesh.bounds().center) {}

void MeshInfo::Add(const glm::vec3& vert, const glm::vec2& uv, const glm::vec3& normal, const glm::vec4& tangent) {
    vertices.push_back(vert);
    texCoords.push_back(uv);
    normals.push_back(normal);
    tangents.push_back(tangent);
}

void MeshInfo::Add(const engine::Mesh& mesh) {
    const auto base = std::int32_t(vertices.size());
    for (std::size_t k = 0; k < mesh.vertices().size(); ++k) {
        if (k >= mesh.uv().size() || k >= mesh.normals().size() || k >= mesh.tangents().size())
            throw std::out_of_range(std::string(texts::kAttributeMissing) + mesh.name);
        Add(mesh.vertices()[k], mesh.uv()[k], mesh.normals()[k], mesh.tangents()[k]);
    }
    for (std::uint32_t index : mesh.triangles()) triangles.push_back(std::int32_t(index) + base);
}

std::shared_ptr<engine::Mesh> MeshInfo::GetMesh() const {
    std::vector<std::uint32_t> indices;
    indices.reserve(triangles.size());
    for (std::int32_t index : triangles) {
        if (index < 0 || std::size_t(index) >= vertices.size())
            throw std::out_of_range(std::string(texts::kIndexOutOfRange) + std::to_string(index));
        indices.push_back(std::uint32_t(index));
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->setVertices(vertices);
    mesh->setUV(texCoords);
    mesh->setNormals(normals);
    mesh->setTangents(tangents);
    mesh->setTriangles(std::move(indices));
    return mesh;
}

glm::vec4 MeshInfo::CalculateTangent(const glm::vec3& normal) {
    glm::vec3 t = cross(normal, kUp);
    if (sqrMagnitude(t) < kEqualSqr) t = cross(normal, kForward);
    return glm::vec4(cross(t, normal), 1.f);
}

void MeshInfo::Reverse() {
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) std::swap(triangles[t + 1], triangles[t + 2]);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        glm::vec3& n = entry(normals, i, "normals");
        n = -n;
        entry(tangents, i, "tangents").w = -1.f;
    }
}

void MeshInfo::CombineVertices(float range) {
    const float r2 = range * range;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        for (std::size_t j = i + 1; j < vertices.size(); ++j) {
            const float d = sqrMagnitude(vertices[i] - vertices[j]);
            const float e = sqrMagnitude(entry(texCoords, i, "texCoords") - entry(texCoords, j, "texCoords"));
            const float n = glm::dot(entry(normals, i, "normals"), entry(normals, j, "normals"));
            if (!(d < r2 && e < r2 && n > 0.999f)) continue;
            // j becomes i; every later vertex moves down one slot.
            const auto merged = std::int32_t(j), into = std::int32_t(i);
            for (std::int32_t& index : triangles) {
                if (index == merged)
                    index = into;
                else if (index > merged)
                    --index;
            }
            eraseAt(vertices, j, "vertices");
            eraseAt(normals, j, "normals");
            eraseAt(tangents, j, "tangents");
            eraseAt(texCoords, j, "texCoords");
        }
    }
}

void MeshInfo::MapperCube(const UvRect& range) {
    if (texCoords.size() < vertices.size()) texCoords.assign(vertices.size(), glm::vec2(0.f));
    if (triangles.size() < 3) return;
    auto boxPosition = [&](std::int32_t index) {
        if (index < 0 || std::size_t(index) >= vertices.size())
            throw std::out_of_range(std::string(texts::kIndexOutOfRange) + std::to_string(index));
        return (vertices[std::size_t(index)] - center + size * 0.5f) / size;
    };
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const std::int32_t corners[3] = {triangles[t], triangles[t + 1], triangles[t + 2]};
        const glm::vec3 q[3] = {boxPosition(corners[0]), boxPosition(corners[1]), boxPosition(corners[2])};
        const glm::vec3 f = cross(q[0] - q[1], q[2] - q[1]);
        const float ax = std::abs(f.x), ay = std::abs(f.y), az = std::abs(f.z);
        for (int k = 0; k < 3; ++k) {
            glm::vec2& uv = texCoords[std::size_t(corners[k])];
            // A tie for the largest axis sets nothing: the vertex keeps what it holds.
            if (ax > ay && ax > az)
                uv = {q[k].z, q[k].y};
            else if (ay > ax && ay > az)
                uv = {q[k].x, q[k].z};
            else if (az > ax && az > ay)
                uv = {q[k].x, q[k].y};
        }
        for (int k = 0; k < 3; ++k) {
            glm::vec2& uv = texCoords[std::size_t(corners[k])];
            uv = {range.xMin() + (range.xMax() - range.xMin()) * uv.x, range.yMin() + (range.yMax() - range.yMin()) * uv.y};
        }
    }
}

} // namespace SplitMesh
