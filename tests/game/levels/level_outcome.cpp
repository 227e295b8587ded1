/*
 * Reads the running scene to report on a played level, and plays or plans the strokes that cut its
 * ropes. Ropes are known by the string ropeName builds, so the lists from LevelRopes and CutRopes,
 * the recorded cut order and the name CutRope takes can all be compared directly. The hazard
 * search measures each hazard's colliders against one point on the hero and keeps the nearest.
 * LevelOutcome::frame ties these together and has to run on every frame of play, because cut order
 * and the hazard at death can't be recovered from a later scene.
 */
#include "tests/game/levels/level_outcome.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <type_traits>

#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "engine/core/world.h"
#include "engine/physics/colliders.h"
#include "engine/rope/particle_attachment.h"
#include "engine/rope/rope.h"
#include "game/hazards/blade.h"
#include "game/hazards/bomb.h"
#include "game/hazards/cog.h"
#include "game/hazards/contact_killer.h"
#include "game/hazards/hammer.h"
#include "game/hazards/inner_spikes.h"
#include "game/hazards/spikes.h"
#include "game/level/collision_event_handler.h"
#include "game/level/crawling_mace.h"
#include "game/level/kill_protocol.h"
#include "game/level/player.h"
#include "game/level/two_point_mace.h"
#include "game/texts.h"

namespace hf::test {
namespace {

// The object's path below the level map (the child of the scene's "Map" node).
std::string pathInMap(const engine::Transform& t) {
    std::string path = t.sceneObject().name;
    // A parent is added only while it has a grandparent, which leaves out the top two levels:
    // Map/Map_1/Hooks/HookLeft gives "Hooks/HookLeft". The object's own name is always kept.
    for (const engine::Transform* p = t.parent(); p && p->parent() && p->parent()->parent(); p = p->parent())
        path = p->sceneObject().name + "/" + path;
    return path;
}

// "<hook> -> <held>": the rope's far end holds the hero or a hazard, its other attachment is on
// its hook.
std::string ropeName(const game::CollisionEventHandler& handler) {
    // A "?" stays in the name for an end whose attachment or target is missing, so a rope still
    // gets a name when one side holds nothing.
    const engine::rope::Rope* rope = handler.rope.get();
    const engine::rope::ParticleAttachment* far = handler.Tar2.get();
    std::string hook = "?", held = "?";
    if (far && far->target) held = pathInMap(*far->target);
    if (rope)
        for (auto* a : rope->sceneObject().getComponents<engine::rope::ParticleAttachment>())
            if (a != far && a->target) hook = pathInMap(*a->target);
    return hook + " -> " + held;
}

// The widest reach a hazard has on the hero's body: a wide blast's radius and a little more.
constexpr float kReach = 4.5f;

// Distance from a point to the collider's shape, as its world box or sphere.
float distanceTo(const engine::Collider& collider, const glm::vec3& point) {
    const glm::vec3 centre = collider.worldCenter();
    if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(&collider))
        return std::max(0.f, glm::distance(centre, point) - sphere->worldRadius());
    // A collider that is neither sphere nor box is measured as a cube of side 1 about its centre.
    glm::vec3 half(0.5f);
    if (const auto* box = dynamic_cast<const engine::BoxCollider*>(&collider)) half = box->worldHalfExtents();
    // Turning the offset into the box's own axes lets a rotated box be compared with its half
    // extents axis by axis.
    const glm::vec3 local = glm::inverse(collider.worldRotation()) * (point - centre);
    // With half extents (1, 1, 1) and a local offset of (3, 0.5, -2) the excess is (2, 0, 1), a
    // distance of about 2.24. A point inside the box gives 0.
    return glm::length(glm::max(glm::abs(local) - half, glm::vec3(0.f)));
}

// How far the hazard's strike is from the point: its colliders, or for a bomb that has gone
// off (it stays in the scene a moment after) its blast.
template <class Hazard>
float reachOf(const Hazard& hazard, const engine::Collider& collider, const glm::vec3& point) {
    if constexpr (std::is_same_v<Hazard, game::Boom>) {
        // The blast is measured from the bomb's origin, so the collider passed in makes no
        // difference here.
        if (hazard.isOnce) {
            const float radius = hazard.is38 ? game::Boom::kWideRadius : game::Boom::kRadius;
            return std::max(0.f, glm::distance(hazard.transform().position(), point) - radius);
        }
    }
    return distanceTo(collider, point);
}

// The caller's best carries over from one hazard type to the next, so each call can only improve
// on the earlier ones. Candidates come from colliders: a hazard with none is not found, even a
// bomb that has gone off.
template <class Hazard>
void consider(const glm::vec3& body, std::optional<HazardFound>& nearest, float& best) {
    for (const Hazard* hazard : engine::world().findObjectsOfType<Hazard>()) {
        for (const engine::Collider* collider : hazard->sceneObject().template getComponentsInChildren<engine::Collider>()) {
            const float d = reachOf(*hazard, *collider, body);
            if (d < best) { // on a tie the first kind asked keeps it
                best = d;
                nearest = HazardFound{pathInMap(hazard->transform()), std::string(hazard->typeName())};
            }
        }
    }
}

} // namespace

std::vector<std::string> LevelRopes() {
    std::vector<std::string> out;
    for (auto* handler : engine::world().findObjectsOfType<game::CollisionEventHandler>()) out.push_back(ropeName(*handler));
    return out;
}

std::vector<std::string> CutRopes() {
    std::vector<std::string> out;
    for (auto* handler : engine::world().findObjectsOfType<game::CollisionEventHandler>())
        if (handler->isFirstCut) out.push_back(ropeName(*handler));
    return out;
}

std::set<std::string> PartedHooks() {
    std::set<std::string> hooks;
    for (const engine::rope::ParticleAttachment* end : engine::world().findObjectsOfType<engine::rope::ParticleAttachment>()) {
        const engine::rope::Rope* rope = end->rope();
        const engine::Transform* hook = end->target.get();
        if (!rope || !hook || end->kind != engine::rope::AttachmentKind::Static) continue;
        const auto& elements = rope->elements();
        // In a whole rope each element joins neighbouring particles, such as (4, 5). One element
        // that breaks the sequence, such as (4, 20), marks the rope as parted, whatever parted it.
        if (std::any_of(elements.begin(), elements.end(), [](const auto& e) { return e.second != e.first + 1; }))
            hooks.insert(hook->sceneObject().name);
    }
    return hooks;
}

std::optional<HazardFound> NearestHazard(const engine::SceneObject& hero) {
    // The middle of his capsule, which reaches 2.5 below his origin.
    const glm::vec3 body = hero.transform().position() + glm::vec3(0.f, -1.25f, 0.f);
    std::optional<HazardFound> nearest;
    // Starting at the reach rather than at infinity leaves the result empty when every hazard is
    // 4.5 or farther away.
    float best = kReach;
    // The order of these calls settles ties: if a bomb and a blade both touch the body at distance
    // 0, the bomb is reported.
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

void LevelOutcome::frame(const game::Player& hero) {
    // Ropes first seen cut in the same call are appended in scene order, so their order within one
    // frame isn't known.
    for (const std::string& name : CutRopes())
        if (std::find(cutOrder_.begin(), cutOrder_.end(), name) == cutOrder_.end()) cutOrder_.push_back(name);
    // Either sign of death counts, and only the first such frame is examined; later the hero and
    // the hazards may have moved apart.
    if (dead_ || !(hero.isDead || game::IsMarkedDead(hero.sceneObject()))) return;
    dead_ = true;
    hazardAtDeath_ = NearestHazard(hero.sceneObject());
}

std::vector<std::string> LevelOutcome::killersOf(const std::string& victim) const {
    // Matching the phrase together with the name keeps a victim "Hero" from matching a longer name
    // that ends the same way. "Ball killed Hero" leaves "Ball", and a line with no killer before
    // the phrase is skipped.
    const std::string tail = std::string(game::texts::kLogKilledBy) + victim;
    std::vector<std::string> killers;
    for (const engine::log::Line& line : log_.lines())
        if (line.text.size() > tail.size() && line.text.ends_with(tail))
            killers.push_back(line.text.substr(0, line.text.size() - tail.size()));
    return killers;
}

bool CutRope(GameHarness& game, const std::string& name) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    for (auto* handler : engine::world().findObjectsOfType<game::CollisionEventHandler>()) {
        const engine::rope::Rope* rope = handler->rope.get();
        if (!rope || rope->activeParticleCount() == 0 || ropeName(*handler) != name) continue;
        // The aim is taken once, before the touch, and isn't corrected if the rope swings during
        // the stroke.
        const glm::vec2 middle(camera->worldToScreenPoint(rope->position(rope->activeParticleCount() / 2)));
        const glm::vec2 reach(0.04f * float(engine::Screen::width()), 0.f);
        game.touchDown(middle - reach);
        game.frames(1);
        for (int i = 1; i <= 3; ++i) {
            // On a screen 1000 px wide the stroke runs from 40 px left of the middle through about
            // -13 and +13 to +40, so it crosses the middle between the first and second move.
            game.touchMove(middle - reach + reach * (2.f * float(i) / 3.f));
            game.frames(1);
        }
        game.touchUp(middle + reach);
        game.frames(1);
        // True means the stroke was played, not that the rope parted; CutRopes tells that.
        return true;
    }
    return false;
}

std::vector<Touch> CutEverything(double at, double frameSeconds) {
    const engine::Camera* camera = engine::Camera::main();
    std::vector<Touch> out;
    if (!camera) return out;
    const float width = float(engine::Screen::width());
    double t = at;
    for (auto* handler : engine::world().findObjectsOfType<game::CollisionEventHandler>()) {
        const engine::rope::Rope* rope = handler->rope.get();
        if (!rope || rope->activeParticleCount() == 0) continue;
        // Only the height matters, since the stroke spans the whole width. It is read now, so the
        // touches should be played before the ropes move far.
        const float y = camera->worldToScreenPoint(rope->position(rope->activeParticleCount() / 2)).y;
        out.push_back({t, Touch::Kind::Down, {0.f, y}});
        for (int i = 1; i <= 3; ++i) out.push_back({t + i * frameSeconds, Touch::Kind::Move, {width * float(i) / 3.f, y}});
        out.push_back({t + 4 * frameSeconds, Touch::Kind::Up, {width, y}});
        // A stroke fills five frame slots, down at 0, moves at 1 to 3 and up at 4, so the next
        // touch lands one frame after the last is lifted. Three ropes take 15 frames.
        t += 5 * frameSeconds;
    }
    return out;
}

} // namespace hf::test
