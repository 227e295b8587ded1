#pragma once
// A scene object: a named node of the scene tree with a transform and components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_cast.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;
class World;

class SceneObject final : public Object {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    ~SceneObject() override;

    Transform& transform() { return *transform_; }
    const Transform& transform() const { return *transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool on);

    Scene* scene() const;
    bool compareTag(std::string_view t) const { return tag == t; }
    // Destruction requested, taking effect at the end of the frame.
    bool destroying() const { return destroying_; }

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }
    Component& addComponent(std::unique_ptr<Component> component) { return attach(std::move(component)); }

    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = componentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = componentCast<T>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first. Inactive objects are skipped unless asked for.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (auto* child : transform_->children())
            if (auto* t = child->sceneObject().getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren(out, includeInactive);
        return out;
    }
    // This object first, then its parents upwards.
    template <class T>
    T* getComponentInParent() const {
        for (const Transform* t = transform_; t; t = t->parent())
            if (auto* found = t->sceneObject().getComponent<T>()) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Room for `count` components, the transform included (a copy knows how many it will add).
    void reserveComponents(std::size_t count) { components_.reserve(count); }

    // Removes and deletes one component now (runs its disable and destroy hooks).
    void destroyComponentImmediate(Component& component);

private:
    friend class World;
    friend class Transform;
    friend class Behaviour;
    SceneObject(std::string name, Scene* scene);

    Component& attach(std::unique_ptr<Component> component);
    void refreshActive(bool parentActive);
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = componentCast<T>(c.get())) out.push_back(t);
        for (auto* child : transform_->children())
            child->sceneObject().collectInChildren(out, includeInactive);
    }

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    Scene* scene_ = nullptr; // meaningful for roots; children report their root's
};

} // namespace engine
