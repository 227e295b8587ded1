#pragma once
// Texts of the render module.
namespace engine::render_texts {

// The tag that marks the camera that Camera::main() returns.
inline constexpr const char* kMainCameraTag = "MainCamera";

// The texture property whose offset the renderer applies to a material's texture.
inline constexpr const char* kMainTextureProperty = "_MainTex";

// Keys of material files and inline materials.
inline constexpr const char* kMaterialColour = "colour";
inline constexpr const char* kMaterialTexture = "texture";
inline constexpr const char* kMaterialTextureScale = "textureScale";
inline constexpr const char* kMaterialTextureOffset = "textureOffset";

// What is wrong with a material.
inline constexpr const char* kMaterialNotJson = "a material file must be JSON";
inline constexpr const char* kMaterialNotObject = "a material is a JSON object";
inline constexpr const char* kMaterialColourShape = "colour needs three or four numbers, got ";
inline constexpr const char* kMaterialPairShape = " needs two numbers, got ";
inline constexpr const char* kMaterialTextureShape = "texture needs a picture path, got ";
inline constexpr const char* kMaterialNoTexture = "no picture ";
inline constexpr const char* kMaterialUnknownKey = "a material has no key ";
// Key of a built-in mesh in scene data.
inline constexpr const char* kMeshPrimitive = "primitive";
inline constexpr const char* kMeshShape = "a mesh is {\"primitive\": \"Box\"} or the path of an .obj file, got ";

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
