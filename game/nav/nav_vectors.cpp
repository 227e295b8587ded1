/*
 * Turns and measures directions for the navigation code. The helpers share NormalisedOrZero, whose
 * exact zero vector marks input without a usable direction, and each of the others tests for that
 * before it calls acos or builds a rotation.
 */
#include "game/nav/nav_vectors.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/transform.h"

namespace game {
namespace {

constexpr float kTiny = 1e-5f;
constexpr glm::vec3 kUp{0.f, 1.f, 0.f};

} // namespace

glm::vec3 NormalisedOrZero(const glm::vec3& v) {
    const float length = glm::length(v);
    // Lengths up to kTiny count as zero, which avoids a division by almost nothing.
    return length > kTiny ? v / length : glm::vec3(0.f);
}

glm::vec3 RotateTowards(const glm::vec3& current, const glm::vec3& target, float maxRadians) {
    const float targetLength = glm::length(target);
    const glm::vec3 from = NormalisedOrZero(current);
    const glm::vec3 to = NormalisedOrZero(target);
    // With no direction on either side there is no angle to limit, so the target is returned as it
    // came.
    if (from == glm::vec3(0.f) || to == glm::vec3(0.f)) return target;
    // Rounding can push the dot product just past 1, where acos gives NaN; hence the clamp.
    const float angle = std::acos(std::clamp(glm::dot(from, to), -1.f, 1.f));
    if (angle <= maxRadians) return target;
    glm::vec3 axis = glm::cross(from, to);
    if (glm::length(axis) < kTiny) {
        // Opposite directions: turn about the up axis when it is across them, else any across.
        axis = std::abs(glm::dot(from, kUp)) < 0.99f ? kUp : glm::cross(from, glm::vec3(1.f, 0.f, 0.f));
    }
    // For example, from (0, 0, 1) towards (3, 0, 0) by 30 degrees gives about (1.5, 0, 2.6), still
    // of length 3.
    return glm::angleAxis(maxRadians, glm::normalize(axis)) * from * targetLength;
}

float AngleDegrees(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 na = NormalisedOrZero(a);
    const glm::vec3 nb = NormalisedOrZero(b);
    if (na == glm::vec3(0.f) || nb == glm::vec3(0.f)) return 0.f;
    return glm::degrees(std::acos(std::clamp(glm::dot(na, nb), -1.f, 1.f)));
}

void SetForwardDirection(engine::Transform& placement, const glm::vec3& forward) {
    const glm::vec3 direction = NormalisedOrZero(forward);
    // Within about 0.8 degrees of vertical, up no longer fixes a look rotation.
    if (direction == glm::vec3(0.f) || std::abs(glm::dot(direction, kUp)) > 0.9999f) return;
    placement.setRotation(glm::quatLookAtLH(direction, kUp));
}

} // namespace game
