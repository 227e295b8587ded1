#include "meshsplit/mesh_info.h"

#include <algorithm>
#include <cmath>
#include <climits>
#include <cstdint>
#include <tuple>
#include <unordered_map>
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

// The weld in its defining order, pair by pair: for i in order, every j > i in order; a merged j
// leaves the list at once, so the vertex that moves down into slot j is passed over. Quadratic;
// used where the lists are short of entries (to fail exactly where this order fails) or an index
// lies beyond the vertices (such an index moves down with every merge and may land on a slot).
void MeshInfo::combineInPairOrder(float range) {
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

// The same merges in the same slots, found through a grid of cells one range wide: only
// vertices in neighbouring cells can be closer than the range. Vertices are visited in the
// pair order above; for each i its matches are taken in order, and the vertex right after a
// merged one (the one that would move down into its slot) is passed over for that i.
void MeshInfo::CombineVertices(float range) {
    const std::size_t count = vertices.size();
    const float r2 = range * range;
    const bool complete = texCoords.size() >= count && normals.size() >= count && tangents.size() >= count;
    const bool inRange = std::all_of(triangles.begin(), triangles.end(),
                                     [&](std::int32_t index) { return index < std::int64_t(count); });
    if (!complete || !inRange || std::isinf(r2)) return combineInPairOrder(range);
    if (!(r2 > 0.f)) return; // nothing is closer than nothing
    const float cellSize = std::sqrt(r2);

    using Cell = std::tuple<std::int64_t, std::int64_t, std::int64_t>;
    struct CellHash {
        std::size_t operator()(const Cell& c) const {
            const auto [x, y, z] = c;
            return std::size_t(x * 73856093) ^ std::size_t(y * 19349663) ^ std::size_t(z * 83492791);
        }
    };
    std::unordered_map<Cell, std::vector<std::uint32_t>, CellHash> grid;
    std::vector<Cell> cellOf(count);
    std::vector<char> gridded(count, 0);
    for (std::size_t i = 0; i < count; ++i) {
        const glm::vec3 scaled = vertices[i] / cellSize;
        // A position that is not finite is never close to anything; one too far out for a cell
        // index is handled by the pairwise order.
        if (!std::isfinite(scaled.x) || !std::isfinite(scaled.y) || !std::isfinite(scaled.z)) continue;
        if (std::abs(scaled.x) > 1e15f || std::abs(scaled.y) > 1e15f || std::abs(scaled.z) > 1e15f)
            return combineInPairOrder(range);
        cellOf[i] = {std::int64_t(std::floor(scaled.x)), std::int64_t(std::floor(scaled.y)), std::int64_t(std::floor(scaled.z))};
        gridded[i] = 1;
        grid[cellOf[i]].push_back(std::uint32_t(i));
    }

    // The vertices still held, as a list in slot order.
    constexpr std::uint32_t kNone = UINT32_MAX;
    std::vector<std::uint32_t> next(count), previous(count);
    for (std::size_t i = 0; i < count; ++i) {
        next[i] = i + 1 < count ? std::uint32_t(i + 1) : kNone;
        previous[i] = i > 0 ? std::uint32_t(i - 1) : kNone;
    }
    std::vector<std::uint32_t> into(count);
    for (std::size_t i = 0; i < count; ++i) into[i] = std::uint32_t(i);
    std::vector<char> held(count, 1);
    std::size_t merges = 0;
    std::vector<std::uint32_t> matches;

    for (std::size_t i = 0; i < count; ++i) {
        if (!held[i] || !gridded[i]) continue;
        matches.clear();
        const auto [cx, cy, cz] = cellOf[i];
        for (std::int64_t dx = -1; dx <= 1; ++dx)
            for (std::int64_t dy = -1; dy <= 1; ++dy)
                for (std::int64_t dz = -1; dz <= 1; ++dz) {
                    auto cell = grid.find({cx + dx, cy + dy, cz + dz});
                    if (cell == grid.end()) continue;
                    for (std::uint32_t j : cell->second) {
                        if (j <= i || !held[j]) continue;
                        const float d = sqrMagnitude(vertices[i] - vertices[j]);
                        const float e = sqrMagnitude(texCoords[i] - texCoords[j]);
                        const float n = glm::dot(normals[i], normals[j]);
                        if (d < r2 && e < r2 && n > 0.999f) matches.push_back(j);
                    }
                }
        std::sort(matches.begin(), matches.end());
        std::uint32_t passedOver = kNone;
        for (std::uint32_t j : matches) {
            if (j == passedOver) continue;
            held[j] = 0;
            into[j] = std::uint32_t(i);
            ++merges;
            passedOver = next[j];
            if (next[j] != kNone) previous[next[j]] = previous[j];
            if (previous[j] != kNone) next[previous[j]] = next[j];
        }
    }
    if (merges == 0) return;

    // Survivors keep their order; lists longer than the vertices keep their extra entries.
    std::vector<std::int32_t> slot(count, 0);
    std::size_t kept = 0;
    auto compact = [&](auto& list) {
        std::size_t out = 0;
        for (std::size_t k = 0; k < list.size(); ++k)
            if (k >= count || held[k]) list[out++] = list[k];
        list.resize(out);
    };
    for (std::size_t i = 0; i < count; ++i)
        if (held[i]) slot[i] = std::int32_t(kept++);
    for (std::int32_t& index : triangles)
        if (index >= 0) index = slot[into[std::size_t(index)]]; // a negative index never moves
    compact(vertices);
    compact(normals);
    compact(tangents);
    compact(texCoords);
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
