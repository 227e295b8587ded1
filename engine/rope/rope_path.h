#pragma once
// The path a rope blueprint generates its particles along: control points joined by cubic
// curves (point, point + out-tangent, next point + its in-tangent, next point). With zero
// tangents the curve between two points is the straight segment.
//
// Edits (clear, insert) are collected; flushEvents() brings the path's particle groups up to
// date with them: one group per control point, in point order, named after the point.
#include <glm/glm.hpp>
#include <vector>

#include "engine/rope/control_point.h"
#include "engine/rope/particle_group.h"

namespace engine::rope {

class RopeBlueprint;

class RopePath {
public:
    void clear();
    // Inserts before `index` (clamped to 0..count).
    void insertControlPoint(int index, ControlPoint point);
    void flushEvents();
    bool hasPendingEvents() const { return pending_; }

    const std::vector<ControlPoint>& controlPoints() const { return points_; }
    int controlPointCount() const { return int(points_.size()); }
    const std::vector<ParticleGroup>& groups() const { return groups_; }

    // Point on the curve from control point `span` to `span + 1` at parameter t in [0, 1].
    glm::vec3 evaluate(int span, float t) const;

private:
    friend class RopeBlueprint;
    std::vector<ControlPoint> points_;
    std::vector<ParticleGroup> groups_;
    bool pending_ = false;
};

} // namespace engine::rope
