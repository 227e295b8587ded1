#pragma once
// Texts of the animation module: the words of scene data's transition rows and their errors.
namespace engine::anim_texts {

inline constexpr const char* kWhenTrue = "true";
inline constexpr const char* kWhenFalse = "false";
inline constexpr const char* kWhenTrigger = "trigger";

inline constexpr const char* kTransitionNotObject = "a transition must be an object with \"to\" and \"parameter\"";
inline constexpr const char* kUnknownWhen = "\"when\" must be \"true\", \"false\" or \"trigger\", not ";

} // namespace engine::anim_texts

namespace engine::anim_texts {

inline constexpr const char* kClipNotObject = "a root motion clip must be an object with \"threshold\"";
inline constexpr const char* kClipVelocity = "a root motion clip's \"velocity\" must be three numbers";
inline constexpr const char* kClipNotFinite = "a root motion clip's numbers must be finite single-precision values";

} // namespace engine::anim_texts
