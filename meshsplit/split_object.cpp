#include "meshsplit/split_object.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/data/clone.h"
#include "engine/data/component_fields.h"
#include "engine/data/errors.h"
#include "engine/physics/colliders.h"
#include "engine/render_scene/mesh_filter.h"
#include "meshsplit/meshsplit_texts.h"
#include "meshsplit/split_steps.h"

namespace SplitMesh {
namespace {

// Chained cut points closer than this (squared) are one point.
constexpr double kChainSqr = 1e-6;
constexpr float kDuplicateSqr = 1e-5f;
constexpr float kEqualSqr = 1e-5f * 1e-5f;

// Clamped to [0, 1]; a value that is not a number stays one.
float clamp01(float value) {
    if (value < 0.f) return 0.f;
    if (value > 1.f) return 1.f;
    return value;
}

struct CutVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec3 normal;
    glm::vec4 tangent;
};

// The vertex at fraction t from vertex `from` towards vertex `to` of `m`; the tangent's w is the
// far vertex's.
CutVertex interpolate(const MeshInfo& m, std::size_t from, std::size_t to, float t) {
    CutVertex v;
    v.position = m.vertices.at(from) + (m.vertices.at(to) - m.vertices.at(from)) * t;
    v.uv = m.texCoords.at(from) + (m.texCoords.at(to) - m.texCoords.at(from)) * t;
    v.normal = normalizedOrZero(m.normals.at(from) + (m.normals.at(to) - m.normals.at(from)) * t);
    const glm::vec4 tangent = normalizedOrZero(m.tangents.at(from) + (m.tangents.at(to) - m.tangents.at(from)) * t);
    v.tangent = glm::vec4(glm::vec3(tangent), m.tangents.at(to).w);
    return v;
}

void add(MeshInfo& part, const CutVertex& v) { part.Add(v.position, v.uv, v.normal, v.tangent); }

std::vector<int> toColliderIndices(const std::vector<std::uint32_t>& triangles) {
    return {triangles.begin(), triangles.end()};
}

} // namespace

void from_json(const nlohmann::json& json, UvRect& rect) {
    if (!json.is_array() || json.size() != 4 || !std::all_of(json.begin(), json.end(), [](const auto& v) { return v.is_number(); }))
        throw engine::data::FieldValueError(std::string(texts::kBadRect) + json.dump());
    const auto values = json.get<std::vector<float>>();
    rect = {values[0], values[1], values[2], values[3]};
}

MeshInfo* SplitObject::ensureMeshInfo() {
    if (meshInfo_) return &*meshInfo_;
    const auto* filter = sceneObject().getComponent<engine::MeshFilter>();
    if (!filter || !filter->sharedMesh) return nullptr;
    meshInfo_.emplace(*filter->sharedMesh);
    return &*meshInfo_;
}

void SplitObject::onStart() { ensureMeshInfo(); }

void SplitObject::Split(const Plane& plane) {
    auto* collider = sceneObject().getComponent<engine::MeshCollider>();
    const MeshInfo* found = ensureMeshInfo();
    if (!found || !collider) {
        engine::log::error(std::string(texts::kNotCuttable) + sceneObject().name);
        return;
    }
    const MeshInfo& source = *found;

    // The plane in local space: a point of it through the full inverse transform, its normal
    // against the rotation and then scaled, as normals go through a scaled object.
    const engine::Transform& t = transform();
    const glm::vec3 point = t.inverseTransformPoint(-plane.normal * plane.distance);
    const glm::vec3 normal = normalizedOrZero((glm::inverse(t.rotation()) * plane.normal) * t.localScale);

    steps::CutParts parts;
    steps::classifyVertices(source, point, normal, parts);
    steps::splitTriangles(*this, source, point, normal, parts);
    steps::weldSides(source, parts);

    // The copies come to life (and their colliders into the physics world) once they hold their
    // new meshes, so that no collider shape is built of the whole mesh first.
    {
        engine::ConstructionScope construction;
        if (fill && parts.cutPoints.size() >= 3) {
            MeshInfo cap = FastFillCutEdges(parts.cutPoints, point, normal);
            engine::data::clone(*this, nullptr, true).UpdateMesh({parts.negative, cap});
            cap.Reverse();
            engine::data::clone(*this, nullptr, true).UpdateMesh({parts.positive, cap});
        } else {
            engine::data::clone(*this, nullptr, true).UpdateMesh({parts.positive});
            engine::data::clone(*this, nullptr, true).UpdateMesh({parts.negative});
        }
    }
    // Gone at the end of the frame; until then rays still find it (and a swipe that has cut it
    // passes over it), while the pieces' new shapes are already in the physics world.
    engine::world().destroy(sceneObject());
}

void SplitObject::SplitTriangle(MeshInfo& top, MeshInfo& bottom, const glm::vec3& point, const glm::vec3& normal,
                                const std::vector<int>& newTriangles, int up, int down0, int down1, glm::vec3& pos0,
                                glm::vec3& pos1) const {
    const MeshInfo& m = *meshInfo_;
    const glm::vec3 pu = m.vertices.at(std::size_t(up));
    const float k = glm::dot(normal, point - pu);
    const float t0 = clamp01(k / glm::dot(normal, m.vertices.at(std::size_t(down0)) - pu));
    const float t1 = clamp01(k / glm::dot(normal, m.vertices.at(std::size_t(down1)) - pu));
    const CutVertex a = interpolate(m, std::size_t(up), std::size_t(down0), t0);
    const CutVertex b = interpolate(m, std::size_t(up), std::size_t(down1), t1);

    const auto n = int(top.vertexCount());
    add(top, a);
    add(top, b);
    top.triangles.insert(top.triangles.end(), {newTriangles.at(std::size_t(up)), n, n + 1});

    const auto mm = int(bottom.vertexCount());
    add(bottom, a);
    add(bottom, b);
    const int d0 = newTriangles.at(std::size_t(down0)), d1 = newTriangles.at(std::size_t(down1));
    bottom.triangles.insert(bottom.triangles.end(), {d0, d1, mm + 1, d0, mm + 1, mm});

    pos0 = a.position;
    pos1 = b.position;
}

MeshInfo SplitObject::buildCap(const std::vector<glm::vec3>& points, const glm::vec3& normal) const {
    MeshInfo cap;
    const glm::vec4 tangent = MeshInfo::CalculateTangent(normal);
    for (const glm::vec3& p : points) cap.Add(p, glm::vec2(0.f), normal, tangent);
    for (int j = 1; j + 1 < int(points.size()); ++j) cap.triangles.insert(cap.triangles.end(), {0, j, j + 1});
    if (meshInfo_) {
        cap.center = meshInfo_->center;
        cap.size = meshInfo_->size;
    }
    cap.MapperCube(uvRange);
    return cap;
}

MeshInfo SplitObject::FastFillCutEdges(std::vector<glm::vec3>& edges, const glm::vec3&, const glm::vec3& normal) const {
    if (edges.size() < 3) throw std::invalid_argument(std::string(texts::kTooFewCutPoints));
    auto close = [](const glm::vec3& a, const glm::vec3& b) { return double(sqrMagnitude(a - b)) < kChainSqr; };
    auto removeAt = [&](std::size_t i) { edges.erase(edges.begin() + std::ptrdiff_t(i)); };
    if (edges.size() == 3) {
        removeAt(2);
    } else {
        // E[i + 1] ends the chain so far; the segments from i + 2 on are unchained. The segment
        // that continues the chain, in either direction, is swapped to i + 2 so that its far end
        // follows the chain's end.
        for (std::size_t i = 0; i + 3 < edges.size(); ++i) {
            const glm::vec3 end = edges[i + 1];
            for (std::size_t idx = i + 2; idx + 1 < edges.size(); idx += 2) {
                if (close(edges[idx], end)) {
                    const glm::vec3 old = edges[i + 3];
                    edges[idx] = edges[i + 2];
                    edges[i + 3] = edges[idx + 1];
                    edges[idx + 1] = old;
                    break;
                }
                if (close(edges[idx + 1], end)) {
                    const glm::vec3 old = edges[i + 3];
                    edges[idx + 1] = edges[i + 2];
                    edges[i + 3] = edges[idx];
                    edges[idx] = old;
                    break;
                }
            }
            removeAt(i + 2);
        }
        removeAt(edges.size() - 1);
    }
    return buildCap(edges, normal);
}

MeshInfo SplitObject::FillCutEdges(std::vector<glm::vec3>& edges, const glm::vec3&, const glm::vec3& normal) const {
    if (edges.size() < 3) throw std::invalid_argument(std::string(texts::kTooFewCutPoints));
    for (std::size_t i = 0; i < edges.size(); ++i)
        for (std::size_t j = i + 1; j < edges.size(); ++j)
            if (sqrMagnitude(edges[i] - edges[j]) < kDuplicateSqr) edges.erase(edges.begin() + std::ptrdiff_t(j));

    const glm::vec3 p0 = edges[0];
    glm::vec3 reference(0.f);
    for (std::size_t k = 1; k < edges.size(); ++k) {
        if (sqrMagnitude(edges[k] - p0) >= kEqualSqr) {
            reference = normalizedOrZero(edges[k] - p0);
            break;
        }
    }
    // Each position from 2 on takes the point of smallest angle from the reference among those
    // after it; points at p0 come first, ties go by distance.
    for (std::size_t i = 2; i + 2 <= edges.size(); ++i) {
        float current = glm::dot(normalizedOrZero(edges[i] - p0), reference);
        float distance = sqrMagnitude(edges[i] - p0);
        if (distance < 1e-6f) continue;
        bool turned = false; // a swap for a smaller angle has happened at this position
        for (std::size_t j = i + 1; j < edges.size(); ++j) {
            const float b = glm::dot(normalizedOrZero(edges[j] - p0), reference);
            const float s = sqrMagnitude(edges[j] - p0);
            bool swap = false;
            if (s < 1e-6f) {
                swap = true;
            } else if (b - current > 0.001f) {
                swap = true;
                turned = true;
            } else if (!turned && current - b < 0.001f) {
                swap = b > 0.9999f ? s < distance : s >= distance;
            }
            if (!swap) continue;
            std::swap(edges[i], edges[j]);
            current = b;
            distance = s;
        }
    }
    return buildCap(edges, normal);
}

void SplitObject::UpdateMesh(const std::vector<MeshInfo>& info) {
    std::vector<std::shared_ptr<const engine::Mesh>> parts;
    parts.reserve(info.size());
    for (const MeshInfo& part : info) parts.push_back(part.GetMesh());
    std::shared_ptr<engine::Mesh> mesh = engine::Mesh::combine(parts);
    if (auto* filter = sceneObject().getComponent<engine::MeshFilter>()) filter->sharedMesh = mesh;
    if (auto* collider = sceneObject().getComponent<engine::MeshCollider>())
        collider->setMesh(mesh->vertices(), toColliderIndices(mesh->triangles()));
    MeshInfo made(*mesh);
    if (!info.empty()) {
        made.center = info.front().center;
        made.size = info.front().size;
    }
    meshInfo_ = std::move(made);
}

HF_COMPONENT(SplitObject, fill, uvRange)

} // namespace SplitMesh
