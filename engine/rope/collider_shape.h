#pragma once
// A snapshot of a collider's world geometry, in the simple analytic forms the rope solver
// measures particles against: box, sphere and capsule. A mesh collider is measured as the box
// that bounds its vertices.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>

namespace engine {
class Collider;
}

namespace engine::rope {

struct ShapePose {
    enum class Kind { Box, Sphere, Capsule } kind = Kind::Sphere;
    glm::vec3 center{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 halfExtents{0.f}; // box
    float radius = 0;           // sphere, capsule
    float halfSegment = 0;      // capsule: half the distance between its two cap centres
    int axis = 1;               // capsule: local axis of the segment
};

struct Bounds {
    glm::vec3 min{0.f}, max{0.f};

    void expand(float margin) { min -= glm::vec3(margin), max += glm::vec3(margin); }
    void include(const Bounds& other) { min = glm::min(min, other.min), max = glm::max(max, other.max); }
    bool overlaps(const Bounds& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
               o.min.z <= max.z;
    }
};

// The collider's shape as it is placed now; none for a mesh collider without vertices.
std::optional<ShapePose> shapeOf(const Collider& collider);

// The pose a fraction t of the way from a to b (same shape; sizes blend too).
ShapePose blend(const ShapePose& a, const ShapePose& b, float t);

Bounds boundsOf(const ShapePose& shape);

struct SurfaceDistance {
    float distance = 0;    // signed: negative inside the shape
    glm::vec3 normal{0.f}; // outward, unit length
    glm::vec3 point{0.f};  // nearest point on the surface
};

SurfaceDistance distanceTo(const ShapePose& shape, const glm::vec3& point);

// The distance to the volume that the shape swept moving from `from` to `to` in a straight
// line. Exact for a sphere (a capsule between its two centres); other shapes are measured at
// the nearer of the two poses and of the pose halfway.
SurfaceDistance sweptDistance(const ShapePose& from, const ShapePose& to, const glm::vec3& point);

} // namespace engine::rope
