/*
 * Numbers the active children that have a rect transform in sibling order and turns each number
 * into a cell position, overwriting their anchors, pivot and size.
 */
#include "engine/ui/grid_layout.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void GridLayout::onLateFrame() { layout(); }

void GridLayout::layout() {
    // At least one column, as the division and remainder below need.
    const int perRow = std::max(columns, 1);
    int index = 0;
    for (Transform* child : transform().children()) {
        SceneObject& object = child->sceneObject();
        auto* rect = object.getComponent<RectTransform>();
        if (!rect || !object.activeSelf()) continue;
        const int column = index % perRow, row = index / perRow;
        rect->anchorMin = rect->anchorMax = {0.f, 1.f};
        rect->pivot = {0.5f, 0.5f};
        rect->sizeDelta = cellSize;
        // With cells of 100, spacing 10 and 3 columns, index 4 is column 1, row 1, centred at
        // (160, -160).
        rect->setAnchoredPosition({column * (cellSize.x + spacing.x) + cellSize.x * 0.5f,
                                   -(row * (cellSize.y + spacing.y) + cellSize.y * 0.5f)});
        ++index;
    }
    if (!fitHeight) return;
    // Rounds up: 5 children in 3 columns give 2 rows.
    const int rows = (index + perRow - 1) / perRow;
    if (auto* own = sceneObject().getComponent<RectTransform>())
        own->sizeDelta.y = rows > 0 ? rows * cellSize.y + (rows - 1) * spacing.y : 0.f;
}

} // namespace engine
