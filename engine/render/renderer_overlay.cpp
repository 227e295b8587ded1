// What is drawn over everything: debug lines and screen labels of this frame.
#include "engine/render_scene/debug_draw.h"
#include "engine/render/renderer_state.h"

namespace engine {

void Renderer::drawOverlay() {
    gl::RenderState& s = *state_;
    const render::DrawRequests requests = render::takeRequests();
    for (const render::DebugLine& line : requests.lines) {
        if (!line.screen && !s.hasCamera) continue;
        s.batch.begin(s.white, GL_LINES, line.screen ? s.screenMatrix : s.viewProjection);
        s.batch.add({line.from, {0, 0}, line.colour});
        s.batch.add({line.to, {1, 0}, line.colour});
    }
    for (const render::ScreenLabel& label : requests.labels) {
        // Labels are placed from the top-left corner, y down.
        const float left = label.topLeft.x, right = left + label.size.x;
        const float top = float(s.height) - label.topLeft.y, bottom = top - label.size.y;
        drawText(s, label.text, float(label.fontSize), label.size, gl::HAlign::Left, gl::VAlign::Top,
                 {glm::vec3(left, bottom, 0), glm::vec3(left, top, 0), glm::vec3(right, top, 0), glm::vec3(right, bottom, 0)},
                 label.colour, s.screenMatrix);
    }
    s.batch.flush();
}

} // namespace engine
