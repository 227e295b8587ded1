#include "engine/ui/draw_list.h"

#include <functional>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Depth first over active objects, parents before children.
void visitActive(SceneObject& object, const std::function<void(SceneObject&)>& visit) {
    if (!object.activeInHierarchy()) return;
    visit(object);
    for (Transform* child : object.transform().children()) visitActive(child->sceneObject(), visit);
}

void findRootCanvases(SceneObject& object, std::vector<Canvas*>& out) {
    if (!object.activeInHierarchy()) return;
    if (auto* canvas = object.getComponent<Canvas>()) {
        if (canvas->enabled()) out.push_back(canvas);
        return; // a canvas inside it is part of it
    }
    for (Transform* child : object.transform().children()) findRootCanvases(child->sceneObject(), out);
}

Rect intersect(const Rect& a, const Rect& b) {
    const glm::vec2 lo = glm::max(a.min, b.min);
    const glm::vec2 hi = glm::max(glm::min(a.max(), b.max()), lo);
    return {lo, hi - lo};
}

// Lists the graphics of `object` and below, clipped by the masks met on the way down.
void collect(SceneObject& object, Canvas* canvas, std::optional<Rect> clip, std::vector<DrawItem>& items) {
    if (!object.activeInHierarchy()) return;
    auto* rect = object.getComponent<RectTransform>();
    if (rect)
        for (Graphic* graphic : object.getComponents<Graphic>())
            if (graphic->enabled()) items.push_back({graphic, canvas, rect->worldCorners(), graphic->drawColour(), clip});
    if (auto* mask = object.getComponent<RectMask>(); rect && mask && mask->enabled())
        clip = clip ? intersect(*clip, rect->worldRect()) : rect->worldRect();
    for (Transform* child : object.transform().children()) collect(child->sceneObject(), canvas, clip, items);
}

} // namespace

std::vector<Canvas*> rootCanvases() {
    std::vector<Canvas*> out;
    for (SceneObject* root : world().rootObjects()) findRootCanvases(*root, out);
    return out;
}

void layoutCanvases() {
    for (Canvas* canvas : rootCanvases()) {
        canvas->fitToScreen();
        visitActive(canvas->sceneObject(), [](SceneObject& o) {
            if (auto* rect = o.getComponent<RectTransform>()) rect->place();
        });
    }
}

std::vector<DrawItem> buildDrawList() {
    layoutCanvases();
    std::vector<DrawItem> items;
    for (Canvas* canvas : rootCanvases()) collect(canvas->sceneObject(), canvas, std::nullopt, items);
    return items;
}

SceneObject* raycastScreenPoint(glm::vec2 screenPoint) {
    const auto items = buildDrawList();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->canvas->coversScreen() || !it->graphic->raycastTarget) continue;
        SceneObject& object = it->graphic->sceneObject();
        if (!groupsBlockRaycasts(object)) continue;
        if (it->clip && !it->clip->contains(screenPoint)) continue; // masked away here
        if (object.getComponent<RectTransform>()->containsWorldPoint(screenPoint)) return &object;
    }
    return nullptr;
}

} // namespace engine
