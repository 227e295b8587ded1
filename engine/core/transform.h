#pragma once
// Placement of a scene object: local position, rotation and scale relative to its parent.
// Axes: x right, y up, z away from the camera. Euler angles are degrees, applied z, then x,
// then y (so rotation (0, 90, 0) turns forward +z towards +x); angles read back in [0, 360).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class Transform final : public Component {
public:
    glm::vec3 localPosition{0.f};
    glm::quat localRotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 localScale{1.f};

    glm::vec3 position() const;
    void setPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void setRotation(const glm::quat& world);
    glm::vec3 eulerAngles() const;
    void setEulerAngles(const glm::vec3& worldDegrees);
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(const glm::vec3& degrees);
    // Product of the scales from the root down (ignores skew from rotated non-uniform parents).
    glm::vec3 lossyScale() const;

    // This transform alone: translation * rotation * scale.
    glm::mat4 localMatrix() const;
    glm::mat4 localToWorld() const;
    glm::mat4 worldToLocal() const;
    glm::vec3 transformPoint(const glm::vec3& local) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 transformDirection(const glm::vec3& local) const;
    glm::vec3 forward() const; // +z
    glm::vec3 up() const;      // +y
    glm::vec3 right() const;   // +x

    Transform* parent() const { return parent_; }
    // Re-parents; with keepWorld the world placement stays, otherwise the local values stay.
    // A null parent makes the object a root of its scene. Refuses (and logs) a cycle.
    void setParent(Transform* parent, bool keepWorld = true);
    const std::vector<Transform*>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    Transform* child(std::size_t i) const { return children_.at(i); }
    // Finds a descendant by name or by a path of names separated by '/'.
    Transform* find(std::string_view path) const;
    bool isChildOf(const Transform& ancestor) const;
    Transform& root();

private:
    friend class SceneObject;
    friend class World;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

glm::quat quatFromEuler(const glm::vec3& degrees);
glm::vec3 eulerFromQuat(const glm::quat& q);

} // namespace engine
