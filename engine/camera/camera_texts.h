#pragma once
// Texts of the camera.
namespace engine::render_texts {

// The tag that marks the camera that Camera::main() returns.
inline constexpr const char* kMainCameraTag = "MainCamera";

} // namespace engine::render_texts
