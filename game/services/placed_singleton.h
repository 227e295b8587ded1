#pragma once
// What the two singleton bases of components placed in a scene share: the first instance
// registers itself and initialises; later ones destroy their own object. `KeepAcrossLoads`
// says whether the registered one's object survives scene loads.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace game::detail {

template <class T, bool KeepAcrossLoads>
class PlacedSingleton : public engine::Behaviour {
public:
    // The registered instance, or null; never makes one.
    static T* Instance() { return sharedInstance.get(); }

    void onCreate() override {
        if (T* other = sharedInstance.get(); other && other != this) {
            engine::world().destroy(sceneObject());
            return;
        }
        sharedInstance = static_cast<T*>(this);
        if constexpr (KeepAcrossLoads) engine::world().dontDestroyOnLoad(sceneObject());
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

} // namespace game::detail
