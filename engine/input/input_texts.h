#pragma once
// Log lines of the input module.
namespace engine::input_texts {

inline constexpr const char* kBadButton = "input: mouse button out of range: ";
inline constexpr const char* kBadScreenSize = "input: screen size must be positive, got ";

} // namespace engine::input_texts
