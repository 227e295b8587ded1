// Where elements land on the screen from their anchors, pivot, size and anchored position,
// and how they follow when their parent's rectangle changes.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/data/clone.h"
#include "engine/data/scene_loader.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

using engine::Rect;
using engine::RectTransform;

// Each component may differ by a thousandth of a unit, because scales and anchor fractions are
// worked out in floats. The expected values are the lower-left corner and the size, not two
// corners.
void expectRect(const Rect& actual, glm::vec2 min, glm::vec2 size) {
    EXPECT_NEAR(actual.min.x, min.x, 1e-3f);
    EXPECT_NEAR(actual.min.y, min.y, 1e-3f);
    EXPECT_NEAR(actual.size.x, size.x, 1e-3f);
    EXPECT_NEAR(actual.size.y, size.y, 1e-3f);
}

class RectTransformTest : public UiTest {
protected:
    // The anchored position is set last, once the anchors, pivot and size it goes with are in
    // place. Tests keep the returned reference while they add more elements.
    RectTransform& element(engine::SceneObject& parent, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                           glm::vec2 sizeDelta, glm::vec2 anchored) {
        auto& o = engine::world().createObject("Element", &parent.transform());
        auto& rect = o.addComponent<RectTransform>();
        rect.anchorMin = anchorMin;
        rect.anchorMax = anchorMax;
        rect.pivot = pivot;
        rect.sizeDelta = sizeDelta;
        rect.setAnchoredPosition(anchored);
        return rect;
    }
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheElementOnTheScreen) {
    struct Case {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        glm::vec2 min, size;
    };
    // The size is the anchor span times the parent's size, plus sizeDelta. The lower-left corner
    // is the anchor point plus the anchored position, less pivot times size; between spread
    // anchors the pivot picks that point. With a margin on the 1080 x 1920 canvas: 1080 - 100 =
    // 980 wide, starting at 540 - 0.5 * 980 = 50.
    const Case cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 50}, {0, 0}, {490, 935}, {100, 50}},
        {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {200, 100}, {10, 20}, {10, 20}, {200, 100}},
        {"upper-right corner", {1, 1}, {1, 1}, {1, 1}, {100, 100}, {-10, -10}, {970, 1810}, {100, 100}},
        {"pivot apart from anchor", {0, 0}, {0, 0}, {1, 1}, {100, 100}, {300, 300}, {200, 200}, {100, 100}},
        {"stretched over all", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {0, 0}, {1080, 1920}},
        {"stretched with a margin", {0, 0}, {1, 1}, {.5f, .5f}, {-100, -200}, {0, 0}, {50, 100}, {980, 1720}},
        {"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, 150}, {0, 0}, {0, 1770}, {1080, 150}},
    };
    auto& canvas = makeCanvas();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform& rect = element(canvas, c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta, c.anchored);
        expectRect(rect.worldRect(), c.min, c.size);
        EXPECT_EQ(rect.anchoredPosition(), c.anchored);
        EXPECT_EQ(rect.rect().size, c.size);
    }
}

TEST_F(RectTransformTest, NestedElementsPlaceInsideTheirParent) {
    auto& canvas = makeCanvas();
    RectTransform& panel = element(canvas, {0, 0}, {0, 0}, {0, 0}, {400, 400}, {100, 100});
    RectTransform& inner = element(panel.sceneObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {100, 50}, {0, -10});
    // The panel spans 100 to 500 on both axes, so the middle of its top edge is (300, 500). The
    // element's top hangs at 490, which puts its corner at (300 - 50, 490 - 50).
    expectRect(inner.worldRect(), {250, 440}, {100, 50});

    panel.transform().localScale = {2, 2, 1}; // a pop-in scale grows the children around the pivot
    // The panel's pivot is its lower-left corner, so (100, 100) stays put. The inner corner lay
    // (150, 340) from it and now lies (300, 680) away.
    expectRect(inner.worldRect(), {400, 780}, {200, 100});
}

TEST_F(RectTransformTest, OffsetsMoveEdgesAndChildrenAnchoredToAMovedEdgeFollow) {
    auto& canvas = makeCanvas();
    RectTransform& area = element(canvas, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
    RectTransform& topButton = element(area.sceneObject(), {0, 1}, {0, 1}, {0, 1}, {100, 100}, {20, -20});
    expectRect(topButton.worldRect(), {20, 1800}, {100, 100});

    // The notch adaptor's move: the top edge 65 units below the top anchor.
    area.setOffsetMax({area.offsetMax().x, -65});
    // Offsets run from each anchor to the matching corner, so moving the top edge leaves offsetMin
    // at zero and the height becomes 1920 - 65 = 1855.
    EXPECT_EQ(area.offsetMax(), glm::vec2(0, -65));
    EXPECT_EQ(area.offsetMin(), glm::vec2(0, 0));
    expectRect(area.worldRect(), {0, 0}, {1080, 1855});
    // The button hangs from the area's upper-left corner, now at y 1855: 1855 - 20 - 100 = 1735.
    expectRect(topButton.worldRect(), {20, 1735}, {100, 100});
    EXPECT_EQ(topButton.anchoredPosition(), glm::vec2(20, -20));

    area.setOffsetMin({30, 40});
    expectRect(area.worldRect(), {30, 40}, {1050, 1815});
}

TEST_F(RectTransformTest, ANewScreenSizeKeepsAnchoredPositionsButADirectMoveIsKept) {
    auto& canvas = makeCanvas();
    RectTransform& top = element(canvas, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {200, 100}, {0, -50});
    RectTransform& moved = element(canvas, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {10, 10}, {0, 0});
    moved.transform().localPosition = {100, 200, 0}; // as a tween would move it
    // Local positions count from the canvas centre, while the anchor sits on the top edge 960
    // above it, so the direct move reads back as -760.
    EXPECT_EQ(moved.anchoredPosition(), glm::vec2(100, 200 - 960));

    in().setScreenSize(1080, 2340);
    frame();
    expectRect(top.worldRect(), {440, 2340 - 150}, {200, 100});
    EXPECT_EQ(top.anchoredPosition(), glm::vec2(0, -50));
    EXPECT_EQ(moved.anchoredPosition(), glm::vec2(100, 200 - 960));
    // The centre stays 760 below the top edge, at (640, 1580). Had the local y of 200 been kept
    // instead, it would be at 1170 + 200 = 1370.
    expectRect(moved.worldRect(), {640 - 5, 2340 - 760 - 5}, {10, 10});
}

TEST_F(RectTransformTest, ReparentingKeepsAnAnchoredPositionOrAWorldPlacementAsAsked) {
    auto& canvas = makeCanvas();
    RectTransform& left = element(canvas, {0, 0}, {0, 0}, {0, 0}, {400, 400}, {0, 0});
    RectTransform& right = element(canvas, {0, 0}, {0, 0}, {0, 0}, {200, 200}, {600, 0});
    RectTransform& item = element(left.sceneObject(), {1, 1}, {1, 1}, {1, 1}, {50, 50}, {0, 0});
    expectRect(item.worldRect(), {350, 350}, {50, 50});

    // Keeping local values: the upper-right corner of its new parent.
    item.transform().setParent(&right.transform(), false);
    // The unchanged anchored position of zero now counts from the right element's upper-right
    // corner, (800, 200).
    expectRect(item.worldRect(), {750, 150}, {50, 50});

    // Keeping the world placement: where it was.
    item.transform().setParent(&left.transform(), true);
    // Counted from the left element's corner, an anchored position of zero would give (350, 350)
    // again, so it has to change to hold the item still.
    expectRect(item.worldRect(), {750, 150}, {50, 50});
}

TEST_F(RectTransformTest, SceneDataAnchoredPositionsApplyOnceTheTreeIsBuiltAndSurviveCloning) {
    const auto doc = R"({
        "name": "Canvas",
        "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
        "children": [{
            "name": "Panel",
            "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                            "sizeDelta": [0, 600], "anchoredPosition": [0, 100]}],
            "children": [{
                "name": "Badge",
                "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
                                "pivot": [1, 1], "sizeDelta": [80, 80], "anchoredPosition": [-10, -10]}]
            }]
        }]
    })"_json;
    engine::SceneObject& root = engine::data::instantiate(doc, "ui/test.json");
    auto* badge = root.transform().find("Panel/Badge")->sceneObject().getComponent<RectTransform>();
    // The panel is 1080 wide and spans y 100 to 700, so the corner is (1080 - 10 - 80, 700 - 10 -
    // 80). That width comes from the canvas, so the badge's place depends on its ancestors' sizes.
    expectRect(badge->worldRect(), {990, 610}, {80, 80});

    // A copy under a smaller parent keeps the badge in its upper-right corner.
    RectTransform& small = element(root, {0, 0}, {0, 0}, {0, 0}, {300, 300}, {0, 0});
    engine::SceneObject& copy = engine::data::clone(badge->sceneObject(), &small.transform());
    auto* copied = copy.getComponent<RectTransform>();
    // The copy hangs from the small parent's corner: 300 - 10 - 80 = 210 on both axes.
    expectRect(copied->worldRect(), {210, 210}, {80, 80});
    EXPECT_EQ(copied->anchoredPosition(), glm::vec2(-10, -10));
}

TEST_F(RectTransformTest, CornersComeInOrderAndAPointOnTheFarEdgeIsOutside) {
    auto& canvas = makeCanvas();
    RectTransform& rect = element(canvas, {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20});
    const auto corners = rect.worldCorners();
    EXPECT_EQ(corners[0], glm::vec3(10, 20, 0));
    EXPECT_EQ(corners[1], glm::vec3(10, 70, 0));
    EXPECT_EQ(corners[2], glm::vec3(110, 70, 0));
    EXPECT_EQ(corners[3], glm::vec3(110, 20, 0));
    // The left and bottom edges belong to the element; the right edge at 10 + 100 and the top edge
    // at 20 + 50 do not, so neighbours sharing an edge don't both contain its points.
    EXPECT_TRUE(rect.containsWorldPoint({10, 20}));
    EXPECT_FALSE(rect.containsWorldPoint({110, 40}));
    EXPECT_FALSE(rect.containsWorldPoint({50, 70}));
}

} // namespace
} // namespace uitest
