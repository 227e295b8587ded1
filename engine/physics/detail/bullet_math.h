/*
 * Plain value conversions between the two math libraries, copying component by component without
 * changing axes or units.
 */
#pragma once
// Conversions between glm and Bullet types.
#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::detail {

inline btVector3 toBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform toBt(const glm::vec3& position, const glm::quat& rotation) {
    return btTransform(toBt(rotation), toBt(position));
}
inline glm::vec3 toGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// The component order matters: glm's constructor takes w first, Bullet's takes it last.
inline glm::quat toGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }

} // namespace engine::detail
