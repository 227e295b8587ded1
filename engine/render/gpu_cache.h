#pragma once
// GPU copies of meshes and pictures (internal to the renderer). A copy is made on first use,
// remade when the mesh's version moves on, and dropped once its source is gone.
#include <epoxy/gl.h>
#include <memory>
#include <unordered_map>

#include "engine/assets/sprite.h"
#include "engine/render_scene/mesh.h"

namespace engine::gl {

struct GpuMesh {
    GLuint vao = 0, vertexBuffer = 0, indexBuffer = 0;
    GLsizei indexCount = 0;
    std::uint64_t version = 0;
    std::weak_ptr<const Mesh> source;
};

class MeshCache {
public:
    ~MeshCache();
    // The GPU copy of the mesh, uploaded or refreshed as needed; null for an invalid mesh.
    const GpuMesh* get(const std::shared_ptr<const Mesh>& mesh);
    // Frees the copies whose meshes are gone.
    void collect();

private:
    static void upload(GpuMesh& gpu, const Mesh& mesh);
    static void release(GpuMesh& gpu);
    std::unordered_map<const Mesh*, GpuMesh> meshes_;
};

// Meshes rebuilt every frame (ropes): one GPU buffer per owner, refilled each time it is drawn.
class StreamedMeshes {
public:
    ~StreamedMeshes();
    // Uploads the data into the owner's buffers and returns them; null when there is nothing
    // to draw or the indices do not fit the positions.
    const GpuMesh* upload(const void* owner, const std::vector<glm::vec3>& positions, const std::vector<glm::vec3>& normals,
                          const std::vector<glm::vec2>& uvs, const std::vector<std::uint32_t>& indices);
    // Frees the buffers of owners not drawn since the last call.
    void collect();

private:
    struct Entry {
        GpuMesh gpu;
        bool used = false;
    };
    std::unordered_map<const void*, Entry> entries_;
};

class TextureCache {
public:
    ~TextureCache();
    // The GL texture of the picture (made on first use); 0 for an empty picture.
    GLuint get(const std::shared_ptr<const assets::Sprite>& sprite);
    void collect();

private:
    struct Entry {
        GLuint texture = 0;
        std::weak_ptr<const assets::Sprite> source;
    };
    std::unordered_map<const assets::Sprite*, Entry> textures_;
};

// A texture from RGBA rows given from the top (pictures are stored so); repeats, linear filter.
GLuint makeTexture(int width, int height, const unsigned char* rgbaTopDown);

} // namespace engine::gl
