#pragma once
// Coloured, optionally textured geometry gathered on the CPU and drawn in one call per texture
// and primitive kind (internal to the renderer): canvas quads, text, trails, particles, lines.
#include <epoxy/gl.h>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/gl_program.h"

namespace engine::gl {

struct FlatVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 colour;
};

class FlatBatch {
public:
    FlatBatch();
    ~FlatBatch();
    FlatBatch(const FlatBatch&) = delete;
    FlatBatch& operator=(const FlatBatch&) = delete;

    // Starts gathering for `texture` and `mode` with `matrix`; draws what was gathered first if
    // any of them differ.
    void begin(GLuint texture, GLenum mode, const glm::mat4& matrix);
    void add(const FlatVertex& v) { vertices_.push_back(v); }
    // Two triangles a-b-c, a-c-d.
    void quad(const FlatVertex& a, const FlatVertex& b, const FlatVertex& c, const FlatVertex& d);
    // Draws and empties the batch.
    void flush();

    void setProgram(const Program* program) { program_ = program; }

private:
    const Program* program_ = nullptr;
    std::vector<FlatVertex> vertices_;
    GLuint vao_ = 0, buffer_ = 0;
    GLuint texture_ = 0;
    GLenum mode_ = GL_TRIANGLES;
    glm::mat4 matrix_{1.f};
};

} // namespace engine::gl
