#pragma once
// Log lines and scene-data messages of the canvas module.
namespace engine::ui_texts {

// Button clicks.
inline constexpr const char* kButtonPrefix = "button '";
inline constexpr const char* kTargetGone = "': the target of a click call to '";
inline constexpr const char* kTargetGoneEnd = "' is gone";
inline constexpr const char* kNoOperation = "': no operation '";
inline constexpr const char* kNoOperationOn = "' on ";

// Scene data of click calls.
inline constexpr const char* kCallShape = "a click call is {\"target\": <component reference>, \"operation\": \"Name\"}, got ";
inline constexpr const char* kCallUnknownKey = "a click call has no key ";
inline constexpr const char* kCallNoTarget = "a click call needs a target";
inline constexpr const char* kCallTargetLacks = " has no operation ";

} // namespace engine::ui_texts
