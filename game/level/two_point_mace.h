#pragma once
// A two-point mace: runs back and forth along the top edge of its box once the first cut of its
// rope releases it (`isZhuan`); until then it checks every 0.5 s. Its parent is tilted by
// `CubeJD` degrees. It kills any character or monster that touches it, moving or not, and
// scrolls its texture all the time.
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render_scene/material.h"

namespace game {

class maceB final : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> Cube;
    engine::Ref<engine::Transform> Pos1; // top left
    engine::Ref<engine::Transform> Pos2; // top right
    bool isZhuan = false;
    std::shared_ptr<engine::Material> mer;
    glm::vec2 zz{0.f};
    glm::vec3 CubeSC{1.f};
    int CubeJD = 0;
    bool is41 = false; // the faster speed, switched on per level

    static constexpr float kSpeed = 1.5f;
    static constexpr float kFastSpeed = 2.f;
    static constexpr float kWaitSeconds = 0.5f;

    // Out to the first point and back to the second, or a check 0.5 s later while not released.
    void Zhuan();

    void onStart() override;
    void onPhysicsStep() override;
    void onTriggerEnter(engine::Collider& other) override;
};

} // namespace game
