#pragma once
// Shortcuts the whole game uses: the SDK facade, the game's analytics event, and switching the
// object of a possibly missing object or component on or off.
#include <string_view>

namespace engine {
class Component;
class SceneObject;
} // namespace engine

namespace sdk {
class NMXSDKManager;
} // namespace sdk

namespace game {

// The SDK's one facade.
sdk::NMXSDKManager& Sdk();
// Logs `value` as the game's analytics event (its configured category and key).
void LogGameEvent(std::string_view value);
// Switches `object` (or the object of `part`) on or off; nothing when it is missing.
void SetActive(engine::SceneObject* object, bool on);
void SetActive(const engine::Component* part, bool on);

} // namespace game
