#pragma once
// A knife that follows the primary mouse button: while the button is held it sits where the
// pointer's ray from the main camera meets a knife surface, and stays at the last such point
// when the pointer is over anything else. Its trail is hidden while it jumps to a new press.
#include <glm/glm.hpp>

#include "engine/anim/trail_renderer.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/input/joysticks_panel.h"
#include "game/level/knife_aim.h"

namespace game {

class Cut final : public engine::Behaviour {
public:
    engine::Ref<JoysticksPanel> touch;
    engine::Ref<engine::TrailRenderer> dao;
    glm::vec3 lastHitPoint = knife::kRestPoint;

    void onFrame() override;
};

} // namespace game
