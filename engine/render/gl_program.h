#pragma once
// A linked GLSL program and its uniforms by name (internal to the renderer).
#include <epoxy/gl.h>
#include <glm/glm.hpp>
#include <string>

namespace engine::gl {

class Program {
public:
    // Builds the program; on failure logs the compiler's message and stays invalid.
    Program(const char* vertexSource, const char* fragmentSource);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool valid() const { return id_ != 0; }
    void use() const { glUseProgram(id_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }
    void set(const char* name, const glm::mat4& m) const;
    void set(const char* name, const glm::mat3& m) const;
    void set(const char* name, const glm::vec4& v) const;
    void set(const char* name, const glm::vec3& v) const;
    void set(const char* name, const glm::vec2& v) const;
    void set(const char* name, int i) const;

private:
    GLuint id_ = 0;
};

// The renderer's two programs: lit meshes, and flat coloured (optionally textured) geometry.
extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kFlatVertex;
extern const char* const kFlatFragment;

} // namespace engine::gl
