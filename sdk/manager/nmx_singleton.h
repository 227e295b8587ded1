#pragma once
// Singleton base of components that must exist exactly once: Instance() returns the live one,
// else one found in the loaded scenes, else a new one on an object of its own that survives
// scene loads. Every instance runs OnInstanceCreate when it is created.
#include <string>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace sdk {

// T names its object with `static std::string_view TypeName()`.
template <class T>
class NMXSingleton : public engine::Behaviour {
public:
    static T& Instance() {
        if (T* live = sharedInstance.get()) return *live;
        if (T* found = engine::world().findObjectOfType<T>()) {
            sharedInstance = found; // a found instance is not moved out of its scene
            return *found;
        }
        engine::SceneObject& object = engine::world().createObject(std::string(T::TypeName()));
        T& made = object.template addComponent<T>();
        // While a scene is being built the engine runs creation hooks when the build ends; the
        // instance must be ready before it is handed out.
        made.RunInstanceCreate();
        sharedInstance = &made;
        engine::world().dontDestroyOnLoad(object);
        return made;
    }

    virtual void OnInstanceCreate() {}

    void onCreate() final { RunInstanceCreate(); }

private:
    // Runs OnInstanceCreate once per instance.
    void RunInstanceCreate() {
        if (instanceCreated_) return;
        instanceCreated_ = true;
        OnInstanceCreate();
    }
    bool instanceCreated_ = false;

protected:
    static inline engine::Ref<T> sharedInstance;
};

} // namespace sdk
