/*
 * Keeps an agent's point on the current navigation mesh and steers it along a planned path.
 * setDestination plans with NavMesh and hands the polygons to a Detour corridor; each frame, steer
 * turns the next corner into a velocity, and setNextPosition moves the corridor and the point
 * along the surface. The object's transform only follows afterwards, if asked to. Nearly every
 * entry point goes through ensurePlaced first, because the corridor's polygon references are valid
 * only for the mesh they came from.
 */
#include "engine/nav/nav_mesh_agent.h"

#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/data/component_fields.h"
#include "engine/nav/nav_texts.h"
#include "engine/nav/nav_world.h"

namespace engine::nav {
namespace {

glm::vec3 toVec(const float* v) { return {v[0], v[1], v[2]}; }

} // namespace

NavMeshAgent::NavMeshAgent() : corridor_(std::make_unique<dtPathCorridor>()) {
    corridor_->init(kMaxCorridorPolygons);
}

// Defined here because the header only forward-declares dtPathCorridor, and unique_ptr needs the
// full type to delete it.
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::onEnable() { placeAt(transform().position()); }

void NavMeshAgent::onDisable() {
    mesh_.reset();
    hasPath_ = false;
}

bool NavMeshAgent::placeAt(const glm::vec3& position) {
    // The old path goes even when placing fails, since its polygons may belong to another mesh. A
    // failure leaves mesh_ null, which makes the next ensurePlaced try again.
    mesh_ = currentNavMesh();
    hasPath_ = false;
    if (!mesh_) return false;
    const auto found = mesh_->nearest(position, mesh_->placementExtents(), areaMask);
    if (!found) {
        mesh_.reset();
        return false;
    }
    corridor_->reset(found->polygon, &found->position.x);
    position_ = found->position;
    destination_ = position_;
    return true;
}

// Follows a replaced world mesh; the agent must be switched on.
bool NavMeshAgent::ensurePlaced() {
    if (!isActiveAndEnabled()) return false;
    // An agent that had a mesh is placed again from its own position, which may differ from the
    // object's when updatePosition is off. One without a mesh starts from its object.
    if (!mesh_ || mesh_ != currentNavMesh()) return placeAt(mesh_ ? position_ : transform().position());
    return true;
}

bool NavMeshAgent::isOnNavMesh() { return ensurePlaced(); }

bool NavMeshAgent::setDestination(const glm::vec3& target) {
    if (!ensurePlaced()) {
        log::error(std::string(nav_texts::kAgentOffMesh) + sceneObject().name + nav_texts::kAgentOffMeshEnd);
        return false;
    }
    const auto end = mesh_->nearest(target, mesh_->placementExtents(), areaMask);
    if (!end) return false;
    // Starts from the corridor's current polygon instead of searching for the nearest one, so the
    // path begins on the surface the agent is really on.
    const MeshPoint start{position_, corridor_->getFirstPoly()};
    const std::vector<PolyRef> polygons = mesh_->findPolygonPath(start, *end, areaMask);
    if (polygons.empty()) return false;
    glm::vec3 goal = end->position;
    // A last polygon other than the target's means a partial path; the goal then moves to the
    // closest point on that last polygon.
    if (polygons.back() != end->polygon)
        mesh_->query().closestPointOnPoly(polygons.back(), &end->position.x, &goal.x, nullptr);
    // The corridor's buffer holds 256 polygons while findPolygonPath can return 512, so a longer
    // list is cut to its first 256.
    const int count = std::min(int(polygons.size()), kMaxCorridorPolygons);
    corridor_->setCorridor(&goal.x, polygons.data(), count);
    destination_ = goal;
    hasPath_ = true;
    return true;
}

glm::vec3 NavMeshAgent::destination() const { return hasPath_ ? destination_ : position_; }

std::vector<glm::vec3> NavMeshAgent::pathCorners() const {
    if (!hasPath_ || !mesh_) return {};
    dtQueryFilter filter;
    mesh_->fillFilter(filter, areaMask);
    std::vector<glm::vec3> corners(kMaxCorners);
    std::vector<unsigned char> flags(kMaxCorners);
    std::vector<PolyRef> polygons(kMaxCorners);
    const int count =
        corridor_->findCorners(&corners[0].x, flags.data(), polygons.data(), kMaxCorners, &mesh_->query(), &filter);
    corners.resize(std::size_t(count));
    // findCorners leaves out corners at the agent's own position, so the start is added by hand.
    corners.insert(corners.begin(), position_);
    return corners;
}

glm::vec3 NavMeshAgent::steeringTarget() const {
    if (!hasPath_ || !mesh_) return position_;
    // Detour drops the corners at the agent's own position from what it finds, so it is asked
    // for a few to be left with the next one.
    constexpr int kLookAhead = 4;
    dtQueryFilter filter;
    mesh_->fillFilter(filter, areaMask);
    float corners[3 * kLookAhead];
    unsigned char flags[kLookAhead];
    PolyRef polygons[kLookAhead];
    if (corridor_->findCorners(corners, flags, polygons, kLookAhead, &mesh_->query(), &filter) < 1)
        return destination_;
    return toVec(corners);
}

void NavMeshAgent::resetPath() {
    hasPath_ = false;
    if (mesh_) corridor_->reset(corridor_->getFirstPoly(), &position_.x);
    destination_ = position_;
}

void NavMeshAgent::setNextPosition(const glm::vec3& position) {
    if (!ensurePlaced()) return;
    dtQueryFilter filter;
    mesh_->fillFilter(filter, areaMask);
    // Slides along the surface and stops at walls, and also updates the corridor's first polygons
    // to match. The height lookup below depends on that new first polygon.
    corridor_->movePosition(&position.x, &mesh_->query(), &filter);
    glm::vec3 moved = toVec(corridor_->getPos());
    if (const auto height = mesh_->heightOn(corridor_->getFirstPoly(), moved)) moved.y = *height;
    position_ = moved;
}

bool NavMeshAgent::warp(const glm::vec3& position) {
    if (!isActiveAndEnabled() || !placeAt(position)) return false;
    velocity_ = glm::vec3(0.f);
    if (updatePosition) transform().setPosition(position_);
    return true;
}

void NavMeshAgent::onFrame() {
    if (!ensurePlaced()) return;
    const float dt = Time::deltaTime();
    steer(dt);
    // Must follow steer, which changes both the position and the velocity used here.
    if (updatePosition) transform().setPosition(position_);
    if (updateRotation) turnTowards(velocity_, dt);
}

// Accelerates towards the steering target and stops at the stopping distance of the path's end.
void NavMeshAgent::steer(float dt) {
    glm::vec3 desired(0.f);
    if (hasPath_) {
        const glm::vec3 target = steeringTarget();
        const glm::vec3 toTarget = target - position_;
        const float remaining = glm::length(destination_ - position_);
        const float toCorner = glm::length(toTarget);
        // The second test guards the division by toCorner. When either fails, the desired velocity
        // stays zero and the agent brakes.
        if (remaining > stoppingDistance && toCorner > 1e-4f) {
            // Never past the corner in one frame, so the path is followed around obstacles.
            const float frameSpeed = dt > 0.f ? std::min(speed, toCorner / dt) : speed;
            desired = toTarget / toCorner * frameSpeed;
        }
    }
    const glm::vec3 change = desired - velocity_;
    const float maxChange = acceleration * dt;
    const float changeLength = glm::length(change);
    // Speeding up, braking and turning share one limit: at acceleration 8 and a frame of 0.02 s,
    // velocity changes by at most 0.16. A zero change takes the other branch, so nothing is
    // divided by zero.
    velocity_ += changeLength > maxChange ? change * (maxChange / changeLength) : change;
    if (dt > 0.f && glm::length(velocity_) > 0.f) setNextPosition(position_ + velocity_ * dt);
}

void NavMeshAgent::turnTowards(const glm::vec3& direction, float dt) {
    const glm::vec3 flat(direction.x, 0.f, direction.z);
    // At very low speed the direction says little, so the object keeps its heading.
    if (glm::length(flat) < 0.1f) return;
    const float wanted = glm::degrees(std::atan2(flat.x, flat.z));
    Transform& placement = transform();
    const glm::vec3 euler = placement.eulerAngles();
    // Takes the shorter way round: from 170 to -170 degrees the difference is -340, which becomes
    // a turn of +20. The clamp below then limits it, at 120 degrees per second and 0.02 s, to 2.4
    // degrees.
    float delta = std::remainder(wanted - euler.y, 360.f);
    const float step = angularSpeed * dt;
    delta = std::clamp(delta, -step, step);
    placement.setEulerAngles(glm::vec3(euler.x, euler.y + delta, euler.z));
}

HF_COMPONENT(NavMeshAgent, speed, angularSpeed, acceleration, stoppingDistance, updatePosition, updateRotation,
             areaMask)

} // namespace engine::nav
