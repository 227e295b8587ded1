/*
 * Measures points against box, sphere and capsule poses taken from live colliders. shapeOf()
 * reduces a collider to a ShapePose, and the other functions work on such poses alone, without
 * going back to the collider. Distances to boxes and capsules are found in the shape's local
 * frame, where the axes line up, and then rotated back to world space. sweptDistance() builds on
 * the same helpers to cover the motion between two poses.
 */
#include "engine/rope/collider_shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/transform.h"
#include "engine/physics/colliders.h"

namespace engine::rope {
namespace {

ShapePose boxPose(const glm::vec3& center, const glm::quat& rotation, const glm::vec3& halfExtents) {
    ShapePose s;
    s.kind = ShapePose::Kind::Box;
    s.center = center;
    s.rotation = rotation;
    s.halfExtents = halfExtents;
    return s;
}

// Takes the bounds in the mesh's own space and then places them with its transform, so the box
// turns with the mesh. Without vertices `lo` and `hi` would keep their extreme start values, hence
// the early return.
std::optional<ShapePose> meshBounds(const MeshCollider& mesh) {
    if (mesh.vertices.empty()) return std::nullopt;
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const auto& v : mesh.vertices) lo = glm::min(lo, v), hi = glm::max(hi, v);
    const glm::vec3 localCenter = (lo + hi) * 0.5f + mesh.center;
    return boxPose(mesh.transform().transformPoint(localCenter), mesh.worldRotation(),
                   (hi - lo) * 0.5f * mesh.worldScale());
}

// Signed distance in the box's local frame, centred on the origin. `q` is how far the point lies
// beyond each pair of faces, negative when between them. Inside, the largest `q` names the nearest
// face: with half extents (1, 1, 1) and p = (0.5, -0.9, 0), q is (-0.5, -0.1, -1), so the distance
// is -0.1, the normal (0, -1, 0) and the surface point (0.5, -1, 0).
SurfaceDistance boxDistance(const glm::vec3& halfExtents, const glm::vec3& p) {
    const glm::vec3 q = glm::abs(p) - halfExtents;
    SurfaceDistance d;
    if (q.x > 0 || q.y > 0 || q.z > 0) {
        const glm::vec3 outside = glm::max(q, glm::vec3(0.f));
        d.distance = glm::length(outside);
        d.point = glm::clamp(p, -halfExtents, halfExtents);
        d.normal = d.distance > 0 ? (p - d.point) / d.distance : glm::vec3(0.f, 1.f, 0.f);
        return d;
    }
    // Inside: out through the nearest face.
    int axis = 0;
    if (q.y > q[axis]) axis = 1;
    if (q.z > q[axis]) axis = 2;
    d.distance = q[axis];
    d.normal = glm::vec3(0.f);
    d.normal[axis] = p[axis] < 0 ? -1.f : 1.f;
    d.point = p;
    d.point[axis] = d.normal[axis] * halfExtents[axis];
    return d;
}

// Distance to a ball of `radius` round `core`; spheres and capsules both come down to this. A
// point on the core itself has no direction to leave by, so it gets +Y, which avoids dividing by
// zero.
SurfaceDistance roundDistance(const glm::vec3& core, float radius, const glm::vec3& p) {
    const glm::vec3 offset = p - core;
    const float length = glm::length(offset);
    SurfaceDistance d;
    d.normal = length > 1e-9f ? offset / length : glm::vec3(0.f, 1.f, 0.f);
    d.distance = length - radius;
    d.point = core + d.normal * radius;
    return d;
}

} // namespace

std::optional<ShapePose> shapeOf(const Collider& collider) {
    switch (collider.shape()) {
    case ColliderShape::Box:
        return boxPose(collider.worldCenter(), collider.worldRotation(),
                       static_cast<const BoxCollider&>(collider).worldHalfExtents());
    case ColliderShape::Sphere: {
        ShapePose s;
        s.kind = ShapePose::Kind::Sphere;
        s.center = collider.worldCenter();
        s.rotation = collider.worldRotation();
        s.radius = static_cast<const SphereCollider&>(collider).worldRadius();
        return s;
    }
    case ColliderShape::Capsule: {
        const auto& capsule = static_cast<const CapsuleCollider&>(collider);
        ShapePose s;
        s.kind = ShapePose::Kind::Capsule;
        s.center = collider.worldCenter();
        s.rotation = collider.worldRotation();
        s.radius = capsule.worldRadius();
        // The height includes both round caps, so the radius comes off each half: height 2 and
        // radius 0.5 leave a half segment of 0.5. A capsule no taller than its diameter gives zero
        // or less.
        s.halfSegment = capsule.worldHeight() * 0.5f - s.radius;
        s.axis = int(capsule.direction);
        return s;
    }
    case ColliderShape::Mesh: return meshBounds(static_cast<const MeshCollider&>(collider));
    }
    return std::nullopt;
}

// Kind and axis come from `b`, so both poses must be of the same shape for the result to mean
// anything. At t = 1 or more `b` is returned as it is, free of rounding.
ShapePose blend(const ShapePose& a, const ShapePose& b, float t) {
    if (t >= 1.f) return b;
    ShapePose s = b;
    s.center = glm::mix(a.center, b.center, t);
    s.rotation = glm::slerp(a.rotation, b.rotation, t);
    s.halfExtents = glm::mix(a.halfExtents, b.halfExtents, t);
    s.radius = glm::mix(a.radius, b.radius, t);
    s.halfSegment = glm::mix(a.halfSegment, b.halfSegment, t);
    return s;
}

// Axis-aligned box round the placed shape. For a box, the absolute rotation columns weighted by
// the half extents give the reach on each world axis: half extents (2, 1, 1) turned 90 degrees
// about Z reach (1, 2, 1).
Bounds boundsOf(const ShapePose& shape) {
    glm::vec3 reach(shape.radius);
    switch (shape.kind) {
    case ShapePose::Kind::Box: {
        const glm::mat3 r = glm::mat3_cast(shape.rotation);
        reach = glm::abs(r[0]) * shape.halfExtents.x + glm::abs(r[1]) * shape.halfExtents.y +
                glm::abs(r[2]) * shape.halfExtents.z;
        break;
    }
    case ShapePose::Kind::Capsule: {
        glm::vec3 axis(0.f);
        axis[shape.axis] = 1.f;
        reach += glm::abs(shape.rotation * axis) * shape.halfSegment;
        break;
    }
    case ShapePose::Kind::Sphere: break;
    }
    return {shape.center - reach, shape.center + reach};
}

SurfaceDistance distanceTo(const ShapePose& shape, const glm::vec3& point) {
    if (shape.kind == ShapePose::Kind::Sphere) return roundDistance(shape.center, shape.radius, point);
    // The conjugate inverts a rotation only for a unit quaternion, so the pose's rotation must be
    // normalized.
    const glm::quat inverse = glm::conjugate(shape.rotation);
    const glm::vec3 local = inverse * (point - shape.center);
    SurfaceDistance d;
    if (shape.kind == ShapePose::Kind::Box) {
        d = boxDistance(shape.halfExtents, local);
    } else {
        glm::vec3 core(0.f);
        // The closest point of the capsule's segment acts as the centre of a ball, which rounds
        // the caps and the side alike.
        core[shape.axis] = std::clamp(local[shape.axis], -shape.halfSegment, shape.halfSegment);
        d = roundDistance(core, shape.radius, local);
    }
    d.normal = shape.rotation * d.normal;
    d.point = shape.center + shape.rotation * d.point;
    return d;
}

SurfaceDistance sweptDistance(const ShapePose& from, const ShapePose& to, const glm::vec3& point) {
    if (from.kind == ShapePose::Kind::Sphere && to.kind == ShapePose::Kind::Sphere) {
        const glm::vec3 path = to.center - from.center;
        const float length2 = glm::dot(path, path);
        // `t` is the point's projection on the path, clamped to its ends. For a path from x = 0 to
        // x = 10 and a point at x = 4, t is 0.4, and the radius is blended at the same fraction. A
        // path of almost no length uses the end pose, as dividing by its squared length would blow
        // up.
        const float t = length2 > 1e-12f ? std::clamp(glm::dot(point - from.center, path) / length2, 0.f, 1.f) : 1.f;
        return roundDistance(from.center + path * t, glm::mix(from.radius, to.radius, t), point);
    }
    SurfaceDistance best = distanceTo(to, point);
    for (const ShapePose& pose : {from, blend(from, to, 0.5f)}) {
        const SurfaceDistance d = distanceTo(pose, point);
        // The strict comparison keeps the end pose on a tie, so a shape at rest is measured where
        // it stands now.
        if (d.distance < best.distance) best = d;
    }
    return best;
}

} // namespace engine::rope
