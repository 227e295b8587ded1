#pragma once
// Singleton base of a component placed in a scene and bound to it: the first instance registers
// itself and initialises; later ones destroy their own object. It dies with its scene.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace game {

template <class T>
class S_Singleton : public engine::Behaviour {
public:
    // The registered instance, or null; never makes one.
    static T* Instance() { return sharedInstance.get(); }

    void onCreate() override {
        if (T* other = sharedInstance.get(); other && other != this) {
            engine::world().destroy(sceneObject());
            return;
        }
        sharedInstance = static_cast<T*>(this);
        Initialize();
    }
    void onDestroy() override {
        if (sharedInstance.get() == this) sharedInstance.reset();
    }

protected:
    virtual void Initialize() {}

    static inline engine::Ref<T> sharedInstance;
};

} // namespace game
