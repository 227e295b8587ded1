/*
 * Compiles a vertex and a fragment source, links them into one program and sends it uniform values
 * by name. The constructor leaves the id at 0 when a compile or the link fails, and that is what
 * valid() reports. Each set call looks its location up by name and writes to the program currently
 * in use, so use() has to come first. The GLSL sources at the end fix the attribute locations and
 * uniform names that vertex layouts and set calls must match.
 */
#include "engine/render/gl_program.h"

#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/render_texts.h"

namespace engine::gl {
namespace {

GLuint compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The reported length counts the closing zero and is 0 when there is no log; one zero byte
        // then still gives a readable empty string.
        std::vector<char> text(std::size_t(length > 0 ? length : 1), '\0');
        glGetShaderInfoLog(shader, GLsizei(text.size()), nullptr, text.data());
        log::error(std::string(render_texts::kShaderFailed) + text.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

Program::Program(const char* vertexSource, const char* fragmentSource) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource);
    // Compiled even when the vertex shader failed, so a single run logs the errors of both.
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (vs && fs) {
        id_ = glCreateProgram();
        glAttachShader(id_, vs);
        glAttachShader(id_, fs);
        glLinkProgram(id_);
        GLint ok = 0;
        glGetProgramiv(id_, GL_LINK_STATUS, &ok);
        if (!ok) {
            char text[1024] = {};
            glGetProgramInfoLog(id_, sizeof text, nullptr, text);
            log::error(std::string(render_texts::kShaderFailed) + text);
            glDeleteProgram(id_);
            id_ = 0;
        }
    }
    // A shader attached to a live program is only marked here and goes when the program does;
    // after a failed link it goes at once.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
}

Program::~Program() {
    if (id_) glDeleteProgram(id_);
}

// GL_FALSE means no transposing: glm stores matrices column by column, as GL expects.
void Program::set(const char* name, const glm::mat4& m) const { glUniformMatrix4fv(uniform(name), 1, GL_FALSE, glm::value_ptr(m)); }
void Program::set(const char* name, const glm::mat3& m) const { glUniformMatrix3fv(uniform(name), 1, GL_FALSE, glm::value_ptr(m)); }
void Program::set(const char* name, const glm::vec4& v) const { glUniform4fv(uniform(name), 1, glm::value_ptr(v)); }
void Program::set(const char* name, const glm::vec3& v) const { glUniform3fv(uniform(name), 1, glm::value_ptr(v)); }
void Program::set(const char* name, const glm::vec2& v) const { glUniform2fv(uniform(name), 1, glm::value_ptr(v)); }
// Also sets samplers, which take the number of a texture unit, not a texture id.
void Program::set(const char* name, int i) const { glUniform1i(uniform(name), i); }

const char* const kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec2 uUvScale;
uniform vec2 uUvOffset;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uUvScale + uUvOffset;
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

// Interpolation shortens normals, hence the normalize. uLightDirection points the way the light
// travels and must arrive with unit length: light (0, -1, 0) on normal (0, 1, 0) gives lambert 1,
// while a face turned away is clamped to 0 and keeps only the ambient part.
const char* const kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColour;
uniform vec3 uLightDirection;
uniform vec3 uLightColour;
uniform vec3 uAmbient;
out vec4 fragColour;
void main() {
    vec4 base = uColour * texture(uTexture, vUv);
    float lambert = max(dot(normalize(vNormal), -uLightDirection), 0.0);
    fragColour = vec4(base.rgb * (uAmbient + uLightColour * lambert), base.a);
}
)";

// Location 1 is the uv here but the normal in the lit shader, so the two programs need different
// vertex layouts.
const char* const kFlatVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColour;
void main() {
    vUv = aUv;
    vColour = aColour;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

// The texel multiplies the vertex colour, so a white texture leaves that colour as it is.
const char* const kFlatFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTexture;
out vec4 fragColour;
void main() {
    fragColour = vColour * texture(uTexture, vUv);
}
)";

} // namespace engine::gl
