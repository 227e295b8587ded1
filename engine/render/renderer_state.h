#pragma once
// The renderer's GL objects and the matrices of the frame being drawn (internal).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/flat_batch.h"
#include "engine/render/font.h"
#include "engine/render/gl_program.h"
#include "engine/render/gpu_cache.h"
#include "engine/render/renderer.h"
#include "engine/ui/draw_list.h"

namespace engine {

namespace gl {
struct RenderState {
    gl::Program lit{gl::kLitVertex, gl::kLitFragment};
    gl::Program flat{gl::kFlatVertex, gl::kFlatFragment};
    gl::FlatBatch batch;
    gl::MeshCache meshes;
    gl::StreamedMeshes ropes;
    gl::TextureCache textures;
    std::unique_ptr<gl::Font> font;
    GLuint white = 0; // 1 x 1 white texture for untextured drawing

    // This frame.
    int width = 1, height = 1;
    bool hasCamera = false;
    glm::mat4 viewProjection{1.f};
    glm::mat4 screenMatrix{1.f}; // screen pixels, origin bottom-left
    std::vector<DrawItem> canvasItems; // back to front
    glm::vec3 cameraPosition{0.f}, cameraRight{1, 0, 0}, cameraUp{0, 1, 0};

    GLuint textureOr(GLuint texture) const { return texture ? texture : white; }
};
} // namespace gl

// Lays a text out in a box of `box` units (UTF-8, `size` units per line) and draws it onto the
// box's corners (lower-left, upper-left, upper-right, lower-right) through `matrix`.
void drawText(gl::RenderState& s, const std::string& text, float size, glm::vec2 box, gl::HAlign h, gl::VAlign v,
              const std::array<glm::vec3, 4>& cornerPoints, const glm::vec4& colour, const glm::mat4& matrix);

} // namespace engine
