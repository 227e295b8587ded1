/*
 * Steps smoothDamp frame by frame and compares the result with the closed-form spring, with a
 * target that must not be passed and with a speed cap. The velocity is passed by reference and
 * carries the motion from one call to the next, so each run sets its own start value and then
 * leaves it alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/smooth_damp.h"

using engine::math::smoothDamp;

// From rest, a critically damped spring with ω = 2 / smoothTime has covered 1 − (1 + ωt)e^(−ωt)
// of the way after t seconds.
TEST(SmoothDamp, FollowsTheCriticallyDampedSpring) {
    for (float dt : {1.f / 60.f, 0.05f}) {
        float value = 0.f, velocity = 0.f;
        double t = 0;
        for (int i = 0; i < 12; ++i) {
            value = smoothDamp(value, 1.f, velocity, 0.1f, dt);
            t += dt;
            // ω is 2 / 0.1 = 20, so the first step at dt 0.05 has ωt = 1 and expects 1 − 2/e ≈
            // 0.264.
            const double w = 2.0 / 0.1;
            EXPECT_NEAR(value, 1.0 - (1.0 + w * t) * std::exp(-w * t), 2e-3) << "dt " << dt << " step " << i;
        }
    }
}

TEST(SmoothDamp, ApproachesWithoutPassingTheTargetAndComesToRest) {
    float value = 5.f, velocity = -40.f; // already rushing down towards the target
    float last = value;
    for (int i = 0; i < 200; ++i) {
        value = smoothDamp(value, 1.f, velocity, 0.2f, 1.f / 60.f);
        EXPECT_GE(value, 1.f) << "step " << i;
        EXPECT_LE(value, last) << "step " << i;
        last = value;
    }
    EXPECT_NEAR(value, 1.f, 1e-3f);
    EXPECT_NEAR(velocity, 0.f, 1e-2f);
}

TEST(SmoothDamp, NoTimeNoChangeAndTheSpeedLimitHolds) {
    float velocity = 3.f;
    EXPECT_EQ(smoothDamp(0.25f, 1.f, velocity, 0.1f, 0.f), 0.25f);
    EXPECT_EQ(velocity, 3.f);

    velocity = 0.f;
    float value = 0.f;
    for (int i = 0; i < 30; ++i) {
        const float before = value;
        value = smoothDamp(value, 100.f, velocity, 0.1f, 0.02f, 2.f);
        // The cap of 2 units per second allows 2 × 0.02 = 0.04 per step; 1e-4 is slack for float
        // rounding.
        EXPECT_LE(value - before, 2.f * 0.02f + 1e-4f) << "step " << i;
    }
}
