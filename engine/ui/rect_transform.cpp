/*
 * Computes an element's size from its parents' and keeps its transform in step with its anchor
 * reference. Reads of position or corners first go through placeWithParents, which ends in
 * applyReference for each rect transform on the way down; a walk that already knows the parent's
 * rectangle uses placeIn instead. The bookkeeping is mutable because placement happens inside
 * const accessors.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"

namespace engine {

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform().parent();
    return parent ? parent->sceneObject().getComponent<RectTransform>() : nullptr;
}

glm::vec2 RectTransform::size() const {
    // A canvas covering the screen takes its size from the canvas, which also ends the climb
    // through the parents.
    if (const auto* canvas = sceneObject().getComponent<Canvas>(); canvas && canvas->coversScreen()) return canvas->size();
    const RectTransform* parent = parentRect();
    return sizeIn(parent ? parent->size() : glm::vec2(0.f));
}

// In an 800 by 600 parent, anchors (0, 0) to (1, 0.5) with sizeDelta (-20, 10) give 780 by 310.
glm::vec2 RectTransform::sizeIn(glm::vec2 parentSize) const { return parentSize * (anchorMax - anchorMin) + sizeDelta; }

glm::vec2 RectTransform::referenceIn(const Rect& parentArea) const {
    // For an area from (-400, -300) sized 800 by 600, both anchors at (0, 1) give the upper-left
    // corner, (-400, 300).
    return parentArea.min + parentArea.size * glm::mix(anchorMin, anchorMax, pivot);
}

Rect RectTransform::rect() const {
    const glm::vec2 s = size();
    return {-pivot * s, s};
}

glm::vec2 RectTransform::anchorReference() const {
    const RectTransform* parent = parentRect();
    return parent ? referenceIn(parent->rect()) : glm::vec2(0.f);
}

void RectTransform::place() const { applyReference(anchorReference()); }

Rect RectTransform::placeIn(const Rect* parentArea) const {
    applyReference(parentArea ? referenceIn(*parentArea) : glm::vec2(0.f));
    const glm::vec2 s = sizeIn(parentArea ? parentArea->size : glm::vec2(0.f));
    return {-pivot * s, s};
}

// The first placement applies the initial anchored position, if there is one. Later, a local
// position equal to the one last written follows the reference: moving it from (-400, 300) to
// (-500, 400) takes local (-350, 250) to (-450, 350), still anchored at (50, -50). A differing
// local position was set elsewhere and is kept. z is not touched.
void RectTransform::applyReference(glm::vec2 reference) const {
    Transform& t = transform();
    glm::vec2 local(t.localPosition);
    if (!placed_) {
        if (initialAnchoredPosition_) local = reference + *initialAnchoredPosition_;
        placed_ = true;
    } else if (local == appliedLocal_ && reference != appliedReference_) {
        local += reference - appliedReference_; // the parent changed: keep the anchored position
    }
    t.localPosition.x = local.x;
    t.localPosition.y = local.y;
    appliedReference_ = reference;
    appliedLocal_ = local;
}

void RectTransform::placeWithParents() const {
    std::vector<Transform*> chain;
    for (Transform* t = &transform(); t; t = t->parent()) chain.push_back(t);
    // Root first, so a canvas is fitted before the elements below it derive their sizes from it.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        SceneObject& object = (*it)->sceneObject();
        if (auto* canvas = object.getComponent<Canvas>()) canvas->fitToScreen();
        if (auto* rect = object.getComponent<RectTransform>()) rect->place();
    }
}

glm::vec2 RectTransform::anchoredPosition() const {
    placeWithParents();
    return glm::vec2(transform().localPosition) - appliedReference_;
}

void RectTransform::setAnchoredPosition(glm::vec2 position) {
    // Brings appliedReference_ up to date and uses up the initial position, which would otherwise
    // overwrite this one at the first placement.
    placeWithParents();
    const glm::vec2 local = appliedReference_ + position;
    transform().localPosition.x = local.x;
    transform().localPosition.y = local.y;
    // Recorded as applied, or the next placement would take this move for an outside change and
    // not follow the parent.
    appliedLocal_ = local;
}

glm::vec2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta * pivot; }

glm::vec2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta * (glm::vec2(1.f) - pivot); }

// Moves the lower-left corner and leaves offsetMax as it was. With pivot 0.5, width 100 and
// anchored x 10, raising the offset from -40 to -20 gives width 80 and anchored x 20; the right
// offset stays 60.
void RectTransform::setOffsetMin(glm::vec2 offset) {
    const glm::vec2 change = offset - offsetMin();
    const glm::vec2 anchored = anchoredPosition();
    sizeDelta -= change;
    setAnchoredPosition(anchored + change * (glm::vec2(1.f) - pivot));
}

void RectTransform::setOffsetMax(glm::vec2 offset) {
    const glm::vec2 change = offset - offsetMax();
    const glm::vec2 anchored = anchoredPosition();
    sizeDelta += change;
    // Growth is shared out by the pivot, so offsetMin stays where it was.
    setAnchoredPosition(anchored + change * pivot);
}

std::array<glm::vec3, 4> RectTransform::worldCorners() const {
    placeWithParents();
    const Rect r = rect();
    const glm::vec2 lo = r.min, hi = r.max();
    const Transform& t = transform();
    return {t.transformPoint({lo.x, lo.y, 0.f}), t.transformPoint({lo.x, hi.y, 0.f}),
            t.transformPoint({hi.x, hi.y, 0.f}), t.transformPoint({hi.x, lo.y, 0.f})};
}

Rect RectTransform::worldRect() const { return boundsOf(worldCorners()); }

Rect RectTransform::boundsOf(const std::array<glm::vec3, 4>& corners) {
    glm::vec2 lo(corners[0]), hi(corners[0]);
    for (const auto& c : corners) {
        lo = glm::min(lo, glm::vec2(c));
        hi = glm::max(hi, glm::vec2(c));
    }
    return {lo, hi - lo};
}

bool RectTransform::containsWorldPoint(glm::vec2 point) const { return cornersContain(worldCorners(), point); }

bool RectTransform::cornersContain(const std::array<glm::vec3, 4>& c, glm::vec2 point) {
    // The point in the basis of the element's lower and left edges, as fractions of them.
    const glm::vec2 origin(c[0]), across = glm::vec2(c[3]) - origin, up = glm::vec2(c[1]) - origin;
    // Solves d = a * across + b * up. For a 100 by 50 element at the origin, point (25, 25) gives
    // det 5000, a 0.25 and b 0.5.
    const glm::vec2 d = point - origin;
    const float det = across.x * up.y - across.y * up.x;
    if (std::abs(det) < 1e-6f) return false; // collapsed: no area to hit
    const float a = (d.x * up.y - d.y * up.x) / det;
    const float b = (across.x * d.y - across.y * d.x) / det;
    // Upper and right edges are excluded, as in Rect::contains.
    return a >= 0.f && a < 1.f && b >= 0.f && b < 1.f;
}

void RectTransform::copyPlacement(const RectTransform& from, RectTransform& to) {
    // If left unplaced, the clone would have its initial anchored position applied again over the
    // copied transform.
    to.placed_ = from.placed_;
    to.appliedReference_ = from.appliedReference_;
    to.appliedLocal_ = from.appliedLocal_;
    to.initialAnchoredPosition_ = from.initialAnchoredPosition_;
}

} // namespace engine
