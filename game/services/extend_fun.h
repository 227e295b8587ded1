#pragma once
// Delayed calls on behalf of a component, and a few object helpers. A delayed call has no
// handle: it is dropped, without running, when its runner's object is deactivated or destroyed
// before it falls due (the runner's routines end with it).
//
// The call holds a weak handle to its owner, never a raw `this`:
//
//   ExtendFun::DelayDoSecond(*this, 0.5f, [self = engine::Ref<Cat>(this)] {
//       if (self) self->Scan();
//   });
#include <functional>
#include <unordered_map>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/data/clone.h"

namespace game {

class ExtendFun {
public:
    // One wait per distinct delay, shared by every call with that exact delay; never cleared.
    static inline std::unordered_map<float, engine::WaitSeconds> waitCache;

    // Runs `fun` after `delay` seconds of game time; never inside the call.
    static void DelayDoSecond(engine::Behaviour& runner, float delay, std::function<void()> fun);
    // Runs `fun` after `delay` frames; a delay of 0 or less runs it at once, inside the call.
    static void DelayDoFrame(engine::Behaviour& runner, int delay, std::function<void()> fun);
    static engine::Routine DelayIESecond(float delay, std::function<void()> fun);
    static engine::Routine DelayIEFrame(int delay, std::function<void()> fun);

    // A copy at the object's world placement, under its parent, with its local scale.
    static engine::SceneObject& Clone(const engine::SceneObject& obj);
    template <class T>
    static T* Clone(const engine::SceneObject& obj) {
        return Clone(obj).getComponent<T>();
    }
    // The object's T, added when it has none.
    template <class T>
    static T& Get2AddCompont(engine::SceneObject& obj) {
        if (T* found = obj.getComponent<T>()) return *found;
        return obj.addComponent<T>();
    }
    // Makes `tf` a child of `parent` keeping its world placement; with `init` it then sits at
    // the parent's origin with unit scale and no rotation.
    static void SetParent(engine::Transform& tf, engine::Transform* parent, bool init);

private:
    static const engine::WaitSeconds& WaitFor(float delay);
};

} // namespace game
