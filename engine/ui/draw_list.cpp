#include "engine/ui/draw_list.h"

#include <functional>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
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
    for (Canvas* canvas : rootCanvases()) {
        visitActive(canvas->sceneObject(), [&](SceneObject& o) {
            auto* rect = o.getComponent<RectTransform>();
            if (!rect) return;
            for (Graphic* graphic : o.getComponents<Graphic>())
                if (graphic->enabled()) items.push_back({graphic, canvas, rect->worldCorners(), graphic->drawColour()});
        });
    }
    return items;
}

SceneObject* raycastScreenPoint(glm::vec2 screenPoint) {
    const auto items = buildDrawList();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->canvas->coversScreen() || !it->graphic->raycastTarget) continue;
        SceneObject& object = it->graphic->sceneObject();
        if (!groupsBlockRaycasts(object)) continue;
        if (object.getComponent<RectTransform>()->containsWorldPoint(screenPoint)) return &object;
    }
    return nullptr;
}

} // namespace engine
