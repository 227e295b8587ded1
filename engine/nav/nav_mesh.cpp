/*
 * Turns a triangle soup into a single-tile Detour mesh and answers point, path and height queries
 * on it. build runs the Recast steps in a fixed order, each reading what the one before produced:
 * voxels, compact field, regions, contours, polygons, detail heights. The polygons are then packed
 * into one data block that the Detour mesh takes over, and a query object is bound to that mesh.
 * The queries share this one object and its search nodes, so even the const methods must not run
 * at the same time.
 */
#include "engine/nav/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <cmath>
#include <limits>

#include "engine/nav/nav_texts.h"

namespace engine::nav {
namespace {

// Detour stores at most six vertices per polygon; with a larger value dtCreateNavMeshData would
// fail.
constexpr int kMaxVertsPerPoly = 6;
constexpr unsigned short kWalkFlag = 1; // area 0's bit
constexpr int kMaxGridCells = 4096;     // per side; beyond it the build would take gigabytes

// Frees Recast's intermediate results whatever step fails.
struct RecastBuild {
    // False switches off Recast's logging and timers; failures are reported through build's error
    // text instead.
    rcContext context{false};
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* polygons = rcAllocPolyMesh();
    rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
    ~RecastBuild() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polygons);
        rcFreePolyMeshDetail(detail);
    }
};

// The sizes must be above zero because build divides by the cell size and by half of it. A climb
// of zero is allowed and means no steps at all.
bool validSettings(const NavMeshSettings& s) {
    auto positive = [](float v) { return std::isfinite(v) && v > 0.f; };
    return positive(s.agentRadius) && positive(s.agentHeight) && positive(s.cellSize) && std::isfinite(s.agentClimb) &&
           s.agentClimb >= 0.f && std::isfinite(s.maxSlope) && s.maxSlope >= 0.f && s.maxSlope < 90.f;
}

} // namespace

NavMesh::~NavMesh() {
    // The query points into the mesh, so it goes first. Both calls accept null, which lets build
    // drop a half-made object at any point.
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

std::shared_ptr<NavMesh> NavMesh::build(const std::vector<glm::vec3>& vertices, const std::vector<int>& triangles,
                                        const NavMeshSettings& settings, std::string& error) {
    if (!validSettings(settings)) {
        error = nav_texts::kBadSettings;
        return nullptr;
    }
    if (vertices.empty() || triangles.size() < 3) {
        error = nav_texts::kNoGeometry;
        return nullptr;
    }
    // Recast reads vertices through these indices without checking them, so a bad one has to be
    // caught here.
    for (int index : triangles)
        if (index < 0 || std::size_t(index) >= vertices.size()) {
            error = nav_texts::kBadTriangle;
            return nullptr;
        }
    // Recast takes a flat float array; this relies on glm::vec3 being three packed floats. Indices
    // left over after the last full triple are ignored: 7 indices give 2 triangles.
    const auto* verts = &vertices[0].x;
    const int vertexCount = int(vertices.size());
    const int triangleCount = int(triangles.size() / 3);

    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellSize * 0.5f;
    config.walkableSlopeAngle = settings.maxSlope;
    // Recast wants these in voxels. Height and radius round up and climb rounds down, so rounding
    // never lets the agent through a tighter gap or over a higher step than asked. With the
    // defaults, cells are 0.1 wide and 0.05 high: height 2 gives 40, climb 0.4 gives 8 and radius
    // 0.5 gives 5.
    config.walkableHeight = int(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = int(std::floor(settings.agentClimb / config.ch));
    config.walkableRadius = int(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = int(12.f / config.cs);
    config.maxSimplificationError = 1.3f;
    // Areas are counted in cells. Isolated regions under 64 cells are dropped (0.64 square units
    // at cell size 0.1), and regions under 400 are merged into a neighbour where possible.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = kMaxVertsPerPoly;
    config.detailSampleDist = config.cs * 6.f;
    config.detailSampleMaxError = config.ch;
    rcCalcBounds(verts, vertexCount, config.bmin, config.bmax);
    // Room above the highest surface for the agent's clearance test, and a cell of margin round
    // the sides: Recast's rasteriser fails on a grid that is flat in x or z (a lone wall).
    config.bmax[1] += settings.agentHeight;
    for (int axis : {0, 2}) {
        config.bmin[axis] -= config.cs;
        config.bmax[axis] += config.cs;
    }
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    // Checked before anything is allocated for the grid. At cell size 0.1 the limit is 409.6 units
    // per side; larger worlds need larger cells.
    if (config.width > kMaxGridCells || config.height > kMaxGridCells) {
        error = nav_texts::kTooLarge;
        return nullptr;
    }

    RecastBuild b;
    auto fail = [&](const char* step) {
        error = std::string(nav_texts::kRecastFailed) + step;
        return nullptr;
    };
    if (!b.solid || !b.compact || !b.contours || !b.polygons || !b.detail) return fail("allocation");
    if (!rcCreateHeightfield(&b.context, *b.solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                             config.ch))
        return fail("heightfield");
    // Zero is Recast's unwalkable area. Triangles steeper than the limit keep it, but are still
    // rasterised, so they block the agent without carrying it.
    std::vector<unsigned char> areas(std::size_t(triangleCount), 0);
    rcMarkWalkableTriangles(&b.context, config.walkableSlopeAngle, verts, vertexCount, triangles.data(), triangleCount,
                            areas.data());
    if (!rcRasterizeTriangles(&b.context, verts, vertexCount, triangles.data(), areas.data(), triangleCount, *b.solid,
                              config.walkableClimb))
        return fail("rasterisation");
    // The order matters: this first filter makes low obstacles walkable when they can be stepped
    // onto, and the next two then take away spans at ledges or without enough headroom, including
    // ones just added.
    rcFilterLowHangingWalkableObstacles(&b.context, config.walkableClimb, *b.solid);
    rcFilterLedgeSpans(&b.context, config.walkableHeight, config.walkableClimb, *b.solid);
    rcFilterWalkableLowHeightSpans(&b.context, config.walkableHeight, *b.solid);
    if (!rcBuildCompactHeightfield(&b.context, config.walkableHeight, config.walkableClimb, *b.solid, *b.compact))
        return fail("compact heightfield");
    // Shrinks the walkable area by the agent's radius, so that later steps and queries can treat
    // the agent as a point. It has to come before the regions are built from that area.
    if (!rcErodeWalkableArea(&b.context, config.walkableRadius, *b.compact)) return fail("erosion");
    if (!rcBuildDistanceField(&b.context, *b.compact)) return fail("distance field");
    if (!rcBuildRegions(&b.context, *b.compact, 0, config.minRegionArea, config.mergeRegionArea))
        return fail("regions");
    if (!rcBuildContours(&b.context, *b.compact, config.maxSimplificationError, config.maxEdgeLen, *b.contours))
        return fail("contours");
    if (!rcBuildPolyMesh(&b.context, *b.contours, config.maxVertsPerPoly, *b.polygons)) return fail("polygons");
    if (!rcBuildPolyMeshDetail(&b.context, *b.polygons, *b.compact, config.detailSampleDist,
                               config.detailSampleMaxError, *b.detail))
        return fail("detail mesh");
    if (b.polygons->npolys == 0) {
        error = nav_texts::kNothingWalkable;
        return nullptr;
    }
    // Detour's filter accepts a polygon when its flags share a bit with the mask, and Recast
    // leaves the flags at zero, so without this no query would find anything. The flag must be
    // read from the area before the area is renumbered to 0.
    for (int i = 0; i < b.polygons->npolys; ++i) {
        b.polygons->flags[i] = b.polygons->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
        b.polygons->areas[i] = 0;
    }

    dtNavMeshCreateParams params{};
    params.verts = b.polygons->verts;
    params.vertCount = b.polygons->nverts;
    params.polys = b.polygons->polys;
    params.polyAreas = b.polygons->areas;
    params.polyFlags = b.polygons->flags;
    params.polyCount = b.polygons->npolys;
    params.nvp = b.polygons->nvp;
    params.detailMeshes = b.detail->meshes;
    params.detailVerts = b.detail->verts;
    params.detailVertsCount = b.detail->nverts;
    params.detailTris = b.detail->tris;
    params.detailTriCount = b.detail->ntris;
    // Unlike the config above, Detour takes these three in world units, not voxels.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    rcVcopy(params.bmin, b.polygons->bmin);
    rcVcopy(params.bmax, b.polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        error = nav_texts::kDetourFailed;
        return nullptr;
    }

    // std::make_shared cannot reach the private constructor. From here on, an early return frees
    // the mesh and query through the destructor.
    std::shared_ptr<NavMesh> made(new NavMesh());
    made->settings_ = settings;
    made->polygonCount_ = b.polygons->npolys;
    made->mesh_ = dtAllocNavMesh();
    made->query_ = dtAllocNavMeshQuery();
    if (!made->mesh_ || !made->query_) {
        // No mesh owns the data block yet, so it must be freed by hand.
        dtFree(data);
        error = nav_texts::kDetourFailed;
        return nullptr;
    }
    if (dtStatusFailed(made->mesh_->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data); // the mesh takes the data only on success
        error = nav_texts::kDetourFailed;
        return nullptr;
    }
    // The data now belongs to the mesh and must not be freed here. 2048 is the number of search
    // nodes: a search that runs out of them ends with a partial path, even if the goal could be
    // reached.
    if (dtStatusFailed(made->query_->init(made->mesh_, 2048))) {
        error = nav_texts::kDetourFailed;
        return nullptr;
    }
    return made;
}

void NavMesh::fillFilter(dtQueryFilter& filter, std::int32_t areaMask) const {
    // Detour flags have 16 bits, so only areas 0 to 15 count. A mask of -1 becomes 0xFFFF and
    // matches; a mask of 2 lacks area 0's bit and matches no polygon made by build.
    filter.setIncludeFlags(static_cast<unsigned short>(std::uint32_t(areaMask) & 0xFFFFu));
    filter.setExcludeFlags(0);
}

glm::vec3 NavMesh::placementExtents() const {
    return {settings_.agentRadius * 2.f, settings_.agentHeight, settings_.agentRadius * 2.f};
}

std::optional<MeshPoint> NavMesh::nearest(const glm::vec3& point, const glm::vec3& halfExtents,
                                          std::int32_t areaMask) const {
    dtQueryFilter filter;
    fillFilter(filter, areaMask);
    MeshPoint found;
    const dtStatus status = query_->findNearestPoly(&point.x, &halfExtents.x, &filter, &found.polygon, &found.position.x);
    // Finding nothing in the box is not a failure to Detour; it reports success with polygon 0.
    if (dtStatusFailed(status) || found.polygon == 0) return std::nullopt;
    return found;
}

std::optional<MeshPoint> NavMesh::samplePosition(const glm::vec3& point, float maxDistance,
                                                 std::int32_t areaMask) const {
    if (!std::isfinite(maxDistance) || maxDistance < 0.f) return std::nullopt;
    auto found = nearest(point, glm::vec3(maxDistance), areaMask);
    // The box reaches farther at its corners than the sphere: with maxDistance 1, a point offset
    // by 0.9 in both x and z is inside the box but about 1.27 away, and is refused.
    if (!found || glm::distance(found->position, point) > maxDistance) return std::nullopt;
    return found;
}

std::vector<PolyRef> NavMesh::findPolygonPath(const MeshPoint& from, const MeshPoint& to, std::int32_t areaMask) const {
    dtQueryFilter filter;
    fillFilter(filter, areaMask);
    std::vector<PolyRef> path(kMaxPathPolygons);
    int count = 0;
    const dtStatus status = query_->findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &filter,
                                             path.data(), &count, kMaxPathPolygons);
    // Partial paths and paths cut off at the buffer's 512 polygons still count as success. Callers
    // see this by comparing the last polygon with the one they asked for.
    if (dtStatusFailed(status)) count = 0;
    path.resize(std::size_t(count));
    return path;
}

std::vector<glm::vec3> NavMesh::findPath(const glm::vec3& from, const glm::vec3& to, std::int32_t areaMask) const {
    const auto start = nearest(from, placementExtents(), areaMask);
    const auto end = nearest(to, placementExtents(), areaMask);
    if (!start || !end) return {};
    const std::vector<PolyRef> polygons = findPolygonPath(*start, *end, areaMask);
    if (polygons.empty()) return {};
    // A partial path ends at the point of its last polygon nearest to the goal.
    glm::vec3 goal = end->position;
    if (polygons.back() != end->polygon)
        query_->closestPointOnPoly(polygons.back(), &end->position.x, &goal.x, nullptr);
    std::vector<glm::vec3> corners(kMaxPathPolygons);
    int count = 0;
    const dtStatus status = query_->findStraightPath(&start->position.x, &goal.x, polygons.data(), int(polygons.size()),
                                                     &corners[0].x, nullptr, nullptr, &count, kMaxPathPolygons);
    if (dtStatusFailed(status)) count = 0;
    corners.resize(std::size_t(count));
    return corners;
}

std::optional<float> NavMesh::heightOn(PolyRef polygon, const glm::vec3& position) const {
    float height = 0.f;
    // Detour fails here when the position, seen from above, lies outside the polygon.
    if (dtStatusFailed(query_->getPolyHeight(polygon, &position.x, &height))) return std::nullopt;
    return height;
}

} // namespace engine::nav
