#pragma once
// An axis-aligned rectangle: lower-left corner and size.
#include <glm/glm.hpp>

namespace engine {

struct Rect {
    glm::vec2 min{0.f};
    glm::vec2 size{0.f};

    glm::vec2 max() const { return min + size; }
    glm::vec2 center() const { return min + size * 0.5f; }
    float width() const { return size.x; }
    float height() const { return size.y; }
    // Lower and left edges belong to the rectangle, upper and right edges do not.
    bool contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < min.x + size.x && p.y < min.y + size.y; }
};

} // namespace engine
