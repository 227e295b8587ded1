/*
 * Runs the passes that turn one source mesh into two open halves, all sharing one CutParts.
 * classifyVertices fills the side flags and the index map that splitTriangles then reads, and
 * splitTriangles adds the cut vertices and the cut points from which Split builds the caps.
 * Welding comes last because the index map refers to the sides as they were first filled. The
 * checks throw while Split has made no copies yet, so the object stays whole.
 */
#include "meshsplit/split_steps.h"

#include <stdexcept>
#include <string>

#include "meshsplit/meshsplit_texts.h"
#include "meshsplit/split_object.h"

namespace SplitMesh::steps {
namespace {

constexpr float kWeldRange = 0.001f;

// Guards the unchecked vector reads in splitTriangles: with 4 vertices, 0 to 3 pass, while -1 and
// 4 throw.
std::size_t checkedIndex(std::int32_t index, std::size_t count) {
    if (index < 0 || std::size_t(index) >= count)
        throw std::out_of_range(std::string(texts::kIndexOutOfRange) + std::to_string(index));
    return std::size_t(index);
}

} // namespace

void classifyVertices(const MeshInfo& source, const glm::vec3& point, const glm::vec3& normal, CutParts& parts) {
    const std::size_t count = source.vertexCount();
    parts.newTriangles.assign(count, 0);
    parts.isPositive.assign(count, 0);
    for (std::size_t i = 0; i < count; ++i) {
        if (i >= source.texCoords.size() || i >= source.normals.size() || i >= source.tangents.size())
            throw std::out_of_range(std::string(texts::kAttributeMissing) + "vertex " + std::to_string(i));
        const glm::vec3& v = source.vertices[i];
        // Signed distance along the normal: with point (0, 1, 0) and normal (0, 1, 0), a vertex at
        // y = 3 gives 2 and one at y = 1 gives 0, both positive. A zero normal gives 0 for every
        // finite vertex, so nothing crosses.
        const float s = ((v.x - point.x) * normal.x + (v.y - point.y) * normal.y) + (v.z - point.z) * normal.z;
        const bool positive = s >= 0.f; // not a number counts as negative
        MeshInfo& side = positive ? parts.positive : parts.negative;
        parts.isPositive[i] = positive;
        // Read before Add, so the size is the index the vertex is about to get; sides +, -, + give
        // 0, 0, 1.
        parts.newTriangles[i] = int(side.vertexCount());
        side.Add(v, source.texCoords[i], source.normals[i], source.tangents[i]);
    }
}

void splitTriangles(const SplitObject& object, const MeshInfo& source, const glm::vec3& point,
                    const glm::vec3& normal, CutParts& parts) {
    const std::vector<int>& N = parts.newTriangles;
    const std::size_t count = source.vertexCount();
    for (std::size_t t = 0; t + 2 < source.triangles.size(); t += 3) {
        const std::size_t a = checkedIndex(source.triangles[t], count);
        const std::size_t b = checkedIndex(source.triangles[t + 1], count);
        const std::size_t c = checkedIndex(source.triangles[t + 2], count);
        const bool pa = parts.isPositive[a], pb = parts.isPositive[b], pc = parts.isPositive[c];
        if (pa && pb && pc) {
            parts.positive.triangles.insert(parts.positive.triangles.end(), {N[a], N[b], N[c]});
            continue;
        }
        if (!pa && !pb && !pc) {
            parts.negative.triangles.insert(parts.negative.triangles.end(), {N[a], N[b], N[c]});
            continue;
        }
        // The lone vertex is the one on its own side; rotating it to the front keeps the winding.
        const bool lonePositive = (int(pa) + int(pb) + int(pc)) == 1;
        int up = int(a), down0 = int(b), down1 = int(c);
        if (pa != lonePositive) {
            if (pb == lonePositive)
                up = int(b), down0 = int(c), down1 = int(a);
            else
                up = int(c), down0 = int(a), down1 = int(b);
        }
        MeshInfo& top = lonePositive ? parts.positive : parts.negative;
        MeshInfo& bottom = lonePositive ? parts.negative : parts.positive;
        glm::vec3 first, second;
        // SplitTriangle reads positions from the object's own mesh data, so `source` must be that
        // same data. The corners are source indices, which N translates.
        object.SplitTriangle(top, bottom, point, normal, N, up, down0, down1, first, second);
        // Swapping the pair for a lone negative vertex keeps the positive side on the same hand of
        // every segment. FastFillCutEdges starts its chain with the first pair, so that direction
        // decides which way the cap faces.
        if (lonePositive)
            parts.cutPoints.insert(parts.cutPoints.end(), {first, second});
        else
            parts.cutPoints.insert(parts.cutPoints.end(), {second, first});
    }
}

// Both halves keep the uncut box, not their own smaller one; UpdateMesh passes it on to the piece,
// whose later caps are mapped with it.
void weldSides(const MeshInfo& source, CutParts& parts) {
    parts.positive.CombineVertices(kWeldRange);
    parts.positive.center = source.center;
    parts.positive.size = source.size;
    parts.negative.CombineVertices(kWeldRange);
    parts.negative.center = source.center;
    parts.negative.size = source.size;
}

} // namespace SplitMesh::steps
