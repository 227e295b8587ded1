/*
 * Keeps the control points, rebuilds the groups from them and evaluates the cubic Bezier spans. An
 * edit only sets the pending flag, so the groups still describe the old points until flushEvents()
 * runs.
 */
#include "engine/rope/rope_path.h"

#include <algorithm>

namespace engine::rope {

void RopePath::clear() {
    points_.clear();
    pending_ = true;
}

void RopePath::insertControlPoint(int index, ControlPoint point) {
    index = std::clamp(index, 0, int(points_.size()));
    points_.insert(points_.begin() + index, std::move(point));
    pending_ = true;
}

void RopePath::flushEvents() {
    // The groups are rebuilt whole, so their particle indices stay empty until the blueprint
    // generates again.
    groups_.clear();
    for (const auto& point : points_) groups_.push_back(ParticleGroup{point.name, {}});
    pending_ = false;
}

glm::vec3 RopePath::evaluate(int span, float t) const {
    const ControlPoint& a = points_.at(std::size_t(span));
    const ControlPoint& b = points_.at(std::size_t(span) + 1);
    const glm::vec3 p0 = a.position, p1 = a.position + a.outTangent, p2 = b.position + b.inTangent, p3 = b.position;
    const float u = 1.f - t;
    return u * u * u * p0 + 3.f * u * u * t * p1 + 3.f * u * t * t * p2 + t * t * t * p3;
}

} // namespace engine::rope
