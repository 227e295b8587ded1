#pragma once
// A triangle mesh built on the CPU for a renderer to draw.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine::rope {

struct RopeMesh {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices; // three per triangle

    void clear() {
        positions.clear();
        normals.clear();
        uvs.clear();
        indices.clear();
    }
};

} // namespace engine::rope
