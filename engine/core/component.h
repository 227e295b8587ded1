#pragma once
// Components and their hooks.
//
// Hook order for one behaviour:
//   onCreate    once, when it is added to an object that is active in the hierarchy, or when
//               its object first becomes active (inside a ConstructionScope: when the scope ends,
//               so that all fields and references of a freshly built tree are in place)
//   onEnable    after onCreate, and each time it or its object is switched back on
//   onStart     once, before its first frame hook (at the start of the next frame)
//   each frame: onPhysicsStep for every fixed step due (then the physics world steps and
//               delivers onContactEnter / onTriggerEnter), onFrame, routines, onLateFrame
//   onDisable   when it or its object is switched off, and before onDestroy
//   onDestroy   once, when its object (or it) is destroyed, if onCreate ran
// Hooks run only while the behaviour is enabled and its object is active in the hierarchy.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class SceneObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
public:
    SceneObject& sceneObject() const { return *owner_; }
    Transform& transform() const;

    // The component's type name as registered for scene data, or "" when unregistered.
    std::string_view typeName() const;

private:
    friend class SceneObject;
    SceneObject* owner_ = nullptr;
};

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;

    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onPhysicsStep() {}
    virtual void onFrame() {}
    virtual void onLateFrame() {}
    virtual void onContactEnter(const Collision&) {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Runs the routine at once up to its first wait; it then resumes in later frames. A routine
    // belongs to this behaviour: it is dropped without running on when the behaviour's object is
    // deactivated or destroyed. Starting one on an inactive object logs an error and does nothing.
    void startRoutine(Routine routine);
    void stopAllRoutines();

    // Calls the registered operation of this type named `operation` after `delay` seconds of game
    // time. Dropped when the behaviour is destroyed; an unknown name logs an error when due.
    void invoke(std::string_view operation, float delay);

    bool created() const { return created_; }
    bool started() const { return started_; }
    std::uint32_t routineEpoch() const { return routineEpoch_; }

private:
    friend class SceneObject;
    friend class World;
    bool enabled_ = true;
    bool created_ = false;
    bool enabledHookRan_ = false;  // onEnable ran and onDisable has not yet
    bool started_ = false;
    std::size_t registryIndex_ = SIZE_MAX; // place in the world's behaviour list
    std::uint32_t routineEpoch_ = 0;

    void runEnable();
    void runDisable();
};

} // namespace engine
