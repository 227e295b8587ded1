/*
 * Keeps a scene object's components in step with its active state and runs the behaviours' hooks
 * as that changes. Attaching registers a behaviour, then creates it at once, defers it while the
 * world is constructing, or leaves it until refreshActive first finds the object active. Hooks can
 * add, remove or move things while they run, so several steps read the state again after calling
 * them.
 */
#include "engine/core/scene_object.h"

#include <algorithm>

#include "engine/core/component_cast.h"
#include "engine/core/world.h"

namespace engine {

SceneObject::SceneObject(std::string n, Scene* s) : name(std::move(n)), scene_(s) {
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    transform_->owner_ = this;
    // Placed first and without attach, so the last-to-first destruction reaches the transform
    // after the rest.
    components_.push_back(std::move(t));
}

SceneObject::~SceneObject() {
    // Components go in reverse order of addition; the transform last.
    World& w = world();
    while (!components_.empty()) {
        if (auto* b = dynamic_cast<Behaviour*>(components_.back().get())) w.unregisterBehaviour(*b);
        components_.pop_back();
    }
}

Scene* SceneObject::scene() const {
    const Transform* t = transform_;
    while (t->parent()) t = t->parent();
    // Only the root's scene_ counts: an object moved under a parent keeps its old value, which is
    // not read here.
    return t->sceneObject().scene_;
}

Component& SceneObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    if (auto* b = componentCast<Behaviour>(&c)) {
        World& w = world();
        w.registerBehaviour(*b);
        if (w.constructing()) {
            w.deferCreate(*b);
        } else if (activeInHierarchy_) {
            // onCreate may destroy this component; the weak handle then reads as empty and b is
            // not touched.
            Ref<Behaviour> alive(b);
            b->created_ = true;
            b->onCreate();
            if (alive && b->enabled_ && activeInHierarchy_) b->runEnable();
        }
    }
    return c;
}

void SceneObject::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    Transform* parent = transform_->parent();
    // Under an inactive parent, setActive(true) only records the flag: true && false leaves
    // activeInHierarchy_ false.
    refreshActive(parent ? parent->sceneObject().activeInHierarchy() : true);
}

void SceneObject::refreshActive(bool parentActive) {
    bool now = activeSelf_ && parentActive;
    // Children depend on this value alone, so an unchanged result needs no walk below.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (!world().constructing()) {
        // Index loop: hooks may add components to this object.
        for (std::size_t i = 0; i < components_.size(); ++i) {
            auto* b = componentCast<Behaviour>(components_[i].get());
            if (!b) continue;
            if (now) {
                if (!b->created_) {
                    b->created_ = true;
                    b->onCreate();
                }
                if (b->enabled_ && activeInHierarchy_) b->runEnable();
            } else {
                b->runDisable();
                b->stopAllRoutines();
            }
        }
    }
    // Copy: hooks may re-parent children.
    auto children = transform_->children();
    // Passes the field, not the local now, since a hook may have switched this object meanwhile.
    for (auto* child : children) child->sceneObject().refreshActive(activeInHierarchy_);
}

void SceneObject::destroyComponentImmediate(Component& component) {
    if (&component == transform_) return; // the transform goes only with its object
    auto it = std::find_if(components_.begin(), components_.end(), [&](auto& c) { return c.get() == &component; });
    if (it == components_.end()) return;
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        // A behaviour that was never created gets neither hook.
        if (b->created_) {
            b->runDisable();
            b->onDestroy();
        }
        world().unregisterBehaviour(*b);
    }
    // Find again: the hooks may have changed the list.
    it = std::find_if(components_.begin(), components_.end(), [&](auto& c) { return c.get() == &component; });
    if (it != components_.end()) components_.erase(it);
}

} // namespace engine
