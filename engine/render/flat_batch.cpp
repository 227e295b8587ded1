/*
 * Collects vertices in a CPU array and sends them to OpenGL as one unindexed draw. begin sets the
 * texture, primitive mode and matrix that flush later draws with, so vertices are added after it,
 * and a last flush is needed to draw what remains.
 */
#include "engine/render/flat_batch.h"

#include <cstddef>

namespace engine::gl {

FlatBatch::FlatBatch() {
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &buffer_);
    // glVertexAttribPointer records the buffer bound at the time, so this bind must come before
    // the attribute setup.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(FlatVertex), reinterpret_cast<void*>(offsetof(FlatVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(FlatVertex), reinterpret_cast<void*>(offsetof(FlatVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(FlatVertex), reinterpret_cast<void*>(offsetof(FlatVertex, colour)));
    glBindVertexArray(0);
}

FlatBatch::~FlatBatch() {
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vao_);
}

void FlatBatch::begin(GLuint texture, GLenum mode, const glm::mat4& matrix) {
    // The flush must precede the assignments, or the vertices already gathered would be drawn with
    // the new state.
    if (texture != texture_ || mode != mode_ || matrix != matrix_) flush();
    texture_ = texture;
    mode_ = mode;
    matrix_ = matrix;
}

void FlatBatch::quad(const FlatVertex& a, const FlatVertex& b, const FlatVertex& c, const FlatVertex& d) {
    vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
}

void FlatBatch::flush() {
    if (vertices_.empty() || !program_ || !program_->valid()) {
        // Without a usable program the vertices are dropped, so they do not pile up.
        vertices_.clear();
        return;
    }
    program_->use();
    program_->set("uMatrix", matrix_);
    program_->set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vao_);
    // The vertex array does not restore this binding, and glBufferData needs it.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(FlatVertex)), vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(mode_, 0, GLsizei(vertices_.size()));
    glBindVertexArray(0);
    vertices_.clear();
}

} // namespace engine::gl
