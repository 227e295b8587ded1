#pragma once
// Singleton base of a component placed in a scene: the first instance registers itself, keeps
// its object across scene loads and initialises; later ones destroy their own object.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace game {

template <class T>
class O_Singleton : public engine::Behaviour {
public:
    // The registered instance, or null; never makes one.
    static T* Instance() { return sharedInstance.get(); }

    void onCreate() override {
        if (T* other = sharedInstance.get(); other && other != this) {
            engine::world().destroy(sceneObject());
            return;
        }
        sharedInstance = static_cast<T*>(this);
        engine::world().dontDestroyOnLoad(sceneObject());
        Initialize();
    }
    void onDestroy() override {
        // A rejected duplicate leaves the registered instance in place.
        if (sharedInstance.get() == this) sharedInstance.reset();
    }

protected:
    virtual void Initialize() {}

    static inline engine::Ref<T> sharedInstance;
};

} // namespace game
