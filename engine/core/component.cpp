/*
 * Switches behaviours on and off and starts their routines and delayed calls, which the world then
 * carries on.
 */
#include "engine/core/component.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

std::string_view Component::typeName() const {
    // typeid of the dereferenced object yields the most derived class, not Component.
    const ComponentType* type = TypeRegistry::find(typeid(*this));
    return type ? std::string_view(type->name) : std::string_view();
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && sceneObject().activeInHierarchy(); }

void Behaviour::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Before creation, or on an inactive object, only the flag changes and no hook runs.
    if (!created_ || !sceneObject().activeInHierarchy()) return;
    if (on)
        runEnable();
    else
        runDisable();
}

void Behaviour::runEnable() {
    if (enabledHookRan_) return;
    // Set before the hook, so that an onEnable that calls setEnabled(false) still gets its
    // onDisable.
    enabledHookRan_ = true;
    onEnable();
}

void Behaviour::runDisable() {
    if (!enabledHookRan_) return;
    enabledHookRan_ = false;
    onDisable();
}

void Behaviour::startRoutine(Routine routine) {
    if (!routine.valid()) return;
    if (!sceneObject().activeInHierarchy()) {
        log::error("cannot start a routine on inactive object '" + sceneObject().name + "'");
        return;
    }
    Routine::Handle h = routine.release();
    h.resume();
    // A routine that never waits is finished here; release() gave up its ownership, so its frame
    // is destroyed by hand.
    if (h.done()) {
        h.destroy();
        return;
    }
    world().schedule(*this, h);
}

// Destroys no handle itself, so a running routine may call it.
void Behaviour::stopAllRoutines() { ++routineEpoch_; }

void Behaviour::invoke(std::string_view operation, float delay) {
    world().scheduleInvoke(*this, std::string(operation), delay);
}

} // namespace engine
