/*
 * Finds the rect transform on the graphic's own object and fades a copy of the colour, leaving
 * `colour` itself unchanged.
 */
#include "engine/ui/graphic.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return sceneObject().getComponent<RectTransform>(); }

glm::vec4 Graphic::drawColour() const {
    glm::vec4 c = colour;
    c.a *= groupAlpha(sceneObject());
    return c;
}

} // namespace engine
