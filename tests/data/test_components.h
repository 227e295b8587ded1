#pragma once
// Components used by the scene-data tests.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"

namespace datatest {

// Links to other objects and components; notes in onCreate what was already set.
class Linker final : public engine::Behaviour {
public:
    int value = 0;
    engine::Ref<engine::SceneObject> target;
    engine::Ref<engine::Transform> node;
    engine::Ref<Linker> partner;
    std::vector<engine::Ref<engine::SceneObject>> items;

    bool targetSetAtCreate = false;
    int valueAtCreate = -1;
    static inline int creations = 0;

    void onCreate() override {
        ++creations;
        targetSetAtCreate = bool(target);
        valueAtCreate = value;
    }
};

// Holds a template to copy.
class Spawner final : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> prefab;
    engine::Ref<engine::SceneObject> prefabObject;
};

// Has no registration, so it cannot be copied.
class Unregistered final : public engine::Behaviour {};

} // namespace datatest
