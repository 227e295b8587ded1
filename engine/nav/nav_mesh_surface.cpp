/*
 * Builds a navigation mesh from the box colliders at and below its object and makes it the current
 * one. On creation, or whenever build is called, the boxes become world-space triangles,
 * NavMesh::build turns them into a mesh, and agents move over to it at their next placement check.
 */
#include "engine/nav/nav_mesh_surface.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/data/component_fields.h"
#include "engine/nav/nav_texts.h"
#include "engine/nav/nav_world.h"
#include "engine/physics/colliders.h"

namespace engine::nav {
namespace {

// Appends the box's twelve triangles, each wound so that Recast sees its outward normal.
void addBox(const BoxCollider& box, std::vector<glm::vec3>& vertices, std::vector<int>& triangles) {
    const glm::mat4 toWorld = box.localToWorld();
    const glm::vec3 half = box.size * 0.5f;
    // All boxes share one vertex list, so this box's corner numbers 0 to 7 are offset by what is
    // already there.
    const int base = int(vertices.size());
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
        vertices.push_back(glm::vec3(toWorld * glm::vec4(box.center + corner, 1.f)));
    }
    const glm::vec3 middle = glm::vec3(toWorld * glm::vec4(box.center, 1.f));
    // Faces as corner indices (bit 0: +x, bit 1: +y, bit 2: +z).
    static constexpr std::array<std::array<int, 4>, 6> kFaces{{
        {0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}}};
    for (const auto& face : kFaces) {
        for (const std::array<int, 3> tri : {std::array<int, 3>{face[0], face[1], face[2]},
                                             std::array<int, 3>{face[0], face[2], face[3]}}) {
            const glm::vec3 a = vertices[std::size_t(base + tri[0])];
            const glm::vec3 b = vertices[std::size_t(base + tri[1])];
            const glm::vec3 c = vertices[std::size_t(base + tri[2])];
            const glm::vec3 outward = (a + b + c) / 3.f - middle;
            // Recast treats only upward-facing triangles as floor, so winding matters. The kFaces
            // order is not consistent, and a mirrored transform reverses it, hence a test per
            // triangle: corners 0, 2, 6 of the -x face give a normal towards +x, so two of them
            // are swapped.
            const bool flip = glm::dot(glm::cross(b - a, c - a), outward) < 0.f;
            triangles.push_back(base + tri[0]);
            triangles.push_back(base + (flip ? tri[2] : tri[1]));
            triangles.push_back(base + (flip ? tri[1] : tri[2]));
        }
    }
}

} // namespace

void NavMeshSurface::onCreate() { build(); }

bool NavMeshSurface::build() {
    std::vector<glm::vec3> vertices;
    std::vector<int> triangles;
    for (BoxCollider* box : sceneObject().getComponentsInChildren<BoxCollider>())
        if (box->enabled() && !box->isTrigger) addBox(*box, vertices, triangles);
    // The slope limit is not set here and stays at its default of 45 degrees.
    NavMeshSettings settings;
    settings.agentRadius = agentRadius;
    settings.agentHeight = agentHeight;
    settings.agentClimb = agentClimb;
    settings.cellSize = cellSize;
    std::string error;
    auto mesh = NavMesh::build(vertices, triangles, settings, error);
    // On failure the current mesh stays in place. Having no usable box also ends here, as missing
    // geometry.
    if (!mesh) {
        log::error(std::string(nav_texts::kSurfaceFailed) + sceneObject().name + "': " + error);
        return false;
    }
    setCurrentNavMesh(std::move(mesh));
    return true;
}

HF_COMPONENT(NavMeshSurface, agentRadius, agentHeight, agentClimb, cellSize)

} // namespace engine::nav
