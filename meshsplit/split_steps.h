#pragma once
// The passes of a cut, in the order Split runs them; apart so that each can be measured.
#include <glm/glm.hpp>
#include <vector>

#include "meshsplit/mesh_info.h"

namespace SplitMesh {
class SplitObject;
}

namespace SplitMesh::steps {

// The two sides of a cut while it is being made.
struct CutParts {
    MeshInfo positive, negative;
    std::vector<int> newTriangles;   // each source vertex's index in its side
    std::vector<char> isPositive;    // each source vertex's side
    std::vector<glm::vec3> cutPoints; // two per crossing triangle, all running one way along the cut
};

// Sorts every vertex of `source` to its side of the local plane (on the plane counts as
// positive) and copies it there. Throws std::out_of_range when an attribute list is short.
void classifyVertices(const MeshInfo& source, const glm::vec3& point, const glm::vec3& normal, CutParts& parts);
// Hands every whole triangle to its side and splits the ones that cross the plane.
void splitTriangles(const SplitObject& object, const MeshInfo& source, const glm::vec3& point,
                    const glm::vec3& normal, CutParts& parts);
// Welds each side and gives it the source's box.
void weldSides(const MeshInfo& source, CutParts& parts);

} // namespace SplitMesh::steps
