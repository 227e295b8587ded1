/*
 * Stores placement relative to the parent and derives world values by walking up the parent chain
 * on each call; nothing is cached, so a moved parent is seen at once by its descendants. World
 * setters convert back through the parent's inverse before storing. setParent keeps three things
 * consistent: the child lists, the world's list of roots and the active state of the moved
 * subtree.
 */
#include "engine/core/transform.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine {

// Turns about z first, then x, then y, because the rightmost quaternion acts first; eulerFromQuat
// extracts in the same order.
glm::quat quatFromEuler(const glm::vec3& d) {
    const glm::vec3 r = glm::radians(d);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 eulerFromQuat(const glm::quat& q) {
    float y = 0, x = 0, z = 0;
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(q)), y, x, z);
    glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        // fmod keeps the sign, so -90 stays -90 here and becomes 270 below; results lie in [0,
        // 360).
        deg[i] = std::fmod(deg[i], 360.f);
        if (deg[i] < 0) deg[i] += 360.f;
        if (deg[i] >= 359.9995f) deg[i] = 0; // fold rounding just under a full turn
    }
    return deg;
}

glm::mat4 Transform::localMatrix() const {
    // translate * rotate * scale written out: the rotation's columns times the scale, then the
    // position. The same values as multiplying the three matrices, without the products by 0 and 1.
    const glm::mat3 r = glm::mat3_cast(localRotation);
    return glm::mat4(glm::vec4(r[0] * localScale.x, 0.f), glm::vec4(r[1] * localScale.y, 0.f),
                     glm::vec4(r[2] * localScale.z, 0.f), glm::vec4(localPosition, 1.f));
}

glm::mat4 Transform::localToWorld() const {
    const glm::mat4 local = localMatrix();
    return parent_ ? parent_->localToWorld() * local : local;
}

glm::mat4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }

glm::vec3 Transform::position() const {
    // The object's own rotation and scale do not move its origin, so only the parent's matrix is
    // needed.
    return parent_ ? glm::vec3(parent_->localToWorld() * glm::vec4(localPosition, 1.f)) : localPosition;
}

void Transform::setPosition(const glm::vec3& world) {
    localPosition = parent_ ? glm::vec3(parent_->worldToLocal() * glm::vec4(world, 1.f)) : world;
}

glm::quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void Transform::setRotation(const glm::quat& world) {
    // Removing the parent's rotation on the left leaves the local one; normalizing keeps rounding
    // from building up over repeated sets.
    localRotation = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

glm::vec3 Transform::eulerAngles() const { return eulerFromQuat(rotation()); }
void Transform::setEulerAngles(const glm::vec3& d) { setRotation(quatFromEuler(d)); }
glm::vec3 Transform::localEulerAngles() const { return eulerFromQuat(localRotation); }
void Transform::setLocalEulerAngles(const glm::vec3& d) { localRotation = quatFromEuler(d); }

// Multiplies per axis and ignores rotation, so it is approximate when a rotated child sits under
// an unevenly scaled parent.
glm::vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale : localScale; }

glm::vec3 Transform::transformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorld() * glm::vec4(p, 1.f));
}
glm::vec3 Transform::inverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocal() * glm::vec4(p, 1.f));
}
glm::vec3 Transform::transformDirection(const glm::vec3& d) const { return rotation() * d; }
glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }

bool Transform::isChildOf(const Transform& ancestor) const {
    // Starts at this transform, so a transform counts as its own child; setParent relies on that
    // to refuse itself as parent.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform* Transform::find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        // For "a/b" the part is "a" and path then becomes "b"; without a slash, substr takes the
        // rest. An empty path returns this transform.
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        // Takes the first child of that name and does not try a later namesake if the rest of the
        // path fails.
        for (auto* c : at->children_)
            if (c->sceneObject().name == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

void Transform::setParent(Transform* parent, bool keepWorld) {
    if (parent == parent_) return;
    if (parent && parent->isChildOf(*this)) {
        log::error("cannot parent '" + sceneObject().name + "' under its own descendant");
        return;
    }
    // The world placement to keep, read before the parent changes (only when it is kept).
    glm::vec3 worldPos{0.f}, worldScale{1.f};
    glm::quat worldRot{1.f, 0.f, 0.f, 0.f};
    if (keepWorld) {
        worldPos = position();
        worldRot = rotation();
        worldScale = lossyScale();
    }

    World& w = world();
    SceneObject& self = sceneObject();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    } else {
        // From the back: a new object is the last root when it is given its parent.
        auto& roots = w.roots_;
        // base() points one past the element found, hence the step back.
        roots.erase(std::find(roots.rbegin(), roots.rend(), &self).base() - 1);
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
    } else {
        // A new root joins the active scene, whatever scene its old root belonged to.
        self.scene_ = &w.activeScene();
        w.roots_.push_back(&self);
    }

    if (keepWorld) {
        setPosition(worldPos);
        setRotation(worldRot);
        glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.f);
        // World scale 6 under a parent scale of 2 stores 3; a parent axis of 0 stores 0 to avoid
        // dividing by it.
        for (int i = 0; i < 3; ++i) localScale[i] = parentScale[i] != 0 ? worldScale[i] / parentScale[i] : 0.f;
    }
    // Comes last so that hooks it runs see the new parent and placement.
    self.refreshActive(parent_ ? parent_->sceneObject().activeInHierarchy() : true);
}

} // namespace engine
