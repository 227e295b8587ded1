// Canvas elements: images (plain, filled from the left or clockwise from the top) and texts.
#include <algorithm>
#include <cmath>
#include <optional>
#include <glm/gtc/constants.hpp>

#include "engine/render/renderer_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// A point of the element's rectangle by its fractions (u right, v up) of the corners.
struct Corners {
    std::array<glm::vec3, 4> c; // lower-left, upper-left, upper-right, lower-right
    // Only corners 0, 1 and 3 are read, so the four points must form a parallelogram; turning or
    // slanting it is fine, and fractions outside 0 to 1 land beyond its edges.
    glm::vec3 at(glm::vec2 f) const { return c[0] + (c[3] - c[0]) * f.x + (c[1] - c[0]) * f.y; }
};

void drawImage(gl::RenderState& s, const Image& image, const Corners& box, const glm::vec4& colour, const glm::mat4& matrix) {
    const float shown = image.shownFraction();
    if (shown <= 0.f) return;
    s.batch.begin(s.textureOr(s.textures.get(image.sprite)), GL_TRIANGLES, matrix);
    // The same fraction places the vertex and picks its texture coordinate, so a partial fill
    // crops the picture instead of squeezing it.
    auto vertex = [&](glm::vec2 f) { return gl::FlatVertex{box.at(f), f, colour}; };
    const bool radial = image.imageType == ImageType::Filled && image.fillMethod == FillMethod::Radial360;
    if (!radial) {
        // With shown = 0.25 the quad covers the left quarter of the box and takes the left quarter
        // of the texture.
        s.batch.quad(vertex({0, 0}), vertex({shown, 0}), vertex({shown, 1}), vertex({0, 1}));
        return;
    }
    // A fan from the centre over the swept angle, clockwise from the top, through the corners
    // the sweep passes so that its edge follows the rectangle.
    const float sweep = shown * glm::two_pi<float>();
    std::vector<float> angles{0.f};
    // Corners lie at 45, 135, 225 and 315 degrees. A half fill sweeps 180 degrees, so the angles
    // become 0, 45, 135, 180 and make three triangles. The strict comparison keeps a corner that
    // equals the sweep from being added twice.
    for (float corner = glm::quarter_pi<float>(); corner < sweep; corner += glm::half_pi<float>()) angles.push_back(corner);
    angles.push_back(sweep);
    auto edgePoint = [](float angle) {
        // Sine for x and cosine for y make angle 0 point up and let angles grow clockwise.
        const glm::vec2 d{std::sin(angle), std::cos(angle)};
        // Dividing by the larger component pushes the point from the circle out to the square's
        // edge: 45 degrees gives (1, 1), 90 degrees gives (1, 0.5). That component is at least
        // about 0.7, so it cannot be zero.
        return glm::vec2(0.5f) + 0.5f * d / std::max(std::abs(d.x), std::abs(d.y));
    };
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        s.batch.add(vertex({0.5f, 0.5f}));
        s.batch.add(vertex(edgePoint(angles[i])));
        s.batch.add(vertex(edgePoint(angles[i + 1])));
    }
}

gl::HAlign horizontal(TextAnchor a) {
    switch (a) {
    case TextAnchor::UpperLeft: case TextAnchor::MiddleLeft: case TextAnchor::LowerLeft: return gl::HAlign::Left;
    case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight: return gl::HAlign::Right;
    default: return gl::HAlign::Centre;
    }
}

gl::VAlign vertical(TextAnchor a) {
    switch (a) {
    case TextAnchor::UpperLeft: case TextAnchor::UpperCenter: case TextAnchor::UpperRight: return gl::VAlign::Top;
    case TextAnchor::LowerLeft: case TextAnchor::LowerCenter: case TextAnchor::LowerRight: return gl::VAlign::Bottom;
    default: return gl::VAlign::Middle;
    }
}

} // namespace

void drawText(gl::RenderState& s, const std::string& text, float size, glm::vec2 box, gl::HAlign h, gl::VAlign v,
              const std::array<glm::vec3, 4>& cornerPoints, const glm::vec4& colour, const glm::mat4& matrix) {
    // The box test also protects the division by the box for every glyph corner below.
    if (!s.font || text.empty() || box.x <= 0.f || box.y <= 0.f || size <= 0.f) return;
    const Corners corners{cornerPoints};
    s.batch.begin(s.font->texture(), GL_TRIANGLES, matrix);
    for (const gl::GlyphQuad& q : s.font->layout(text, size, box, h, v)) {
        // Glyph positions come in box units and are turned into fractions of the rectangle: in a
        // 200 by 50 box, (50, 25) becomes (0.25, 0.5). The text therefore follows the corners,
        // even when they are turned or scaled.
        auto vertex = [&](glm::vec2 p, glm::vec2 uv) { return gl::FlatVertex{corners.at(p / box), uv, colour}; };
        s.batch.quad(vertex(q.min, q.uvMin), vertex({q.max.x, q.min.y}, {q.uvMax.x, q.uvMin.y}), vertex(q.max, q.uvMax),
                     vertex({q.min.x, q.max.y}, {q.uvMin.x, q.uvMax.y}));
    }
}

// Goes through the shared item list for one kind of canvas per call, keeping its back-to-front
// order; items of the other kind are skipped.
void Renderer::drawCanvases(bool screenSpace) {
    gl::RenderState& s = *state_;
    const glm::mat4& matrix = screenSpace ? s.screenMatrix : s.viewProjection;
    if (!screenSpace) {
        // World canvases are hidden by nearer scene surfaces but write no depth, so their elements
        // cannot block one another.
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
    }
    // Masked items draw inside their clip rectangle (screen canvases only).
    std::optional<Rect> scissor;
    auto clipTo = [&](const std::optional<Rect>& clip) {
        // Nothing changes when both clips are absent or both are the same rectangle, so neighbours
        // under one mask stay in one batch.
        if (clip.has_value() == scissor.has_value() && (!clip || (clip->min == scissor->min && clip->size == scissor->size)))
            return;
        // Vertices already collected belong to the old clip and must be drawn before the scissor
        // changes.
        s.batch.flush();
        scissor = clip;
        if (!clip) {
            glDisable(GL_SCISSOR_TEST);
            return;
        }
        glEnable(GL_SCISSOR_TEST);
        // Rounding goes outwards to keep partly covered pixels: an x range of 10.4 to 20.2 becomes
        // 10 to 21, a width of 11.
        const glm::ivec2 lo = glm::ivec2(glm::floor(clip->min));
        const glm::ivec2 hi = glm::ivec2(glm::ceil(clip->max()));
        // glScissor rejects negative sizes, so an inverted clip becomes an empty one that shows
        // nothing.
        glScissor(lo.x, lo.y, std::max(hi.x - lo.x, 0), std::max(hi.y - lo.y, 0));
    };
    for (const DrawItem& item : s.canvasItems) {
        if (item.canvas->coversScreen() != screenSpace || item.colour.a <= 0.f) continue;
        clipTo(screenSpace ? item.clip : std::nullopt);
        if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
            drawImage(s, *image, Corners{item.corners}, item.colour, matrix);
        } else if (const auto* text = dynamic_cast<const Text*>(item.graphic)) {
            const RectTransform* rect = text->rectTransform();
            if (!rect) continue;
            drawText(s, text->text, float(text->fontSize), rect->rect().size, horizontal(text->alignment),
                     vertical(text->alignment), item.corners, item.colour, matrix);
        }
    }
    // The last items must go out while their scissor and depth mask still hold; clipTo alone would
    // not flush if no clip was set.
    s.batch.flush();
    clipTo(std::nullopt);
    glDepthMask(GL_TRUE);
}

} // namespace engine
