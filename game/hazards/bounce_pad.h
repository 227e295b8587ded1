#pragma once
// A bounce pad: a live character landing on it is thrown along a cubic Bezier curve from the start
// marker, through twice the apex marker, to the end marker, in (apex y − start y) / 6 seconds.
// With `is44` a character coming from the right (or at the pad's very x) takes the path mirrored
// about x = 0, and a monster squashes the pad; without it a live monster knocks the pad away. A pad
// that ropes can touch freezes when it lands on the ground.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace game {

class Item_mushroom final : public engine::Behaviour {
public:
    std::string Tag;
    engine::Ref<engine::Transform> endPos;
    engine::Ref<engine::Transform> startPos;
    engine::Ref<engine::Transform> maxHPos;
    engine::Ref<engine::SceneObject> Endplane;
    engine::Ref<engine::SceneObject> MaxPlane;
    bool is44 = false;
    bool isHuan = false; // the last toucher stood at or right of the pad

    static constexpr float kRisePerSecond = 6.f;
    static constexpr float kSquashSeconds = 1.f;
    static constexpr float kSquashedHeight = 0.5f;
    // Where a knocked-away pad flies to, in height and depth.
    static constexpr float kKnockedHeight = 5.f;
    static constexpr float kKnockedDepth = -7.f;

    // The four control points of a bounce, from the markers' world positions.
    std::vector<glm::vec3> BouncePath(bool mirrored) const;

    void onStart() override;
    void onContactEnter(const engine::Collision& collision) override;

private:
    void Bounce(engine::SceneObject& other, bool mirrored);
    void KnockAway();
    void Squash();
    void Land();
};

} // namespace game
