#pragma once
// Lays its active children out in a grid of equal cells, left to right and top to bottom, from
// the upper-left corner of its own rectangle. Runs every late frame, so children made or shown
// during a frame are in place before the next one is drawn or touched. With `fitHeight` it also
// sets its own height to that of the rows it fills (a scrolling list's content).
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

class GridLayout final : public Behaviour {
public:
    glm::vec2 cellSize{100.f};
    glm::vec2 spacing{0.f};
    int columns = 1;
    bool fitHeight = false;

    void onLateFrame() override;
    // Places the children now.
    void layout();
};

} // namespace engine
