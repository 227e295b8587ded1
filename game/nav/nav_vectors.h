#pragma once
// Direction helpers of the navigation drivers: turning a direction by a limited angle and
// measuring the angle between two.
#include <glm/glm.hpp>

namespace engine {
class Transform;
}

namespace game {

// The zero vector for (near) zero input, else the unit vector.
glm::vec3 NormalisedOrZero(const glm::vec3& v);
// Turns `current` towards `target` by at most maxRadians; the result has target's length.
glm::vec3 RotateTowards(const glm::vec3& current, const glm::vec3& target, float maxRadians);
// The angle between two directions in degrees, in [0, 180]; 0 when either is zero.
float AngleDegrees(const glm::vec3& a, const glm::vec3& b);
// Turns the transform so that its forward (+z) points along `forward`, keeping world up; does
// nothing for a zero or vertical direction.
void SetForwardDirection(engine::Transform& placement, const glm::vec3& forward);

} // namespace game
