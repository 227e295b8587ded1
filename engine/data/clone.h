#pragma once
// Copies of objects: the whole tree (name, tag, layer, active flag, placement, every component
// with its registered field table). References that point inside the original tree point
// inside the copy; references to anything else stay as they were. Fields missing from a
// component's table start from their defaults in the copy. Hooks of the copy run after all its
// fields are set. A component type without a registration cannot be copied: SceneDataError,
// and nothing is built.
#include <concepts>

#include "engine/core/scene_object.h"

namespace engine::data {

// A copy of `original` under `parent` (null: a root of the active scene). It takes the
// original's local placement relative to `parent`, or with `keepWorld` its world placement.
SceneObject& clone(const SceneObject& original, Transform* parent = nullptr, bool keepWorld = false);

// Copies the component's object and gives the copy's component of the same type.
template <class T>
    requires std::derived_from<T, Component>
T& clone(const T& component, Transform* parent = nullptr, bool keepWorld = false) {
    const SceneObject& owner = component.sceneObject();
    SceneObject& copy = clone(owner, parent, keepWorld);
    // The copy has the same components in the same order.
    const auto& originals = owner.components();
    for (std::size_t i = 0; i < originals.size(); ++i)
        if (originals[i].get() == &component) return static_cast<T&>(*copy.components()[i]);
    return *copy.getComponent<T>();
}

} // namespace engine::data
