/*
 * Bakes a TrueType font into a single-channel atlas texture and lays out UTF-8 text as quads that
 * refer to it. create packs the glyphs at a fixed pixel height and uploads them; layout decodes
 * the text, breaks it into lines and scales the baked measurements to the requested size. Both
 * widths and quads come from the same packed glyph records, with the same fallback character, so
 * measuring and drawing agree.
 */
#include "engine/render/font.h"

#include <stb_truetype.h>

#include <string>

namespace engine::gl {
namespace {

constexpr float kBakedPixels = 48.f; // line height of the atlas's glyphs
constexpr int kAtlasSize = 1024;
struct Range {
    int first, count;
};
// Basic Latin, Latin-1, and general punctuation (dashes, quotes, ellipsis).
constexpr Range kRanges[] = {{32, 95}, {160, 96}, {0x2010, 0x30}};
constexpr char32_t kFallback = U'?';

// The next code point of UTF-8 text; a broken sequence reads as the fallback.
char32_t nextCodePoint(std::string_view text, std::size_t& i) {
    const unsigned char c = static_cast<unsigned char>(text[i++]);
    if (c < 0x80) return c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0) return kFallback;
    // The mask keeps the lead byte's payload bits. For E2 80 93, extra is 2 and the mask 0x0F,
    // giving 2, then 0x80, then 0x2013, an en dash.
    char32_t code = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks a sequence is not consumed, so it is read next as a start of its
        // own.
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return kFallback;
        code = (code << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return code;
}

} // namespace

struct Font::Impl {
    // stbtt_fontinfo points into these bytes, so they must live as long as info and not be
    // changed.
    std::vector<std::uint8_t> ttf;
    stbtt_fontinfo info{};
    std::vector<stbtt_packedchar> glyphs[std::size(kRanges)];
    float ascent = 0, descent = 0; // in baked pixels, descent negative

    // For 0x2013 this sets range 2 and glyph 3, as that range starts at 0x2010. A code outside the
    // ranges returns null and leaves both indices alone.
    const stbtt_packedchar* find(char32_t code, int& rangeIndex, int& glyphIndex) const {
        for (std::size_t r = 0; r < std::size(kRanges); ++r)
            if (code >= char32_t(kRanges[r].first) && code < char32_t(kRanges[r].first + kRanges[r].count)) {
                rangeIndex = int(r);
                glyphIndex = int(code) - kRanges[r].first;
                return &glyphs[r][std::size_t(glyphIndex)];
            }
        return nullptr;
    }
    float advance(char32_t code) const {
        int r = 0, g = 0;
        const stbtt_packedchar* p = find(code, r, g);
        if (!p) p = find(kFallback, r, g);
        return p ? p->xadvance : 0.f;
    }
};

std::unique_ptr<Font> Font::create(std::vector<std::uint8_t> ttf) {
    std::unique_ptr<Font> font(new Font());
    font->impl_ = std::make_unique<Impl>();
    Impl& impl = *font->impl_;
    impl.ttf = std::move(ttf);
    // This and the next early return come before the texture is made, so a failed font leaves no
    // GL object behind.
    if (impl.ttf.empty() || !stbtt_InitFont(&impl.info, impl.ttf.data(), stbtt_GetFontOffsetForIndex(impl.ttf.data(), 0)))
        return nullptr;

    std::vector<unsigned char> atlas(std::size_t(kAtlasSize) * kAtlasSize);
    stbtt_pack_context pack;
    // One pixel of padding keeps linear filtering from picking up a neighbouring glyph.
    if (!stbtt_PackBegin(&pack, atlas.data(), kAtlasSize, kAtlasSize, 0, 1, nullptr)) return nullptr;
    stbtt_PackSetOversampling(&pack, 1, 1);
    for (std::size_t r = 0; r < std::size(kRanges); ++r) {
        impl.glyphs[r].resize(std::size_t(kRanges[r].count));
        stbtt_PackFontRange(&pack, impl.ttf.data(), 0, kBakedPixels, kRanges[r].first, kRanges[r].count,
                            impl.glyphs[r].data());
    }
    stbtt_PackEnd(&pack);

    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&impl.info, &ascent, &descent, &gap);
    // This scale makes ascent minus descent equal to kBakedPixels. The gap is not used, so
    // layout's line height comes out as the requested size.
    const float scale = stbtt_ScaleForPixelHeight(&impl.info, kBakedPixels);
    impl.ascent = float(ascent) * scale;
    impl.descent = float(descent) * scale;

    // One channel of coverage, read as white with that alpha.
    glGenTextures(1, &font->texture_);
    glBindTexture(GL_TEXTURE_2D, font->texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, atlas.data());
    const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return font;
}

Font::~Font() {
    if (texture_) glDeleteTextures(1, &texture_);
}

// Works in box units with the origin at the bottom left and y upwards. Text is first split into
// lines with their widths, which alignment needs before any quad can be placed.
std::vector<GlyphQuad> Font::layout(std::string_view text, float size, glm::vec2 box, HAlign h, VAlign v) const {
    const Impl& impl = *impl_;
    const float scale = size / kBakedPixels; // box units per baked pixel

    // Lines of code points: broken at '\n', wrapped at the last space that keeps them in the box.
    std::vector<std::u32string> lines(1);
    std::vector<float> widths(1, 0.f);
    // Index of the last space in the current line, or npos; it must be reset whenever a line is
    // started.
    std::size_t lastSpace = std::u32string::npos;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t code = nextCodePoint(text, i);
        if (code == U'\n') {
            lines.emplace_back();
            widths.push_back(0.f);
            lastSpace = std::u32string::npos;
            continue;
        }
        std::u32string& line = lines.back();
        const float width = impl.advance(code) * scale;
        // A space never causes a wrap, and a word with no space before it on its line runs past
        // the box.
        if (code != U' ' && widths.back() + width > box.x && lastSpace != std::u32string::npos) {
            // If "e" overflows after "ab cd", the line becomes "ab", "cd" starts the next one, and
            // "e" joins it below. The space is dropped, so both widths are summed again.
            std::u32string rest = line.substr(lastSpace + 1);
            line.resize(lastSpace);
            float restWidth = 0;
            for (char32_t c : rest) restWidth += impl.advance(c) * scale;
            widths.back() = 0;
            for (char32_t c : line) widths.back() += impl.advance(c) * scale;
            lines.push_back(std::move(rest));
            widths.push_back(restWidth);
            lastSpace = std::u32string::npos;
        }
        // A wrap may have reallocated the list and left the reference `line` dangling, so the last
        // line is fetched again.
        if (code == U' ') lastSpace = lines.back().size();
        lines.back().push_back(code);
        widths.back() += width;
    }

    const float lineHeight = (impl.ascent - impl.descent) * scale;
    const float total = lineHeight * float(lines.size());
    // The upper edge of the first line. With a box 100 high and 40 of text, it is 100 for top, 70
    // for middle and 40 for bottom.
    float top = v == VAlign::Top ? box.y : v == VAlign::Middle ? (box.y + total) * 0.5f : total;
    std::vector<GlyphQuad> quads;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const float baseline = top - impl.ascent * scale;
        float x = h == HAlign::Left ? 0.f : h == HAlign::Centre ? (box.x - widths[l]) * 0.5f : box.x - widths[l];
        for (char32_t code : lines[l]) {
            int r = 0, g = 0;
            const stbtt_packedchar* p = impl.find(code, r, g);
            if (!p) p = impl.find(kFallback, r, g);
            if (!p) continue;
            stbtt_aligned_quad q;
            // The pen starts at zero for each glyph, so the quad is relative to it; x carries the
            // real position in box units.
            float penX = 0, penY = 0;
            stbtt_GetPackedQuad(impl.glyphs[r].data(), kAtlasSize, kAtlasSize, g, &penX, &penY, &q, 0);
            // A glyph without area, such as a space, adds no quad but still advances x.
            if (q.x1 > q.x0 && q.y1 > q.y0) {
                // stb's quads run down from the baseline; the box runs up.
                GlyphQuad quad;
                quad.min = {x + q.x0 * scale, baseline - q.y1 * scale};
                quad.max = {x + q.x1 * scale, baseline - q.y0 * scale};
                // Since y is flipped, the quad's lower edge takes t1, the glyph's bottom row in
                // the atlas.
                quad.uvMin = {q.s0, q.t1};
                quad.uvMax = {q.s1, q.t0};
                quads.push_back(quad);
            }
            x += p->xadvance * scale;
        }
        top -= lineHeight;
    }
    return quads;
}

} // namespace engine::gl
