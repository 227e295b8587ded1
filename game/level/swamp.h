#pragma once
// A swamp. A grounded hero who steps in sinks to `LuoPos` (down, then across); an airborne one
// cannot be walked for 1 s. Another character (a gun cat) is moved straight to `LuoPos`.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace game {

class ZHAOZE final : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> LuoPos; // the point the hero sinks to

    static constexpr float kSinkSeconds = 0.2f;
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kCharacterMoveSeconds = 0.5f;
    static constexpr float kNoWalkSeconds = 1.f;

    void onTriggerEnter(engine::Collider& other) override;
};

} // namespace game
