/*
 * Builds tweens that move, turn or scale a transform. Each builder captures the start value,
 * measures the distance to the end value and hands the tween system a function that writes the
 * blend for a given progress. World values go through the transform's accessors, local ones
 * straight to its fields.
 */
#include "engine/tween/transform_tweens.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/world.h"
#include "engine/tween/tween_system.h"

namespace engine::tween {

namespace {

enum class Space { World, Local };

// The transform's address is passed as the tween's target, and `distance` is what a speed in the
// options is divided into.
Tween startOn(Transform& transform, float distance, std::function<void(float)> apply, const Options& options) {
    return world().system<TweenSystem>().start(&transform, distance, std::move(apply), options);
}

glm::vec3 positionIn(const Transform& t, Space space) {
    return space == Space::World ? t.position() : t.localPosition;
}

void setPositionIn(Transform& t, Space space, const glm::vec3& p) {
    if (space == Space::World)
        t.setPosition(p);
    else
        t.localPosition = p;
}

Tween move(Transform& transform, Space space, const glm::vec3& end, const Options& options) {
    const glm::vec3 start = positionIn(transform, space);
    Transform* t = &transform;
    // The straight-line distance makes a speed apply along the diagonal, not to each axis.
    return startOn(transform, glm::distance(start, end),
                   [t, space, start, end](float p) { setPositionIn(*t, space, glm::mix(start, end, p)); }, options);
}

Tween moveAxis(Transform& transform, Space space, int axis, float end, const Options& options) {
    const float start = positionIn(transform, space)[axis];
    Transform* t = &transform;
    return startOn(transform, std::abs(end - start),
                   [t, space, axis, start, end](float p) {
                       // Reads the position afresh on each call, so changes made to the other two
                       // axes since the last frame are kept.
                       glm::vec3 now = positionIn(*t, space);
                       now[axis] = start + (end - start) * p;
                       setPositionIn(*t, space, now);
                   },
                   options);
}

// Angle in degrees of the rotation that takes `a` to `b` the short way.
float angleBetween(const glm::quat& a, const glm::quat& b) {
    // A quaternion and its negative are the same rotation, hence the abs. The min keeps rounding
    // from pushing acos out of its domain, which would give NaN. For 350 to 10 degrees about one
    // axis the dot is cos(170°), about -0.985; abs makes it 0.985, acos gives 10 degrees, and
    // doubling gives 20.
    const float d = std::min(1.f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
    return glm::degrees(2.f * std::acos(d));
}

Tween rotate(Transform& transform, Space space, const glm::vec3& eulerDegrees, const Options& options) {
    const glm::quat start = glm::normalize(space == Space::World ? transform.rotation() : transform.localRotation);
    const glm::quat end = quatFromEuler(eulerDegrees);
    Transform* t = &transform;
    // The distance is in degrees, so 20 degrees at speed 40 takes half a second.
    return startOn(transform, angleBetween(start, end),
                   [t, space, start, end](float p) {
                       const glm::quat q = glm::normalize(glm::slerp(start, end, p)); // slerp takes the short way
                       if (space == Space::World)
                           t->setRotation(q);
                       else
                           t->localRotation = q;
                   },
                   options);
}

} // namespace

// The axis numbers 0, 1 and 2 index the x, y and z components of the vector.
Tween moveTo(Transform& t, const glm::vec3& position, const Options& o) { return move(t, Space::World, position, o); }
Tween moveX(Transform& t, float x, const Options& o) { return moveAxis(t, Space::World, 0, x, o); }
Tween moveY(Transform& t, float y, const Options& o) { return moveAxis(t, Space::World, 1, y, o); }
Tween moveZ(Transform& t, float z, const Options& o) { return moveAxis(t, Space::World, 2, z, o); }

Tween localMove(Transform& t, const glm::vec3& p, const Options& o) { return move(t, Space::Local, p, o); }
Tween localMoveX(Transform& t, float x, const Options& o) { return moveAxis(t, Space::Local, 0, x, o); }
Tween localMoveY(Transform& t, float y, const Options& o) { return moveAxis(t, Space::Local, 1, y, o); }
Tween localMoveZ(Transform& t, float z, const Options& o) { return moveAxis(t, Space::Local, 2, z, o); }

Tween rotateTo(Transform& t, const glm::vec3& e, const Options& o) { return rotate(t, Space::World, e, o); }
Tween localRotate(Transform& t, const glm::vec3& e, const Options& o) { return rotate(t, Space::Local, e, o); }

Tween scaleTo(Transform& transform, const glm::vec3& end, const Options& options) {
    const glm::vec3 start = transform.localScale;
    Transform* t = &transform;
    // Distance is taken over all three axes: a uniform change from 1 to 2 measures about 1.73, so
    // at speed 1 it lasts 1.73 seconds, not 1.
    return startOn(transform, glm::distance(start, end),
                   [t, start, end](float p) { t->localScale = glm::mix(start, end, p); }, options);
}

Tween scaleTo(Transform& transform, float uniformScale, const Options& options) {
    return scaleTo(transform, glm::vec3(uniformScale), options);
}

} // namespace engine::tween
