#pragma once
// A crawling mace: runs around the four edges of its box (left, down, right, up), turning a
// quarter at each corner, once the first cut of its rope releases it (`isZhuan`). Until then it
// checks every 0.5 s. It kills any character or monster that touches it, moving or not, and
// scrolls its texture all the time.
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render_scene/material.h"

namespace game {

class mace final : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> Cube;
    engine::Ref<engine::Transform> Pos1; // top left
    engine::Ref<engine::Transform> Pos2; // bottom left
    engine::Ref<engine::Transform> Pos3; // bottom right
    engine::Ref<engine::Transform> Pos4; // top right
    bool isZhuan = false;
    std::shared_ptr<engine::Material> mer;
    glm::vec2 zz{0.f};
    glm::vec3 CubeSC{1.f};

    static constexpr float kSpeed = 1.5f;       // units per second along an edge
    static constexpr float kTurnSeconds = 0.4f; // a quarter turn at a corner
    static constexpr float kWaitSeconds = 0.5f; // between checks while not released

    // One lap, or a check 0.5 s later while not released.
    void Zhuan();

    void onStart() override;
    void onPhysicsStep() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    // Edge `edge` (0 to 3) of a lap, then the turn at its end, then the next edge.
    void RunEdge(int edge);
};

} // namespace game
