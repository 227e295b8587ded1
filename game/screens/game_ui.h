#pragma once
// The screen shown while a level is played. Touches and drags on its touch panel cast a ray
// from the main camera through the pointer; a hit on a knife surface (a collider on the knife
// layer whose object bears the knife-surface tag) moves the knife target there. It switches the
// knife's trail off while the target jumps to a new touch (the blade beside the trail stays
// live and starts a new cutting path there), reports the level start and asks
// for the banner when shown, plays the hand hint on the first level, and carries the retry
// button.
//
// Scene shape: the base screen's, with under Content a touch panel in moving mode (its parent
// the full-screen touch area), the retry button wired to Restart, and the hint line and hand.
// The knife target `Tar` (with the knife and its trail `dao`) lives in the level's space,
// outside the canvas.
#include <glm/glm.hpp>

#include "engine/anim/trail_renderer.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "game/input/joysticks_panel.h"
#include "game/level/knife_aim.h"
#include "game/ui/screen_base.h"

namespace game {

class GameUI final : public UI {
public:
    engine::Ref<JoysticksPanel> touch;
    engine::Ref<engine::Transform> Tar;
    bool click = false;
    glm::vec3 bag = knife::kRestPoint;
    engine::Ref<engine::TrailRenderer> dao;
    engine::Ref<engine::Transform> xian;
    engine::Ref<engine::Transform> hand;

    using UI::ShowUI;
    void ShowUI() override;
    // The retry button: interstitial, level end as a retry, click, rebuild, level start.
    void Restart();

    // The touch panel's callbacks.
    void OnTouch(bool isOn, glm::vec3 pos);
    void OnDragPointer(glm::vec2 drag);

    void onStart() override;

private:
    void PointerRay(glm::vec3 screenPoint);
    void PlayHandHint();
};

} // namespace game
