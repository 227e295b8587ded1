#pragma once
// Texts of the animation module: the words of scene data's transition rows and their errors.
namespace engine::anim_texts {

inline constexpr const char* kWhenTrue = "true";
inline constexpr const char* kWhenFalse = "false";
inline constexpr const char* kWhenTrigger = "trigger";

inline constexpr const char* kTransitionNotObject = "a transition must be an object with \"to\" and \"parameter\"";
inline constexpr const char* kUnknownWhen = "\"when\" must be \"true\", \"false\" or \"trigger\", not ";

} // namespace engine::anim_texts
