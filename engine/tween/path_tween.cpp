/*
 * Measures a path by running length, then lets a tween look up the point for its progress each
 * frame.
 */
#include "engine/tween/path_tween.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/tween/tween_system.h"

namespace engine::tween {

Polyline::Polyline(std::vector<glm::vec3> points) : points_(std::move(points)) {
    lengths_.reserve(points_.size());
    float total = 0;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        // Points (0,0,0), (3,0,0), (3,4,0) give lengths 0, 3, 7.
        if (i > 0) total += glm::distance(points_[i - 1], points_[i]);
        lengths_.push_back(total);
    }
}

glm::vec3 Polyline::at(float fraction) const {
    if (points_.empty()) return glm::vec3(0.f);
    const float total = length();
    if (fraction <= 0 || total <= 0) return points_.front();
    // Progress above 1, as OutBack yields, stays on the last point.
    if (fraction >= 1) return points_.back();
    const float d = fraction * total;
    // First point whose distance from the start is at least d; the segment ends there.
    const std::size_t i = std::size_t(std::lower_bound(lengths_.begin(), lengths_.end(), d) - lengths_.begin());
    if (i == 0) return points_.front();
    const float segment = lengths_[i] - lengths_[i - 1];
    // In that example fraction 0.5 gives d = 3.5 and i = 2, so along is 0.5 / 4 = 0.125.
    const float along = segment > 0 ? (d - lengths_[i - 1]) / segment : 1.f;
    return glm::mix(points_[i - 1], points_[i], along);
}

Tween moveAlongPath(Transform& transform, std::vector<glm::vec3> points, const Options& options) {
    // The current position becomes the first point, so the path is never empty.
    points.insert(points.begin(), transform.position());
    Polyline path(std::move(points));
    // Read before the lambda takes the path by move.
    const float length = path.length();
    Transform* t = &transform;
    return world().system<TweenSystem>().start(
        &transform, length, [t, path = std::move(path)](float p) { t->setPosition(path.at(p)); }, options);
}

} // namespace engine::tween
