#pragma once
// The text font (internal to the renderer): a TrueType file baked once into a glyph atlas
// (stb_truetype) for Latin text, and the layout of a text in a box: lines broken at '\n' and
// wrapped at spaces to the box's width, aligned as asked. Characters the atlas lacks show as '?'.
#include <cstdint>
#include <epoxy/gl.h>
#include <glm/glm.hpp>
#include <memory>
#include <string_view>
#include <vector>

namespace engine::gl {

// Where the text sits in its box, in the nine places of a box.
enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

struct GlyphQuad {
    glm::vec2 min, max;     // in the box's units, y up, (0, 0) the box's lower-left corner
    glm::vec2 uvMin, uvMax; // in the atlas
};

class Font {
public:
    // Null when the bytes are not a font.
    static std::unique_ptr<Font> create(std::vector<std::uint8_t> ttf);
    ~Font();

    GLuint texture() const { return texture_; }
    // Lays UTF-8 `text` out at `size` units per line height (ascent to descent) in a box of
    // `box` units; glyphs may run past the box when it is too small.
    std::vector<GlyphQuad> layout(std::string_view text, float size, glm::vec2 box, HAlign h, VAlign v) const;

private:
    Font() = default;
    struct Impl;
    std::unique_ptr<Impl> impl_;
    GLuint texture_ = 0;
};

} // namespace engine::gl
