// Which object the pointer hits: the topmost by drawing order among those that can be hit.
#include <functional>

#include "engine/ui/canvas_group.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

using engine::raycastScreenPoint;
using engine::SceneObject;

class RaycastTest : public UiTest {};

TEST_F(RaycastTest, LaterSiblingsAndChildrenAreOnTop) {
    auto& canvas = makeCanvas();
    // A covers 0 to 500, its child 100 to 200 and B 150 to 650. At (160, 160) all three overlap
    // and B wins, because A is drawn with its whole subtree before B. The far edge is outside: x
    // 499 hits A, x 500 hits nothing.
    auto& a = makePanel(canvas, "A", {0, 0}, {500, 500});
    auto& aChild = makePanel(a, "Child", {100, 100}, {100, 100});
    auto& b = makePanel(canvas, "B", {150, 150}, {500, 500});

    struct Case {
        glm::vec2 point;
        SceneObject* expected;
    };
    for (const Case& c : {Case{{120, 120}, &aChild}, Case{{160, 160}, &b}, Case{{50, 50}, &a}, Case{{499, 10}, &a},
                          Case{{500, 10}, nullptr}, Case{{700, 700}, nullptr}}) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        EXPECT_EQ(raycastScreenPoint(c.point), c.expected);
    }
}

TEST_F(RaycastTest, ObjectsThatCannotBeHitLetThePointerThroughToTheOneBelow) {
    struct Case {
        const char* what;
        std::function<void(SceneObject& top)> change;
    };
    // Each change gets the top panel and breaks a single condition; those about the parent reach
    // the holder through the transform.
    const Case cases[] = {
        {"inactive", [](SceneObject& top) { top.setActive(false); }},
        {"inactive parent", [](SceneObject& top) { top.transform().parent()->sceneObject().setActive(false); }},
        {"not a raycast target", [](SceneObject& top) { top.getComponent<engine::Image>()->raycastTarget = false; }},
        {"image switched off", [](SceneObject& top) { top.getComponent<engine::Image>()->setEnabled(false); }},
        {"group lets raycasts through",
         [](SceneObject& top) { top.transform().parent()->sceneObject().addComponent<engine::CanvasGroup>().blocksRaycasts = false; }},
        {"collapsed to scale 0", [](SceneObject& top) { top.transform().localScale = glm::vec3(0.f); }},
        {"no rect transform", [](SceneObject& top) {
             top.destroyComponentImmediate(*top.getComponent<engine::RectTransform>());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::world().reset();
        auto& canvas = makeCanvas();
        auto& below = makePanel(canvas, "Below", {0, 0}, {500, 500});
        // Covers the tested point but has no graphic, so it is not hit itself and the pointer can
        // fall through to Below.
        auto& holder = makeRect(canvas, "Holder", {0, 0}, {1080, 1920}).sceneObject();
        auto& top = makePanel(holder, "Top", {100, 100}, {200, 200});
        // Shows that the top panel is hit before the change; otherwise a hit on Below would say
        // nothing about it. A failure here ends the test along with the cases still to come.
        ASSERT_EQ(raycastScreenPoint({150, 150}), &top);
        c.change(top);
        EXPECT_EQ(raycastScreenPoint({150, 150}), &below);
    }
}

TEST_F(RaycastTest, AnInvisibleGroupStillBlocksAndTextsAreHitToo) {
    auto& canvas = makeCanvas();
    makePanel(canvas, "Below", {0, 0}, {500, 500});
    auto& label = makeRect(canvas, "Label", {0, 0}, {200, 200}).sceneObject();
    label.addComponent<engine::Text>().text = "Play";
    // The opacity of 0 reaches the label from the canvas, yet the label is still hit:
    // blocksRaycasts, not alpha, decides.
    canvas.addComponent<engine::CanvasGroup>().alpha = 0.f;
    EXPECT_EQ(raycastScreenPoint({50, 50}), &label);
}

TEST_F(RaycastTest, WorldSpaceAndSwitchedOffCanvasesTakeNoPointer) {
    auto& world = makeCanvas("WorldCanvas");
    // Size and position are chosen so that the panel would lie under (540, 960) if world units
    // were taken for pixels. The render mode is thus what keeps it from being hit.
    world.getComponent<engine::Canvas>()->renderMode = engine::CanvasRenderMode::WorldSpace;
    world.getComponent<engine::RectTransform>()->sizeDelta = {1080, 1920};
    world.transform().localPosition = {540, 960, 0};
    makePanel(world, "Bubble", {0, 0}, {1080, 1920});
    EXPECT_EQ(raycastScreenPoint({540, 960}), nullptr);

    auto& screen = makeCanvas("Screen");
    makePanel(screen, "Panel", {0, 0}, {1080, 1920});
    // The objects stay active and the panel covers the screen; the canvas component alone is off.
    screen.getComponent<engine::Canvas>()->setEnabled(false);
    EXPECT_EQ(raycastScreenPoint({540, 960}), nullptr);
}

TEST_F(RaycastTest, ALaterCanvasIsOnTopAndARotatedElementIsHitByItsTurnedShape) {
    auto& first = makeCanvas("First");
    makePanel(first, "Back", {0, 0}, {1080, 1920});
    auto& second = makeCanvas("Second");
    auto& bar = makeRect(second, "Bar", {0, 0}, {400, 40});
    // Pivot and anchors come before the position, which is measured between them: (0, 0) then puts
    // the bar's middle at (540, 960), and the bar turns about that point.
    bar.pivot = glm::vec2(0.5f);
    bar.anchorMin = bar.anchorMax = glm::vec2(0.5f);
    bar.setAnchoredPosition({0, 0});
    bar.sceneObject().addComponent<engine::Image>();
    bar.transform().setLocalEulerAngles({0, 0, 90}); // now 40 wide and 400 high at the centre

    // Turned, the bar reaches 200 up and down but 20 to each side. The point 150 above the centre
    // hits it, though the unturned shape would miss; the point 150 to the right is the reverse and
    // falls through to Back on the first canvas.
    EXPECT_EQ(raycastScreenPoint({540, 960 + 150}), &bar.sceneObject());
    EXPECT_EQ(raycastScreenPoint({540 + 150, 960}), &first.transform().child(0)->sceneObject());
}

} // namespace
} // namespace uitest
