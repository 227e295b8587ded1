#include "engine/nav/nav_world.h"

#include "engine/core/system.h"
#include "engine/core/world.h"

namespace engine::nav {
namespace {

// Held by the world as a system, so that it lives and dies with the world's other modules.
class NavMeshHolder final : public System {
public:
    std::shared_ptr<NavMesh> mesh;
};

} // namespace

std::shared_ptr<NavMesh> currentNavMesh() {
    auto* holder = world().findSystem<NavMeshHolder>();
    return holder ? holder->mesh : nullptr;
}

void setCurrentNavMesh(std::shared_ptr<NavMesh> mesh) { world().system<NavMeshHolder>().mesh = std::move(mesh); }

std::optional<glm::vec3> samplePosition(const glm::vec3& point, float maxDistance, std::int32_t areaMask) {
    const auto mesh = currentNavMesh();
    if (!mesh) return std::nullopt;
    const auto found = mesh->samplePosition(point, maxDistance, areaMask);
    if (!found) return std::nullopt;
    return found->position;
}

} // namespace engine::nav
