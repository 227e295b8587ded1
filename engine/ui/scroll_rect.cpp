/*
 * Keeps a content rectangle inside a view rectangle and keeps two scroll bars in step with it.
 * Drags, scroll bar listeners and the late-frame call all end in refresh(), which first pulls the
 * content back within its limits and then writes size and value to the bars. Positions are
 * measured as world rectangles, while moves are applied to the content's anchored position. The
 * showing_ flag marks the writes to the bars, so that their listeners do not scroll the content in
 * return.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"

namespace engine {
namespace {

// Where the content's low edge may lie along one axis. Content larger than the view may move
// until its edges meet the view's; smaller content stays at the start: the top of the view
// vertically, the left horizontally.
void limits(int axis, const Rect& view, const Rect& area, float& low, float& high) {
    // With a vertical view from 0 to 100 and content 300 long, low is -200 (top edges meet) and
    // high is 0 (bottom edges meet).
    if (area.size[axis] > view.size[axis]) {
        low = view.max()[axis] - area.size[axis];
        high = view.min[axis];
    } else {
        // Equal limits leave the clamp in refresh() a single place: content 40 long in a view from
        // 0 to 100 gets 60 vertically and 0 horizontally.
        low = high = axis == 1 ? view.max()[axis] - area.size[axis] : view.min[axis];
    }
}

float fraction(int axis, const Rect& view, const Rect& area) {
    const float hidden = area.size[axis] - view.size[axis];
    // Nothing is hidden, so there is nothing to divide by; the answer is the end where limits()
    // holds small content.
    if (hidden <= 0.f) return axis == 1 ? 1.f : 0.f;
    // View from 0 to 100, content 300 long with its low edge at -50: 50 / 200 = 0.25. The result
    // may leave 0 to 1 while the content is outside its limits.
    return (view.min[axis] - area.min[axis]) / hidden;
}

} // namespace

RectTransform* ScrollRect::viewRect() const {
    if (auto* v = viewport.get()) return v;
    return sceneObject().getComponent<RectTransform>();
}

glm::vec2 ScrollRect::normalizedPosition() const {
    RectTransform* c = content.get();
    RectTransform* v = viewRect();
    if (!c || !v) return glm::vec2(0.f);
    const Rect view = v->worldRect(), area = c->worldRect();
    return {fraction(0, view, area), fraction(1, view, area)};
}

void ScrollRect::setNormalizedPosition(glm::vec2 position) {
    RectTransform* c = content.get();
    RectTransform* v = viewRect();
    if (!c || !v) return;
    const Rect view = v->worldRect(), area = c->worldRect();
    glm::vec2 move(0.f);
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !horizontal : !vertical) continue;
        const float hidden = std::max(0.f, area.size[axis] - view.size[axis]);
        // The inverse of fraction(): 0.25 with 200 hidden puts the low edge 50 below the view's.
        // With nothing hidden this aligns the low edges, and refresh() then lifts small content to
        // the top.
        const float wantedMin = view.min[axis] - std::clamp(position[axis], 0.f, 1.f) * hidden;
        move[axis] = wantedMin - area.min[axis];
    }
    moveContent(move);
    refresh();
}

void ScrollRect::moveContent(glm::vec2 pixels) {
    RectTransform* c = content.get();
    if (!c || pixels == glm::vec2(0.f)) return;
    // Screen pixels to the content parent's units (screen canvases do not rotate).
    const Transform* parent = c->transform().parent();
    const glm::vec2 scale = parent ? glm::vec2(parent->lossyScale()) : glm::vec2(1.f);
    // A parent scaled to zero on either axis would make the division below divide by zero, so the
    // content stays where it is.
    if (scale.x == 0.f || scale.y == 0.f) return;
    c->setAnchoredPosition(c->anchoredPosition() + pixels / scale);
}

void ScrollRect::onDrag(const PointerEventData& event) {
    // This may carry the content past its limits; the refresh that follows brings it back in the
    // same call.
    moveContent({horizontal ? event.delta.x : 0.f, vertical ? event.delta.y : 0.f});
    refresh();
}

void ScrollRect::refresh() {
    connectScrollbars();
    RectTransform* c = content.get();
    RectTransform* v = viewRect();
    if (!c || !v) return;
    const Rect view = v->worldRect(), area = c->worldRect();
    glm::vec2 move(0.f);
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !horizontal : !vertical) continue;
        float low = 0, high = 0;
        limits(axis, view, area, low, high);
        // limits() gives low <= high in both branches, as std::clamp requires. A low edge at -250
        // with limits -200 and 0 gives a move of 50.
        move[axis] = std::clamp(area.min[axis], low, high) - area.min[axis];
    }
    moveContent(move);

    // Read after the move, so that the bars show the corrected place and not the one the drag
    // left.
    const glm::vec2 position = normalizedPosition();
    const Rect after = c->worldRect();
    // setValue calls its listeners before it returns; without the flag they would call
    // setNormalizedPosition and enter refresh() again from here.
    showing_ = true;
    if (auto* bar = horizontalScrollbar.get()) {
        bar->setSize(after.size.x > 0.f ? view.size.x / after.size.x : 1.f);
        bar->setValue(position.x);
    }
    if (auto* bar = verticalScrollbar.get()) {
        bar->setSize(after.size.y > 0.f ? view.size.y / after.size.y : 1.f);
        bar->setValue(position.y);
    }
    showing_ = false;
}

void ScrollRect::onEnable() { refresh(); }

void ScrollRect::connectScrollbars() {
    // A scroll bar moved by the player scrolls the content while the view is enabled. Bars may be
    // set after the scroll rect was made, so this runs with every refresh.
    if (horizontalScrollbar && !(listenedHorizontal_ == horizontalScrollbar)) {
        listenedHorizontal_ = horizontalScrollbar;
        // The bar stores the listener, so the lambda holds a Ref and checks it on each call
        // instead of relying on a raw pointer.
        Ref<ScrollRect> self(this);
        horizontalScrollbar->addValueListener([self](float value) {
            if (ScrollRect* s = self.get(); s && s->isActiveAndEnabled() && !s->showing_)
                s->setNormalizedPosition({value, s->normalizedPosition().y});
        });
    }
    if (verticalScrollbar && !(listenedVertical_ == verticalScrollbar)) {
        listenedVertical_ = verticalScrollbar;
        Ref<ScrollRect> self(this);
        verticalScrollbar->addValueListener([self](float value) {
            if (ScrollRect* s = self.get(); s && s->isActiveAndEnabled() && !s->showing_)
                s->setNormalizedPosition({s->normalizedPosition().x, value});
        });
    }
}

} // namespace engine
