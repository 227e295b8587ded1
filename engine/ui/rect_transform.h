#pragma once
// The placement of a canvas element inside its parent's rectangle.
//
// Size: the anchors mark a region of the parent's rectangle (fractions, (0, 0) its lower-left
// and (1, 1) its upper-right corner); the element's size is that region's size plus
// `sizeDelta`. With both anchors at one point, the size is `sizeDelta` itself. The element's
// own rectangle sits so that `pivot` (a fraction of its size) lies on its local origin.
//
// Position: the object's transform is where the element is. Its anchored position is the
// offset of its pivot from the anchor reference: the point of the anchor region at the pivot's
// fraction. When the parent's rectangle changes (a new screen size, new offsets), the element
// keeps its anchored position and its local position follows, unless the local position itself
// was changed since the element was last placed (a tween, a world placement, a re-parent that
// keeps the world position): that change is kept and the anchored position follows it.
// Elements are placed lazily, whenever one of the accessors below reads them, by the pointer
// hit test (those it visits, when the pointer or a button changed) and by the draw list.
//
// A parent without a rect transform counts as an empty rectangle at its origin. A root screen
// canvas's rectangle is the canvas itself (see canvas.h); there, world units are screen pixels.
#include <array>
#include <glm/glm.hpp>
#include <optional>

#include "engine/core/component.h"
#include "engine/ui/rect.h"

namespace engine {

class RectTransform final : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 sizeDelta{100.f};

    glm::vec2 anchoredPosition() const;
    void setAnchoredPosition(glm::vec2 position);
    // Lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    glm::vec2 offsetMin() const;
    void setOffsetMin(glm::vec2 offset);
    glm::vec2 offsetMax() const;
    void setOffsetMax(glm::vec2 offset);

    // The element's rectangle in its own local space (the pivot at the origin).
    Rect rect() const;
    // Corners in world space: lower-left, upper-left, upper-right, lower-right. Under a
    // screen canvas these are screen pixels.
    std::array<glm::vec3, 4> worldCorners() const;
    // The smallest screen-aligned rectangle around the world corners (x and y).
    Rect worldRect() const;
    // Whether the world point (x, y) lies inside the corners as the element is placed now,
    // rotated and scaled; a collapsed element (scale 0) contains nothing.
    bool containsWorldPoint(glm::vec2 point) const;

    RectTransform* parentRect() const;

    // Scene data gives the anchored position separately: it applies when the element is first
    // placed, so that the parent's rectangle is complete by then.
    void setInitialAnchoredPosition(glm::vec2 position) { initialAnchoredPosition_ = position; }

    // Places this element and everything above it (root first).
    void placeWithParents() const;
    // Places only this element, assuming its parents are placed.
    void place() const;
    // Places this element inside its parent's local rectangle `parentArea` (null when the
    // parent has no rect transform), as a walk down a canvas knows it, and returns its own
    // local rectangle. Not for a root screen canvas, whose rectangle is the canvas itself.
    Rect placeIn(const Rect* parentArea) const;
    // Whether the world point (x, y) lies inside the given world corners (as worldCorners
    // lists them); collapsed corners contain nothing.
    static bool cornersContain(const std::array<glm::vec3, 4>& corners, glm::vec2 point);
    // The smallest screen-aligned rectangle around the given world corners (x and y).
    static Rect boundsOf(const std::array<glm::vec3, 4>& corners);
    // Copies the placement bookkeeping into a clone (whose transform is copied separately).
    static void copyPlacement(const RectTransform& from, RectTransform& to);

private:
    glm::vec2 size() const;
    glm::vec2 anchorReference() const;
    glm::vec2 sizeIn(glm::vec2 parentSize) const;
    glm::vec2 referenceIn(const Rect& parentArea) const;
    void applyReference(glm::vec2 reference) const;

    // Placement bookkeeping: the anchor reference and local position (x, y) last applied.
    mutable bool placed_ = false;
    mutable glm::vec2 appliedReference_{0.f};
    mutable glm::vec2 appliedLocal_{0.f};
    std::optional<glm::vec2> initialAnchoredPosition_;
};

} // namespace engine
