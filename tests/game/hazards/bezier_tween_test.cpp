// Sampling a chain of cubic Bezier curves, and the path tween through the samples.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/hazards/bezier_tween.h"
#include "tests/game/hazards/hazard_fixture.h"

namespace hazardtest {
namespace {

using Path = game::BezierTween::BezierPath;

// The cubic at t worked out in double precision, as a reference for the single-precision samples.
glm::dvec3 cubic(const std::vector<glm::vec3>& p, std::size_t first, double t) {
    // Bernstein form of the curve: the four weights add up to 1, t = 0 gives p[first] and t = 1
    // gives p[first + 3].
    const double u = 1 - t;
    return u * u * u * glm::dvec3(p[first]) + 3 * u * u * t * glm::dvec3(p[first + 1]) +
           3 * u * t * t * glm::dvec3(p[first + 2]) + t * t * t * glm::dvec3(p[first + 3]);
}

std::vector<glm::vec3> controlPoints(int count) {
    std::vector<glm::vec3> points;
    // Gives (0, 0, 0), (1, 0.5, 1), (2, 2, 0), (3, 4.5, 1) and so on: no two points are equal, so
    // a sample taken from the wrong control point shows.
    for (int i = 0; i < count; ++i) points.emplace_back(float(i), float(i * i) * 0.5f, float(i % 2));
    return points;
}

void expectNear(const glm::vec3& got, const glm::dvec3& want) {
    EXPECT_NEAR(got.x, want.x, 1e-4);
    EXPECT_NEAR(got.y, want.y, 1e-4);
    EXPECT_NEAR(got.z, want.z, 1e-4);
}

TEST(BezierPath, PointAndCurveCountsFollowTheControlPointCount) {
    struct Case {
        int controlPoints, points, curves;
    };
    // The samples follow 1 + 50 for one curve and 1 + 2 * 25 for two. Six points count as two
    // curves, which halves the sampling to 25, but only the first has its four points, hence 26.
    // Three points count as one curve and give no sample.
    for (const Case c : {Case{0, 0, 0}, Case{3, 0, 1}, Case{4, 51, 1}, Case{5, 51, 1}, Case{6, 26, 2}, Case{7, 51, 2}}) {
        Path path;
        path.CreateCurve(controlPoints(c.controlPoints));
        EXPECT_EQ(int(path.pathPoints.size()), c.points) << c.controlPoints << " control points";
        EXPECT_EQ(path.curveCount, c.curves) << c.controlPoints << " control points";
    }
}

TEST(BezierPath, OneCurveGivesItsStartTwiceThenStepsOfOneFiftiethWithoutItsEnd) {
    const std::vector<glm::vec3> p = {{0, 0, 0}, {2, 6, 0}, {4, 6, 1}, {6, 0, 2}};
    Path path;
    path.CreateCurve(p);
    ASSERT_EQ(path.pathPoints.size(), 51u);
    EXPECT_EQ(path.pathPoints[0], p[0]);
    EXPECT_EQ(path.pathPoints[1], p[0]);
    // Sample j + 1 lies at t = 0.02 * j because the start is stored twice; the last one, index 50,
    // is at t = 0.98.
    for (std::size_t j = 1; j < 50; ++j) expectNear(path.pathPoints[j + 1], cubic(p, 0, 0.02 * double(j)));
    EXPECT_NE(path.pathPoints.back(), p[3]) << "the end point of the curve is never taken";
}

TEST(BezierPath, TwoCurvesShareTheirJoinAndSixPointsSampleOneCurveInTwentyFifths) {
    const std::vector<glm::vec3> seven = controlPoints(7);
    Path two;
    two.CreateCurve(seven);
    ASSERT_EQ(two.pathPoints.size(), 51u);
    EXPECT_EQ(two.pathPoints[0], two.pathPoints[1]);
    expectNear(two.pathPoints[2], cubic(seven, 0, 0.04));
    // With two curves the step is 0.04, so index 25 is 24 * 0.04 = 0.96 on the first curve. Index
    // 26 is t = 0 of the second, and index 50 is again 0.96.
    expectNear(two.pathPoints[25], cubic(seven, 0, 0.96));
    EXPECT_EQ(two.pathPoints[26], seven[3]) << "the second curve starts at the shared point";
    expectNear(two.pathPoints[50], cubic(seven, 3, 0.96));

    const std::vector<glm::vec3> six = controlPoints(6);
    Path one;
    one.CreateCurve(six);
    ASSERT_EQ(one.pathPoints.size(), 26u);
    expectNear(one.pathPoints.back(), cubic(six, 0, 0.96));
}

TEST(BezierPath, DeletePathEmptiesItAndCreateCurveAppends) {
    Path path;
    path.CreateCurve(controlPoints(4));
    path.CreateCurve(controlPoints(4));
    // Two runs of 51 samples: a second CreateCurve keeps what the first one left.
    EXPECT_EQ(path.pathPoints.size(), 102u);
    path.DeletePath();
    EXPECT_TRUE(path.pathPoints.empty());
}

class BezierTweenTest : public HazardTest {};

TEST_F(BezierTweenTest, MoveAlongBezierRunsThroughTheSamplesInTheGivenTime) {
    // The mover starts away from the curve, so the way to the first sample at the origin is a
    // visible move to the left.
    SceneObject& mover = make("Mover", nullptr, glm::vec3(5.f, 5.f, 0.f));
    const std::vector<glm::vec3> p = {{0, 0, 0}, {0, 8, 0}, {6, 8, 0}, {6, 0, 0}};
    Path reference;
    reference.CreateCurve(p);
    const engine::tween::Tween tween = game::BezierTween::MoveAlongBezier(mover.transform(), p, 1.f);
    steps(1);
    EXPECT_LT(mover.transform().position().x, 5.f) << "it heads from where it stands to the first sample";
    float highest = 0.f;
    for (int frame = 0; frame < 55; ++frame) {
        steps(1);
        highest = std::max(highest, mover.transform().position().y);
    }
    // The arc peaks at t = 0.5 with y = 3 * 0.125 * 8 + 3 * 0.125 * 8 = 6, so 5.5 is passed only
    // if the path really goes over the top.
    EXPECT_GT(highest, 5.5f) << "it runs over the arc";
    EXPECT_FALSE(tween.isActive());
    const glm::vec3 end = mover.transform().position();
    // The move ends on the last sample, about (5.993, 0.470, 0) at t = 0.98, and not on the
    // control point (6, 0, 0).
    EXPECT_NEAR(glm::distance(end, reference.pathPoints.back()), 0.f, 1e-4f);
}

} // namespace
} // namespace hazardtest
