#pragma once
// A trail behind a moving object: while `emitting`, the object's world position is recorded
// once per frame (after tweens have moved it), and points older than `time` seconds of game
// time are dropped. The renderer draws `points()` as a strip of `width`.
//
// Switching the object off clears the trail, so an object that is hidden, moved and shown
// again draws no streak from where it was.
#include <deque>
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

class TrailRenderer final : public Behaviour {
public:
    struct Point {
        glm::vec3 position{0.f};
        double timeStamp = 0; // game time when it was recorded
    };

    float time = 5.f; // lifetime of a point, seconds
    bool emitting = true;
    float width = 1.f;
    glm::vec4 colour{1.f};

    // Oldest first.
    const std::deque<Point>& points() const { return points_; }
    void clear() { points_.clear(); }

    void onLateFrame() override;
    void onDisable() override { clear(); }

private:
    std::deque<Point> points_;
};

} // namespace engine
