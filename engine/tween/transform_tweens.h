#pragma once
// Tweens of a transform's placement. The transform is the tween's target, so
// killTweensOf(transform) stops them and destroying its object ends them. Start values are read
// when the tween is made. One-axis moves write only their axis each frame, so the other axes
// stay free for physics or other tweens.
//
// Rotations turn the short way: they blend from the current rotation quaternion to the one of
// the given Euler angles by spherical interpolation (350 degrees to 10 degrees about one axis
// turns +20 degrees). With a speed, the speed is in degrees per second.
#include <glm/glm.hpp>

#include "engine/core/transform.h"
#include "engine/tween/options.h"
#include "engine/tween/tween.h"

namespace engine::tween {

// World position.
Tween moveTo(Transform& transform, const glm::vec3& position, const Options& options = {});
Tween moveX(Transform& transform, float x, const Options& options = {});
Tween moveY(Transform& transform, float y, const Options& options = {});
Tween moveZ(Transform& transform, float z, const Options& options = {});

// Local position.
Tween localMove(Transform& transform, const glm::vec3& localPosition, const Options& options = {});
Tween localMoveX(Transform& transform, float x, const Options& options = {});
Tween localMoveY(Transform& transform, float y, const Options& options = {});
Tween localMoveZ(Transform& transform, float z, const Options& options = {});

// World and local rotation, by Euler angles in degrees.
Tween rotateTo(Transform& transform, const glm::vec3& eulerDegrees, const Options& options = {});
Tween localRotate(Transform& transform, const glm::vec3& eulerDegrees, const Options& options = {});

// Local scale, per axis or uniform.
Tween scaleTo(Transform& transform, const glm::vec3& localScale, const Options& options = {});
Tween scaleTo(Transform& transform, float uniformScale, const Options& options = {});

} // namespace engine::tween
