#pragma once
// Singleton base of a component that makes its own object on first access: the object is kept
// across scene loads and named after the type. T is the deriving component itself.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/services/type_name.h"
#include "game/texts.h"

namespace game {

template <class T>
class D_Singleton : public engine::Behaviour {
public:
    // The live instance, made (with its object) when there is none.
    static T& Instance() {
        if (T* live = sharedInstance.get()) return *live;
        engine::SceneObject& object =
            engine::world().createObject(std::string(texts::kSingletonPrefix) + readableTypeName<T>());
        engine::world().dontDestroyOnLoad(object);
        engine::Transform& placement = object.transform();
        placement.localPosition = glm::vec3(0.f);
        placement.setLocalEulerAngles(glm::vec3(0.f));
        placement.localScale = glm::vec3(1.f);
        // Adding the component runs Initialize before it is stored.
        T& made = object.template addComponent<T>();
        sharedInstance = &made;
        return made;
    }

    void onCreate() override { Initialize(); }
    void onDestroy() override {
        sharedInstance.reset();
        Dispose();
    }

protected:
    virtual void Dispose() {}
    virtual void Initialize() {}

    static inline engine::Ref<T> sharedInstance;
};

} // namespace game
