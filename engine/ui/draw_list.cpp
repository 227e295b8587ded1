#include "engine/ui/draw_list.h"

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

// An element as a walk down its canvas has placed it. The walk carries what every element
// would otherwise look up through all its parents: the world matrix, the parent's rectangle,
// the canvas groups' opacity and the masks' clip.
struct Placed {
    SceneObject* object = nullptr;
    RectTransform* rect = nullptr;     // null: no rect transform (an empty rectangle at its origin)
    Rect area;                         // its rectangle in its own space
    glm::mat4 world{1.f};              // local to world
    float alpha = 1.f;                 // the enabled canvas groups' opacity, down to it
    std::optional<Rect> clip;          // what the masks above it leave visible
    std::optional<Rect> childClip;     // the same for its children, with its own mask

    std::array<glm::vec3, 4> corners() const {
        const glm::vec2 lo = area.min, hi = area.max();
        auto at = [&](float x, float y) { return glm::vec3(world * glm::vec4(x, y, 0.f, 1.f)); };
        return {at(lo.x, lo.y), at(lo.x, hi.y), at(hi.x, hi.y), at(hi.x, lo.y)};
    }
};

float ownGroupsAlpha(const SceneObject& object, float alpha) {
    for (auto& c : object.components())
        if (auto* group = componentCast<CanvasGroup>(c.get()); group && group->enabled()) alpha *= group->alpha;
    return alpha;
}

// Finishes `p` for its object once its rect transform is placed (its `area` and `world` set).
void addOwnSettings(Placed& p, const Placed* parent) {
    // Groups above a root canvas count too: the walk starts with all of them.
    p.alpha = parent ? ownGroupsAlpha(*p.object, parent->alpha) : groupAlpha(*p.object);
    p.clip = parent ? parent->childClip : std::nullopt;
    p.childClip = p.clip;
    if (auto* mask = p.object->getComponent<RectMask>(); p.rect && mask && mask->enabled()) {
        const Rect own = RectTransform::boundsOf(p.corners());
        p.childClip = p.clip ? intersect(*p.clip, own) : own;
    }
}

// The root canvas's own element: fitted to the screen and placed as the lazy accessors do.
Placed placeCanvas(Canvas& canvas) {
    canvas.fitToScreen();
    Placed p;
    p.object = &canvas.sceneObject();
    p.rect = p.object->getComponent<RectTransform>();
    if (p.rect) {
        p.rect->place();
        p.area = p.rect->rect();
    }
    p.world = canvas.transform().localToWorld();
    addOwnSettings(p, nullptr);
    return p;
}

// A child of an element the walk has placed: placed in its parent's rectangle.
Placed placeChild(SceneObject& object, const Placed& parent) {
    Placed p;
    p.object = &object;
    p.rect = object.getComponent<RectTransform>();
    if (p.rect) p.area = p.rect->placeIn(parent.rect ? &parent.area : nullptr);
    p.world = parent.world * object.transform().localMatrix();
    addOwnSettings(p, &parent);
    return p;
}

// Lists the graphics of the placed element and everything below it, back to front.
void collect(const Placed& p, Canvas* canvas, std::vector<DrawItem>& items) {
    if (p.rect)
        for (auto& c : p.object->components())
            if (auto* graphic = componentCast<Graphic>(c.get()); graphic && graphic->enabled()) {
                glm::vec4 colour = graphic->colour;
                colour.a *= p.alpha;
                items.push_back({graphic, canvas, p.corners(), colour, p.clip});
            }
    for (Transform* child : p.object->transform().children())
        if (child->sceneObject().activeInHierarchy()) collect(placeChild(child->sceneObject(), p), canvas, items);
}

// The topmost element at or below the placed one that the pointer can hit at `point`, or null:
// later children first (they draw on top), then the element itself. Only what the walk reaches
// is placed: it stops at the first hit, and skips what a mask hides at the point.
SceneObject* hitBelow(const Placed& p, glm::vec2 point) {
    if (!p.childClip || p.childClip->contains(point)) {
        const auto& children = p.object->transform().children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            SceneObject& child = (*it)->sceneObject();
            if (!child.activeInHierarchy()) continue;
            if (SceneObject* hit = hitBelow(placeChild(child, p), point)) return hit;
        }
    }
    if (!p.rect || (p.clip && !p.clip->contains(point))) return nullptr;
    bool target = false;
    for (auto& c : p.object->components())
        if (auto* graphic = componentCast<Graphic>(c.get()); graphic && graphic->enabled() && graphic->raycastTarget)
            target = true;
    if (!target || !groupsBlockRaycasts(*p.object)) return nullptr;
    return RectTransform::cornersContain(p.corners(), point) ? p.object : nullptr;
}

} // namespace

std::vector<Canvas*> rootCanvases() {
    std::vector<Canvas*> out;
    for (SceneObject* root : world().rootObjects()) findRootCanvases(*root, out);
    return out;
}

std::vector<DrawItem> buildDrawList() {
    std::vector<DrawItem> items;
    for (Canvas* canvas : rootCanvases()) collect(placeCanvas(*canvas), canvas, items);
    return items;
}

SceneObject* raycastScreenPoint(glm::vec2 screenPoint) {
    const std::vector<Canvas*> canvases = rootCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if (!(*it)->coversScreen()) continue;
        if (SceneObject* hit = hitBelow(placeCanvas(**it), screenPoint)) return hit;
    }
    return nullptr;
}

} // namespace engine
