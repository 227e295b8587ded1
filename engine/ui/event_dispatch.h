#pragma once
// Delivery of one pointer event to the handler components of an object.
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_cast.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace engine::ui_dispatch {

inline bool receives(const Component& c) {
    if (auto* b = componentCast<Behaviour>(&c)) return b->isActiveAndEnabled();
    return c.sceneObject().activeInHierarchy();
}

template <class Handler>
bool hasHandler(const SceneObject& object) {
    for (auto& c : object.components())
        if (componentCast<Handler>(c.get()) && receives(*c)) return true;
    return false;
}

// The object itself or the nearest of its parents with a handler of this kind, or null.
template <class Handler>
SceneObject* nearestHandler(SceneObject* start) {
    for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent())
        if (hasHandler<Handler>(t->sceneObject())) return &t->sceneObject();
    return nullptr;
}

// Calls `call(handler)` on every receiving handler of the object. The handlers are gathered
// first, so a handler that adds or removes components does not disturb the delivery; one
// removed meanwhile is skipped. Returns whether there was any.
template <class Handler, class Call>
bool execute(SceneObject* object, Call call) {
    if (!object) return false;
    std::vector<std::pair<Ref<Component>, Handler*>> handlers;
    for (auto& c : object->components())
        if (auto* h = componentCast<Handler>(c.get()); h && receives(*c)) handlers.emplace_back(Ref<Component>(c.get()), h);
    for (auto& [ref, handler] : handlers)
        if (ref && receives(*ref)) call(*handler);
    return !handlers.empty();
}

} // namespace engine::ui_dispatch
