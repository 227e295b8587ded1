#pragma once
// A path tween: moves a transform's world position from where it stands through a list of
// world points in order, along straight segments. The eased progress is spread by length, so
// with a linear ease the transform moves at constant speed along the whole path. With a speed
// in the options the duration is the path's length / speed. No points: the transform stays.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/transform.h"
#include "engine/tween/options.h"
#include "engine/tween/tween.h"

namespace engine::tween {

// Straight segments through points, measured by length.
class Polyline {
public:
    explicit Polyline(std::vector<glm::vec3> points);
    float length() const { return lengths_.empty() ? 0.f : lengths_.back(); }
    // The point at `fraction` of the length from the first point; outside [0, 1] the ends.
    glm::vec3 at(float fraction) const;

private:
    std::vector<glm::vec3> points_;
    std::vector<float> lengths_; // length from the first point to each point
};

Tween moveAlongPath(Transform& transform, std::vector<glm::vec3> points, const Options& options = {});

} // namespace engine::tween
