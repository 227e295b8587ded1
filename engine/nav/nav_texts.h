/*
 * Message fragments for reporting why a mesh build or an agent placement did not succeed; some are
 * whole sentences, others are joined with details at run time.
 */
#pragma once
// Texts of the navigation module.
namespace engine::nav_texts {

inline constexpr const char* kBadSettings =
    "navigation mesh: agent radius, height and cell size must be positive and climb not negative";
inline constexpr const char* kNoGeometry = "navigation mesh: no triangles to build from";
inline constexpr const char* kBadTriangle = "navigation mesh: a triangle index is outside the vertex list";
inline constexpr const char* kTooLarge = "navigation mesh: the geometry is too large for the cell size";
// Ends in "step " because the caller appends which step it was.
inline constexpr const char* kRecastFailed = "navigation mesh: Recast could not build the mesh at step ";
inline constexpr const char* kNothingWalkable = "navigation mesh: the geometry has no walkable ground";
inline constexpr const char* kDetourFailed = "navigation mesh: Detour could not take the built mesh";
// Ends with an open quote: the object's name and a closing quote must follow.
inline constexpr const char* kSurfaceFailed = "navigation surface '";
inline constexpr const char* kAgentOffMesh = "navigation agent '";
inline constexpr const char* kAgentOffMeshEnd = "' is not on a navigation mesh";

} // namespace engine::nav_texts
