#pragma once
// Immediate-mode drawing: lines and labels asked for are drawn over the next picture the
// renderer draws (the one of the current frame when asked during a frame) and then forgotten,
// so a caller asks again every frame it wants them seen. Without a renderer (headless) nobody
// draws them: requests older than the previous frame are dropped as new ones come in.
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine::render {

// A line between two world points, seen through the main camera.
void debugLine(const glm::vec3& from, const glm::vec3& to, const glm::vec4& colour);
// A line between two screen points in pixels (origin bottom-left, y up).
void screenLine(const glm::vec2& from, const glm::vec2& to, const glm::vec4& colour);
// A text label in a box of screen pixels placed from the top-left corner of the screen, y down,
// as immediate-mode interfaces place their labels; the text starts at the box's top left.
void screenLabel(const glm::vec2& topLeft, const glm::vec2& size, std::string text, const glm::vec4& colour,
                 int fontSize);

struct DebugLine {
    glm::vec3 from, to;
    glm::vec4 colour;
    bool screen; // from and to are screen pixels
    std::int64_t frame;
};
struct ScreenLabel {
    glm::vec2 topLeft, size;
    std::string text;
    glm::vec4 colour;
    int fontSize;
    std::int64_t frame;
};
struct DrawRequests {
    std::vector<DebugLine> lines;
    std::vector<ScreenLabel> labels;
};

// What waits to be drawn.
const DrawRequests& pendingRequests();
// Hands what waits to the renderer and empties the queue.
DrawRequests takeRequests();

} // namespace engine::render
