#pragma once
// Checks on the meshes a cut makes: closed surfaces and the volume they enclose.
#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <utility>
#include <vector>

#include "engine/render_scene/mesh.h"

namespace meshsplit_test {

// Vertex ids with nearby positions merged (texture seams and hard edges split vertices). A cut
// welds each side's vertices within 0.001 but builds its cap from the unwelded cut points, so a
// cut passing that close to a vertex leaves the cap's corner up to 0.001 off the side's vertex:
// closed is meant up to a little more than that.
inline std::vector<int> positionIds(const engine::Mesh& mesh, float tolerance = 2e-3f) {
    std::vector<int> ids(mesh.vertices().size());
    std::vector<glm::vec3> unique;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        int found = -1;
        for (std::size_t u = 0; u < unique.size() && found < 0; ++u)
            if (glm::length(unique[u] - mesh.vertices()[i]) < tolerance) found = int(u);
        if (found < 0) {
            found = int(unique.size());
            unique.push_back(mesh.vertices()[i]);
        }
        ids[i] = found;
    }
    return ids;
}

// Whether every edge of a triangle of nonzero area meets its reverse exactly once: a closed
// surface wound one way throughout.
inline bool closedAndConsistent(const engine::Mesh& mesh) {
    const std::vector<int> ids = positionIds(mesh);
    std::map<std::pair<int, int>, int> directed;
    const auto& t = mesh.triangles();
    for (std::size_t k = 0; k + 2 < t.size(); k += 3) {
        const int a = ids[t[k]], b = ids[t[k + 1]], c = ids[t[k + 2]];
        if (a == b || b == c || a == c) continue;
        ++directed[{a, b}], ++directed[{b, c}], ++directed[{c, a}];
    }
    if (directed.empty()) return false;
    for (const auto& [edge, count] : directed) {
        auto reverse = directed.find({edge.second, edge.first});
        if (count != 1 || reverse == directed.end() || reverse->second != 1) return false;
    }
    return true;
}

// The enclosed volume, positive when the triangles wind counter-clockwise seen from outside.
inline float signedVolume(const engine::Mesh& mesh) {
    double volume = 0;
    const auto& v = mesh.vertices();
    const auto& t = mesh.triangles();
    for (std::size_t k = 0; k + 2 < t.size(); k += 3)
        volume += glm::dot(v[t[k]], glm::cross(v[t[k + 1]], v[t[k + 2]])) / 6.0;
    return float(volume);
}

} // namespace meshsplit_test
