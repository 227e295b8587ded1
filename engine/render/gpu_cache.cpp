/*
 * Keeps GPU copies of meshes and pictures in maps keyed by the source's address, and creates them
 * when they are first asked for. Static and streamed meshes both go through fill(), which builds
 * one interleaved vertex buffer and an index buffer behind a vertex array. Addresses can be
 * reused, so the mesh and texture caches also hold a weak pointer to tell a new object from a dead
 * one. Callers draw first and run collect() afterwards, since it frees copies whose source is gone
 * or, for streamed meshes, was not uploaded in the round. All of it, destructors included, needs
 * the GL context to be current.
 */
#include "engine/render/gpu_cache.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine::gl {
namespace {

// The layout of one vertex in the buffer; the attribute pointers in fill() take their stride and
// offsets from it.
struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};

// Interleaves the vertex data into the mesh's buffers, made on first use. Missing normals are
// computed, missing uvs are (0, 0).
void fill(GpuMesh& gpu, const std::vector<glm::vec3>& positions, const std::vector<glm::vec3>& normalsGiven,
          const std::vector<glm::vec2>& uvs, const std::vector<std::uint32_t>& indices, GLenum usage) {
    // Normals count as missing whenever their number differs from the positions. The copy stays
    // empty when the given ones fit, and that picks the source on the next line.
    const std::vector<glm::vec3> computed =
        normalsGiven.size() == positions.size() ? std::vector<glm::vec3>{} : computeNormals(positions, indices);
    const auto& normals = computed.empty() ? normalsGiven : computed;
    const bool hasUv = uvs.size() == positions.size();
    std::vector<MeshVertex> vertices(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) vertices[i] = {positions[i], normals[i], hasUv ? uvs[i] : glm::vec2(0.f)};

    // The vertex array remembers the attribute pointers and the index buffer binding, so this
    // setup runs once per GpuMesh.
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glBindVertexArray(gpu.vao);
        glGenBuffers(1, &gpu.vertexBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    } else {
        glBindVertexArray(gpu.vao);
        // GL_ARRAY_BUFFER is not part of the vertex array's state and must be bound again; the
        // index buffer came back with the vertex array.
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    }
    // Allocates the storage anew on each fill, so the vertex count may change between uploads.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(MeshVertex)), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)), indices.data(), usage);
    // Unbinding keeps later index buffer bindings from changing this mesh's vertex array.
    glBindVertexArray(0);
    gpu.indexCount = GLsizei(indices.size());
}

// Checked before any upload because GL would read past the vertex buffer on an index out of range.
// With 4 positions the highest index allowed is 3.
bool indicesFit(const std::vector<glm::vec3>& positions, const std::vector<std::uint32_t>& indices) {
    if (indices.empty() || indices.size() % 3 != 0) return false;
    for (std::uint32_t i : indices)
        if (i >= positions.size()) return false;
    return true;
}

} // namespace

StreamedMeshes::~StreamedMeshes() {
    for (auto& [owner, entry] : entries_) {
        glDeleteVertexArrays(1, &entry.gpu.vao);
        glDeleteBuffers(1, &entry.gpu.vertexBuffer);
        glDeleteBuffers(1, &entry.gpu.indexBuffer);
    }
}

const GpuMesh* StreamedMeshes::upload(const void* owner, const std::vector<glm::vec3>& positions,
                                      const std::vector<glm::vec3>& normals, const std::vector<glm::vec2>& uvs,
                                      const std::vector<std::uint32_t>& indices) {
    if (!indicesFit(positions, indices)) return nullptr;
    // Map entries keep their address when others are added, so the returned pointer holds until
    // collect() erases the entry. A second upload for the same owner overwrites the first, so draw
    // in between.
    Entry& entry = entries_[owner];
    fill(entry.gpu, positions, normals, uvs, indices, GL_STREAM_DRAW);
    entry.used = true;
    return &entry.gpu;
}

// Each call ends a round. An owner uploaded in round 5 survives that collect with its flag
// cleared; if it is not uploaded in round 6, the next collect frees it.
void StreamedMeshes::collect() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.used) {
            glDeleteVertexArrays(1, &it->second.gpu.vao);
            glDeleteBuffers(1, &it->second.gpu.vertexBuffer);
            glDeleteBuffers(1, &it->second.gpu.indexBuffer);
            it = entries_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

MeshCache::~MeshCache() {
    for (auto& [key, gpu] : meshes_) release(gpu);
}

// An invalid or empty mesh yields null before the map is touched, so an older copy under the same
// address stays until a later get() or collect().
const GpuMesh* MeshCache::get(const std::shared_ptr<const Mesh>& mesh) {
    if (!mesh || mesh->triangles().empty() || !mesh->valid()) return nullptr;
    GpuMesh& gpu = meshes_[mesh.get()];
    // A new mesh at the address of a freed one has a different owner: start over.
    if (gpu.vao && (gpu.source.lock() != mesh || gpu.version != mesh->version())) release(gpu);
    // True for a first use and after the release above, so both take the same upload path.
    if (!gpu.vao) {
        upload(gpu, *mesh);
        gpu.source = mesh;
    }
    return &gpu;
}

// Goes by the weak pointer alone and never follows the key, which may point at freed memory.
void MeshCache::collect() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.source.expired()) {
            release(it->second);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

// Storing the version is what lets get() skip the upload until the mesh is edited again.
void MeshCache::upload(GpuMesh& gpu, const Mesh& mesh) {
    fill(gpu, mesh.vertices(), mesh.normals(), mesh.uv(), mesh.triangles(), GL_STATIC_DRAW);
    gpu.version = mesh.version();
}

void MeshCache::release(GpuMesh& gpu) {
    if (gpu.vao) glDeleteVertexArrays(1, &gpu.vao);
    if (gpu.vertexBuffer) glDeleteBuffers(1, &gpu.vertexBuffer);
    if (gpu.indexBuffer) glDeleteBuffers(1, &gpu.indexBuffer);
    // Resetting sets vao back to 0, the sign get() reads as not uploaded, and drops the old source
    // and version.
    gpu = GpuMesh{};
}

TextureCache::~TextureCache() {
    for (auto& [key, entry] : textures_) glDeleteTextures(1, &entry.texture);
}

// Pixels are read once per sprite object: only the owner is compared, as no version is kept here.
// The cache owns the returned id, so callers must not delete it.
GLuint TextureCache::get(const std::shared_ptr<const assets::Sprite>& sprite) {
    if (!sprite || sprite->width() <= 0 || sprite->height() <= 0) return 0;
    Entry& entry = textures_[sprite.get()];
    if (entry.texture && entry.source.lock() != sprite) {
        glDeleteTextures(1, &entry.texture);
        entry.texture = 0;
    }
    if (!entry.texture) {
        entry.texture = makeTexture(sprite->width(), sprite->height(), sprite->rgba().data());
        entry.source = sprite;
    }
    return entry.texture;
}

void TextureCache::collect() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.source.expired()) {
            glDeleteTextures(1, &it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

// Expects width * height * 4 bytes and leaves the new texture bound. The caller owns the result.
// With height 3, the first row uploaded is source row 2 and the last is row 0.
GLuint makeTexture(int width, int height, const unsigned char* rgbaTopDown) {
    // GL's rows run from the bottom: flip, so that uv (0, 0) is the picture's lower-left corner.
    const std::size_t row = std::size_t(width) * 4;
    std::vector<unsigned char> flipped(row * std::size_t(height));
    for (int y = 0; y < height; ++y)
        std::copy_n(rgbaTopDown + row * std::size_t(height - 1 - y), row, flipped.data() + row * std::size_t(y));
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    // No mipmaps are uploaded, and GL's default minifying filter needs them; without this line the
    // texture would be incomplete and not sample properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return texture;
}

} // namespace engine::gl
