#pragma once
// The world's navigation mesh: the one that agents walk on and that point queries search. A
// navigation surface installs it when it builds; world reset drops it.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/nav/nav_mesh.h"

namespace engine::nav {

std::shared_ptr<NavMesh> currentNavMesh();
void setCurrentNavMesh(std::shared_ptr<NavMesh> mesh);

// The nearest point of the world's mesh within maxDistance of `point`, in the areas of the mask;
// none when there is no mesh or no point that near.
std::optional<glm::vec3> samplePosition(const glm::vec3& point, float maxDistance, std::int32_t areaMask);

} // namespace engine::nav
