#pragma once
// The canvas elements as they are to be drawn and hit, back to front.
//
// Canvases are taken in the order of the world's root objects (depth first); within a canvas
// an object draws before its children and a child before its later siblings, so later
// siblings draw on top. Only enabled graphics on active objects with a rect transform under an
// enabled canvas take part.
#include <array>
#include <optional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/ui/rect.h"

namespace engine {

class Canvas;
class Graphic;
class SceneObject;

struct DrawItem {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;            // the root canvas it belongs to
    std::array<glm::vec3, 4> corners{};  // world corners (screen pixels under a screen canvas)
    glm::vec4 colour{1.f};               // the graphic's colour with the canvas groups' opacity
    std::optional<Rect> clip;            // world rectangle of the masks above it (RectMask)
};

// The enabled root canvases (not inside another canvas) on active objects, in drawing order.
std::vector<Canvas*> rootCanvases();
// Fits every screen canvas to the screen, places every element of every canvas (parents
// first, each once) and lists their graphics back to front. The renderer calls it once a frame.
std::vector<DrawItem> buildDrawList();
// The object of the topmost graphic of a screen canvas under the screen point that the
// pointer can hit: a raycast target not under a group that lets raycasts through. Null if none.
// It builds no draw list: it walks the canvases front to back, placing what it passes, and
// stops at the first hit; what a mask hides at the point is not visited.
SceneObject* raycastScreenPoint(glm::vec2 screenPoint);

} // namespace engine
