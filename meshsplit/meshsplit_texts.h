#pragma once
// Every text of mesh splitting: error and log lines.
#include <string_view>

namespace SplitMesh::texts {

inline constexpr std::string_view kTooFewCutPoints = "meshsplit: a cap needs at least 3 cut points";
inline constexpr std::string_view kAttributeMissing = "meshsplit: vertex attribute list shorter than the vertex list: ";
inline constexpr std::string_view kIndexOutOfRange = "meshsplit: triangle index out of range: ";
inline constexpr std::string_view kNotCuttable =
    "meshsplit: object cannot be cut, it needs a mesh filter with a mesh and a mesh collider: ";
inline constexpr std::string_view kBadRaySpace = "meshsplit: raySpace must be greater than 0, swipe ignored: ";
inline constexpr std::string_view kBadRect = "a rectangle is [x, y, width, height], not ";
inline constexpr std::string_view kCutFailed = "meshsplit: cut failed, rest of the swipe dropped: ";

} // namespace SplitMesh::texts

namespace SplitMesh::texts {

// The scene of cuttable objects that `hangfree --meshsplit` opens, in the resources folder.
inline constexpr std::string_view kDemoScene = "scenes/MeshSplit.json";
inline constexpr std::string_view kDemoFailed = "meshsplit: the cutting scene cannot start (see the error above)";

} // namespace SplitMesh::texts
