#pragma once
// A captured frame and its PNG file.
#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <vector>

namespace engine::render {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // rows from the top

    // The pixel at (x, y) counted from the top-left corner.
    glm::u8vec4 pixel(int x, int y) const;
};

// Writes the image as PNG (stb_image_write); false, with one error line naming the file, when
// it cannot.
bool writePng(const std::filesystem::path& path, const Image& image);

} // namespace engine::render
