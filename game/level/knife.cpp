#include "game/level/knife.h"

#include "engine/core/transform.h"
#include "engine/input/input.h"

namespace game {

void Cut::onFrame() {
    const engine::Input& in = engine::input();
    if (in.getMouseButtonDown(engine::Input::kPrimaryButton)) knife::StartStroke(*this, &Cut::dao);
    if (in.getMouseButton(engine::Input::kPrimaryButton)) {
        // The knife stays at the last knife-surface point while the pointer is over anything else.
        if (auto point = knife::AimAt(in.mousePosition())) lastHitPoint = *point;
        transform().setPosition(lastHitPoint);
    }
    if (in.getMouseButtonUp(engine::Input::kPrimaryButton)) knife::EndStroke(dao);
}

} // namespace game

#include "engine/data/component_fields.h"

namespace game {
HF_COMPONENT(Cut, touch, dao, lastHitPoint)
} // namespace game
