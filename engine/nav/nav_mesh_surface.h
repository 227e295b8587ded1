#pragma once
// Builds the world's navigation mesh from the solid box colliders of its object and everything
// below it, when it is created (or when build is called), and installs it for the agents.
#include "engine/core/component.h"

namespace engine::nav {

class NavMeshSurface final : public Behaviour {
public:
    float agentRadius = 0.5f;
    float agentHeight = 2.f;
    float agentClimb = 0.4f;
    float cellSize = 0.1f;

    void onCreate() override;
    // True when a mesh was built and installed; otherwise logs one error line naming the object.
    bool build();
};

} // namespace engine::nav
