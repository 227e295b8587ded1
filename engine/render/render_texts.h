#pragma once
// Texts of the window and the GL renderer. Those of the camera and of the scene components
// live beside them, in the same namespace, and come with this header.
#include "engine/camera/camera_texts.h"
#include "engine/render_scene/render_scene_texts.h"

namespace engine::render_texts {

// Resources folder: the font of canvas texts and labels.
inline constexpr const char* kFontFile = "fonts/DejaVuSans.ttf";

// Log lines of the window and renderer.
inline constexpr const char* kNoFont = "render: no font at ";
inline constexpr const char* kBadFont = "render: cannot read the font ";
inline constexpr const char* kVideoInitFailed = "window: cannot start video: ";
inline constexpr const char* kWindowFailed = "window: cannot open a window: ";
inline constexpr const char* kContextFailed = "window: cannot create an OpenGL 3.3 core context: ";
inline constexpr const char* kOffscreenDriver = "offscreen";
inline constexpr const char* kWindowTitle = "Hangfree";
inline constexpr const char* kShaderFailed = "render: shader does not build: ";
inline constexpr const char* kScreenshotFailed = "screenshot: cannot write ";
inline constexpr const char* kNothingCaptured = "screenshot: no frame was captured";

} // namespace engine::render_texts
