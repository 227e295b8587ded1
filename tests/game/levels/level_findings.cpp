#include "tests/game/levels/level_findings.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <limits>
#include <type_traits>

#include "engine/core/world.h"
#include "engine/physics/colliders.h"
#include "engine/rope/particle_attachment.h"
#include "engine/rope/rope.h"
#include "game/data/game_set.h"
#include "game/hazards/blade.h"
#include "game/hazards/bomb.h"
#include "game/hazards/cog.h"
#include "game/hazards/contact_killer.h"
#include "game/hazards/hammer.h"
#include "game/hazards/inner_spikes.h"
#include "game/hazards/spikes.h"
#include "game/level/crawling_mace.h"
#include "game/level/two_point_mace.h"

namespace hf::test {

namespace {

// The widest reach a hazard has on the hero's body: a wide blast's radius and a little more.
constexpr float kReach = 4.5f;

// Distance from a point to the collider's shape, as its world box or sphere.
float distanceTo(const engine::Collider& collider, const glm::vec3& point) {
    const glm::vec3 centre = collider.worldCenter();
    if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(&collider))
        return std::max(0.f, glm::distance(centre, point) - sphere->worldRadius());
    glm::vec3 half(0.5f);
    if (const auto* box = dynamic_cast<const engine::BoxCollider*>(&collider)) half = box->worldHalfExtents();
    const glm::vec3 local = glm::inverse(collider.worldRotation()) * (point - centre);
    return glm::length(glm::max(glm::abs(local) - half, glm::vec3(0.f)));
}

// How far the hazard's strike is from the point: its colliders, or for a bomb that has gone
// off (it stays in the scene a moment after) its blast.
template <class Hazard>
float reachOf(const Hazard& hazard, const engine::Collider& collider, const glm::vec3& point) {
    if constexpr (std::is_same_v<Hazard, game::Boom>) {
        if (hazard.isOnce) {
            const float radius = hazard.is38 ? game::Boom::kWideRadius : game::Boom::kRadius;
            return std::max(0.f, glm::distance(hazard.transform().position(), point) - radius);
        }
    }
    return distanceTo(collider, point);
}

template <class Hazard>
void consider(const glm::vec3& body, std::string& nearest, float& best) {
    for (const Hazard* hazard : engine::world().findObjectsOfType<Hazard>()) {
        for (const engine::Collider* collider : hazard->sceneObject().template getComponentsInChildren<engine::Collider>()) {
            const float d = reachOf(*hazard, *collider, body);
            if (d < best) { // on a tie the first kind asked keeps it
                best = d;
                nearest = std::string(hazard->typeName());
            }
        }
    }
}

} // namespace

int LevelOfMap(std::string_view mapPath) {
    const auto& matter = game::GameSet::instance().matter;
    if (!matter) return -1;
    const auto& maps = matter->allMap_Url;
    const auto found = std::find(maps.begin(), maps.end(), mapPath);
    return found == maps.end() ? -1 : int(found - maps.begin());
}

std::filesystem::path RecordedTouchesOfMap(std::string_view mapPath) {
    std::filesystem::path file = std::filesystem::path(HF_LEVEL_MAPS_DIR) / std::filesystem::path(mapPath).filename();
    file.replace_extension(".solution.json");
    return file;
}

std::set<std::string> PartedHooks() {
    std::set<std::string> hooks;
    for (const engine::rope::ParticleAttachment* end : engine::world().findObjectsOfType<engine::rope::ParticleAttachment>()) {
        const engine::rope::Rope* rope = end->rope();
        const engine::Transform* hook = end->target.get();
        if (!rope || !hook || end->kind != engine::rope::AttachmentKind::Static) continue;
        const auto& elements = rope->elements();
        if (std::any_of(elements.begin(), elements.end(), [](const auto& e) { return e.second != e.first + 1; }))
            hooks.insert(hook->sceneObject().name);
    }
    return hooks;
}

std::string NearestHazard(const engine::SceneObject& hero) {
    // The middle of his capsule, which reaches 2.5 below his origin.
    const glm::vec3 body = hero.transform().position() + glm::vec3(0.f, -1.25f, 0.f);
    std::string nearest;
    float best = kReach;
    consider<game::Boom>(body, nearest, best);
    consider<game::blade>(body, nearest, best);
    consider<game::tiechui>(body, nearest, best);
    consider<game::cog>(body, nearest, best);
    consider<game::Ci>(body, nearest, best);
    consider<game::neici>(body, nearest, best);
    consider<game::Attack>(body, nearest, best);
    consider<game::mace>(body, nearest, best);
    consider<game::maceB>(body, nearest, best);
    return nearest;
}

} // namespace hf::test
