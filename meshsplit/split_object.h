#pragma once
// Makes an object cuttable: Split(plane) cuts its mesh along a world plane, welds each side,
// caps the cut and replaces the object by two copies of itself, each with one side and the cap.
//
// The object needs a MeshFilter with its starting mesh (one texture coordinate, normal and
// tangent per vertex) and a MeshCollider; the pieces get new meshes in both. The copies carry
// every component of the object, so they can be cut again, and lie exactly where it was. The
// cut object is destroyed at the end of the frame and can be hit by rays until then.
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "meshsplit/mesh_info.h"

namespace SplitMesh {

// The points x with dot(normal, x) + distance = 0; normal of unit length.
struct Plane {
    glm::vec3 normal{0.f};
    float distance = 0.f;
};

class SplitObject final : public engine::Behaviour {
public:
    bool fill = true;                     // build caps over the cut
    UvRect uvRange{0.f, 0.f, 1.f, 1.f};   // where cap texture coordinates go

    // The object's current mesh data; unset until the first frame (or a cut) provides it.
    const MeshInfo* getMeshInfo() const { return meshInfo_ ? &*meshInfo_ : nullptr; }
    void setMeshInfo(MeshInfo info) { meshInfo_ = std::move(info); }

    void onStart() override;

    // Cuts the object along a world-space plane. Throws std::out_of_range, with the object left
    // whole, when its mesh lacks a texture coordinate, normal or tangent for some vertex. An
    // object without a mesh filter or mesh collider is not cut (one error line says so).
    void Split(const Plane& plane);

    // Splits the triangle (up, down0, down1) whose lone vertex `up` lies on the other side of
    // the local plane (point, normal): one triangle to `top`, two to `bottom`; returns the cut
    // points on up-down0 and up-down1.
    void SplitTriangle(MeshInfo& top, MeshInfo& bottom, const glm::vec3& point, const glm::vec3& normal,
                       const std::vector<int>& newTriangles, int up, int down0, int down1, glm::vec3& pos0,
                       glm::vec3& pos1) const;
    // Chains the cut segments (points taken two by two, rewritten in place) into a polygon and
    // caps it with a fan from its first corner. Throws std::invalid_argument for fewer than 3 points.
    MeshInfo FastFillCutEdges(std::vector<glm::vec3>& edges, const glm::vec3& pos, const glm::vec3& normal) const;
    // A cap builder that orders the points by angle around the first one instead.
    MeshInfo FillCutEdges(std::vector<glm::vec3>& edges, const glm::vec3& pos, const glm::vec3& normal) const;
    // Merges the parts into one new mesh and installs it in the mesh filter and mesh collider.
    void UpdateMesh(const std::vector<MeshInfo>& info);

private:
    // The mesh data, made from the mesh filter's mesh when still unset; null when there is none.
    MeshInfo* ensureMeshInfo();
    // The cap of `points`: a fan from the first, box-mapped texture coordinates.
    MeshInfo buildCap(const std::vector<glm::vec3>& points, const glm::vec3& normal) const;

    std::optional<MeshInfo> meshInfo_;
};

void from_json(const nlohmann::json& json, UvRect& rect); // [x, y, width, height]

} // namespace SplitMesh
