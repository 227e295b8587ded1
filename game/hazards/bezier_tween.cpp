/*
 * Turns control points into sampled points on joined cubic curves and has a path tween move a
 * transform through them. MoveAlongBezier does both steps in one call.
 */
#include "game/hazards/bezier_tween.h"

#include <cstddef>

#include "engine/tween/path_tween.h"

namespace game {

void BezierTween::BezierPath::DeletePath() { pathPoints.clear(); }

// Appends to pathPoints, hence the DeletePath call before it. Neighbouring curves share a point: 7
// control points make two, from 0 to 3 and 3 to 6. Fewer than 4 points add nothing.
void BezierTween::BezierPath::CreateCurve(const std::vector<glm::vec3>& controlPoints) {
    const int n = int(controlPoints.size());
    curveCount = n / 3;
    for (int i = 0; i < n - 3; i += 3) {
        const auto at = [&](int k) { return controlPoints[std::size_t(i + k)]; };
        if (i == 0) pathPoints.push_back(BezierPathCalculation(at(0), at(1), at(2), at(3), 0.f));
        const int steps = sampleCount / curveCount;
        for (int j = 0; j < steps; ++j) {
            const float t = (1.f / float(steps)) * float(j);
            pathPoints.push_back(BezierPathCalculation(at(0), at(1), at(2), at(3), t));
        }
    }
}

glm::vec3 BezierTween::BezierPath::BezierPathCalculation(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3,
                                                          float t) const {
    // The four weights sum to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    const float u = 1.f - t;
    const float tt = t * t;
    const float uu = u * u;
    const float uuu = uu * u;
    const float ttt = tt * t;
    glm::vec3 p = uuu * p0;
    p += 3.f * uu * t * p1;
    p += 3.f * u * tt * p2;
    p += ttt * p3;
    return p;
}

engine::tween::Tween BezierTween::MoveAlongBezier(engine::Transform& transform, const std::vector<glm::vec3>& path,
                                                  float timer) {
    const std::vector<glm::vec3> controlPoints(path.begin(), path.end());
    BezierPath sampling;
    sampling.DeletePath();
    sampling.CreateCurve(controlPoints);
    // `timer` is the time for the whole path, not for one curve.
    return engine::tween::moveAlongPath(transform, sampling.pathPoints, {.duration = timer});
}

} // namespace game
