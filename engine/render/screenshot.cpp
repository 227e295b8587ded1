/*
 * Looks up single pixels of a captured frame and saves the frame as a PNG with four channels.
 */
#include "engine/render/screenshot.h"

#include <stb_image_write.h>

#include "engine/core/log.h"
#include "engine/render/render_texts.h"

namespace engine::render {

glm::u8vec4 Image::pixel(int x, int y) const {
    // Four bytes per pixel, row by row: in an image 10 wide, (3, 2) starts at byte 92. The
    // coordinates must lie inside the image.
    const std::size_t i = (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

bool writePng(const std::filesystem::path& path, const Image& image) {
    // The size is checked before the writer runs, because it reads width * height * 4 bytes on
    // trust.
    const bool ok = image.width > 0 && image.height > 0 &&
                    image.rgba.size() == std::size_t(image.width) * std::size_t(image.height) * 4 &&
                    stbi_write_png(path.string().c_str(), image.width, image.height, 4, image.rgba.data(),
                                   image.width * 4) != 0;
    if (!ok) log::error(std::string(render_texts::kScreenshotFailed) + path.string());
    return ok;
}

} // namespace engine::render
