#pragma once
// A navigation mesh: walkable polygons that Recast builds from triangle geometry, queried with
// Detour (nearest points, paths, straight-path corners).
//
// Areas: every walkable polygon is in area 0. An area mask has bit n for area n, so -1 takes
// every area and a mask without bit 0 finds nothing.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine::nav {

using PolyRef = std::uint32_t;

struct NavMeshSettings {
    float agentRadius = 0.5f; // how far walkable ground keeps from walls and edges
    float agentHeight = 2.f;  // the clearance needed under an overhang
    float agentClimb = 0.4f;  // the highest step that is still walked over
    float cellSize = 0.1f;    // horizontal size of the voxels the geometry is sampled with
    float maxSlope = 45.f;    // steepest walkable slope, degrees
};

// A point on the mesh and the polygon it lies on.
struct MeshPoint {
    glm::vec3 position{0.f};
    PolyRef polygon = 0;
};

class NavMesh {
public:
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Builds a mesh from world-space triangles (three indices each). Returns null and sets `error`
    // to one line saying why when the settings are out of range or nothing walkable is found.
    static std::shared_ptr<NavMesh> build(const std::vector<glm::vec3>& vertices, const std::vector<int>& triangles,
                                          const NavMeshSettings& settings, std::string& error);

    const NavMeshSettings& settings() const { return settings_; }
    int polygonCount() const { return polygonCount_; }

    // The nearest mesh point inside the box of the given half extents around `point`.
    std::optional<MeshPoint> nearest(const glm::vec3& point, const glm::vec3& halfExtents, std::int32_t areaMask) const;
    // The nearest mesh point no farther than maxDistance from `point` (a sphere, not a box).
    std::optional<MeshPoint> samplePosition(const glm::vec3& point, float maxDistance, std::int32_t areaMask) const;
    // Polygons from `from` towards `to`: to `to` itself when it is reachable, else to the reachable
    // polygon nearest to it (a partial path). Empty when either end is not on the mesh.
    std::vector<PolyRef> findPolygonPath(const MeshPoint& from, const MeshPoint& to, std::int32_t areaMask) const;
    // The corners of the straightened path from `from` to `to`, both ends included; empty when no
    // path exists. The last corner is `to` or, for a partial path, the reachable point nearest to it.
    std::vector<glm::vec3> findPath(const glm::vec3& from, const glm::vec3& to, std::int32_t areaMask) const;

    // Height of the mesh under `position` on the given polygon, if the point lies over it.
    std::optional<float> heightOn(PolyRef polygon, const glm::vec3& position) const;

    // For the agents: Detour's query object and a filter for a mask. Single-threaded use only.
    dtNavMeshQuery& query() const { return *query_; }
    void fillFilter(dtQueryFilter& filter, std::int32_t areaMask) const;

    // Half extents of the search box that puts a point on the mesh (agents, destinations).
    glm::vec3 placementExtents() const;

    static constexpr int kMaxPathPolygons = 512;

private:
    NavMesh() = default;
    NavMeshSettings settings_;
    int polygonCount_ = 0;
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
};

} // namespace engine::nav
