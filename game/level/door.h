#pragma once
// The exit door, the only way to win a level. The hero who enters is stopped and slid to the
// door's x (0.5 s), turned to face it; 0.6 s later, if he is alive, the success bursts, the win
// sound and the opening play, and 0.3 s after that his win walk starts (Player::Succed).
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace game {

class Player;

class door final : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> door1; // closed
    engine::Ref<engine::SceneObject> door2; // open

    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kOpenDelay = 0.6f;   // after the slide
    static constexpr float kSuccedDelay = 0.3f; // after the opening
    static constexpr int kBursts = 5;

    void onTriggerEnter(engine::Collider& other) override;

private:
    void Open(const engine::Ref<Player>& hero);
    void Bursts();
};

} // namespace game
