/*
 * Forwards to the SDK singleton and to scene objects, with null pointers turned into no-ops so
 * that callers need no test of their own.
 */
#include "game/data/shortcuts.h"

#include <string>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "game/texts.h"
#include "sdk/manager/nmx_sdk_manager.h"

namespace game {

sdk::NMXSDKManager& Sdk() { return sdk::NMXSingleton<sdk::NMXSDKManager>::Instance(); }

void LogGameEvent(std::string_view value) {
    Sdk().LogEvent(std::string(texts::kGameEventCategory), std::string(texts::kGameEventKey), std::string(value));
}

void SetActive(engine::SceneObject* object, bool on) {
    if (object) object->setActive(on);
}

// Switches the whole object that holds the part, not the one component.
void SetActive(const engine::Component* part, bool on) {
    if (part) part->sceneObject().setActive(on);
}

} // namespace game
