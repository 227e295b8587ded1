#pragma once
// A navigation agent: keeps its object's place on the world's navigation mesh, plans paths to a
// destination and steers along them.
//
// The agent has its own position on the mesh (nextPosition). Each frame it accelerates towards
// the next corner of its path (the steering target), moves its position along the mesh surface
// and, when updatePosition / updateRotation are on, moves and turns its object after it. With
// them off, other code moves the object (root motion, say) and keeps the agent in step through
// nextPosition and velocity.
//
// The agent is placed on the mesh when it is switched on, and again whenever the world's mesh is
// replaced; an agent that is off or not on a mesh refuses destinations and warps.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/nav/nav_mesh.h"

class dtPathCorridor;

namespace engine::nav {

class NavMeshAgent final : public Behaviour {
public:
    float speed = 3.5f;          // units per second at full speed
    float angularSpeed = 120.f;  // degrees per second, when it turns its object
    float acceleration = 8.f;    // units per second per second
    float stoppingDistance = 0.f; // it stops this near to the end of its path
    bool updatePosition = true;
    bool updateRotation = true;
    std::int32_t areaMask = -1;

    NavMeshAgent();
    ~NavMeshAgent() override;

    // Plans a path to the mesh point nearest to `target`. False (and no change) when the agent is
    // off, not on a mesh, the target is not near the mesh, or no polygon path leads towards it.
    // An unreachable target is accepted with a partial path to the nearest reachable point, and
    // destination() is then that point.
    bool setDestination(const glm::vec3& target);
    // The accepted destination on the mesh; the agent's position when it has no path.
    glm::vec3 destination() const;
    bool hasPath() const { return hasPath_; }
    // The corners of the current path from the agent's position to its end; empty without a path.
    std::vector<glm::vec3> pathCorners() const;
    // The next corner of the path; the agent's position without a path.
    glm::vec3 steeringTarget() const;
    void resetPath();

    // The agent's position on the mesh. Setting it moves the agent along the surface towards the
    // point (walls stop it) and takes the mesh's height there.
    glm::vec3 nextPosition() const { return position_; }
    void setNextPosition(const glm::vec3& position);
    glm::vec3 velocity() const { return velocity_; }
    void setVelocity(const glm::vec3& velocity) { velocity_ = velocity; }
    // Puts the agent (and, with updatePosition, its object) at the mesh point nearest to
    // `position` and clears its path. False when no mesh point is near.
    bool warp(const glm::vec3& position);
    bool isOnNavMesh();

    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

    static constexpr int kMaxCorridorPolygons = 256;
    static constexpr int kMaxCorners = 64;

private:
    bool ensurePlaced();
    bool placeAt(const glm::vec3& position);
    void steer(float dt);
    void turnTowards(const glm::vec3& direction, float dt);

    std::shared_ptr<NavMesh> mesh_;
    std::unique_ptr<dtPathCorridor> corridor_;
    bool hasPath_ = false;
    glm::vec3 position_{0.f};
    glm::vec3 destination_{0.f};
    glm::vec3 velocity_{0.f};
};

} // namespace engine::nav
