/*
 * Compares small float vectors in tests and reports a mismatch with both source texts and all
 * components. The macros pass their arguments to gtest's predicate formatter, which calls a
 * wrapper of fixed dimension; both wrappers forward to one template that compares and builds the
 * message. A mismatch is not fatal, so the test runs on.
 */
#pragma once
// Expectations on glm vectors, component by component within a tolerance (1e-3 unless given):
//
//   EXPECT_VEC3_NEAR(knife.position, glm::vec3(16, 10, 0));
//   EXPECT_VEC2_NEAR(rect.anchoredPosition(), glm::vec2(200, 400), 0.5f);
#include <gtest/gtest.h>

#include <cmath>

#include <glm/glm.hpp>

namespace hf::test {

inline constexpr float kVectorTolerance = 1e-3f;
// Chosen when the macro gets no third argument, since its empty argument list expands to a call
// with no arguments.
inline constexpr float vectorTolerance() { return kVectorTolerance; }
inline constexpr float vectorTolerance(float tolerance) { return tolerance; }

// The unnamed parameter is the tolerance's source text, which gtest passes in but the message
// doesn't use.
template <glm::length_t N>
::testing::AssertionResult VectorsNear(const char* actualText, const char* expectedText, const char*,
                                       const glm::vec<N, float>& actual, const glm::vec<N, float>& expected,
                                       float tolerance) {
    bool near = true;
    // A difference equal to the tolerance passes. A NaN component fails, because its comparison is
    // false.
    for (glm::length_t i = 0; i < N; ++i) near = near && std::abs(actual[i] - expected[i]) <= tolerance;
    if (near) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure();
    failure << actualText << " is (";
    for (glm::length_t i = 0; i < N; ++i) failure << (i ? ", " : "") << actual[i];
    failure << "), " << expectedText << " is (";
    for (glm::length_t i = 0; i < N; ++i) failure << (i ? ", " : "") << expected[i];
    return failure << "), more than " << tolerance << " apart";
}

inline ::testing::AssertionResult Vec2Near(const char* a, const char* e, const char* t, const glm::vec2& actual,
                                           const glm::vec2& expected, float tolerance) {
    return VectorsNear<2>(a, e, t, actual, expected, tolerance);
}
inline ::testing::AssertionResult Vec3Near(const char* a, const char* e, const char* t, const glm::vec3& actual,
                                           const glm::vec3& expected, float tolerance) {
    return VectorsNear<3>(a, e, t, actual, expected, tolerance);
}

} // namespace hf::test

// A braced list can't be an argument here: the preprocessor splits it at its commas. Write
// glm::vec2(1, 2) instead.
#define EXPECT_VEC2_NEAR(actual, expected, ...) \
    EXPECT_PRED_FORMAT3(::hf::test::Vec2Near, actual, expected, ::hf::test::vectorTolerance(__VA_ARGS__))
#define EXPECT_VEC3_NEAR(actual, expected, ...) \
    EXPECT_PRED_FORMAT3(::hf::test::Vec3Near, actual, expected, ::hf::test::vectorTolerance(__VA_ARGS__))
