#pragma once
// A small walkable scene built into a real navigation mesh: a 12 × 18 floor (top at y = 0, x in
// [-6, 6], z in [-9, 9]) with a wall across it from x = -6 to x = 3 at z in [-0.5, 0.5], so that
// the only way from one half to the other is round the wall's end at x = 3.
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/nav/nav_world.h"
#include "engine/physics/colliders.h"

namespace hf::test {

inline constexpr float kWallEndX = 3.f;
inline constexpr float kWallHalfDepth = 0.5f;

inline engine::SceneObject& addBlock(engine::SceneObject& parent, const char* name, glm::vec3 centre, glm::vec3 size) {
    engine::SceneObject& block = engine::world().createObject(name, &parent.transform());
    block.transform().setPosition(centre);
    block.addComponent<engine::BoxCollider>().size = size;
    return block;
}

// Builds the scene and its mesh; the surface is the returned object's.
inline engine::nav::NavMeshSurface& buildFloorWithWall() {
    engine::SceneObject& ground = engine::world().createObject("Ground");
    addBlock(ground, "Floor", {0.f, -0.1f, 0.f}, {12.f, 0.2f, 18.f});
    addBlock(ground, "Wall", {-1.5f, 0.75f, 0.f}, {9.f, 1.5f, 2.f * kWallHalfDepth});
    auto& surface = ground.addComponent<engine::nav::NavMeshSurface>(); // builds when created
    surface.agentRadius = 0.4f;
    surface.agentHeight = 1.8f;
    surface.agentClimb = 0.3f;
    EXPECT_TRUE(surface.build());
    return surface;
}

// Whether the segment from a to b passes through the wall (as seen from above).
inline bool crossesWall(glm::vec3 a, glm::vec3 b) {
    for (int i = 0; i <= 100; ++i) {
        const glm::vec3 p = a + (b - a) * (float(i) / 100.f);
        if (p.x < kWallEndX && std::abs(p.z) < kWallHalfDepth) return true;
    }
    return false;
}

} // namespace hf::test
