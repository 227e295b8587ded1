#pragma once
// Moving a transform along a chain of cubic Bezier curves: the control points (p0, c1, c2, p1, c1,
// c2, p2, ...) are sampled into 50 points spread over the curves, and a linear path tween runs
// through the samples. Sampling is in single precision; the point at the very end of a curve is
// never taken, so one curve gives 51 points: its start twice, then steps of 1/50 up to 0.98.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/transform.h"
#include "engine/tween/tween.h"

namespace game {

class BezierTween {
public:
    class BezierPath {
    public:
        std::vector<glm::vec3> pathPoints;
        int curveCount = 0;
        int sampleCount = 50;

        void DeletePath();
        // Appends the samples of the chain; fewer than four control points give none.
        void CreateCurve(const std::vector<glm::vec3>& controlPoints);
        // The point of one cubic curve at parameter t.
        glm::vec3 BezierPathCalculation(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t) const;
    };

    // Starts a path tween of `transform` through the samples of `path`, lasting `timer` seconds.
    static engine::tween::Tween MoveAlongBezier(engine::Transform& transform, const std::vector<glm::vec3>& path, float timer);
};

} // namespace game
