// What the renderer reads: the draw list's order, corners and colours with canvas-group
// opacity, and images' fill and native size.
#include <gmock/gmock.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

class GraphicsTest : public UiTest {};

TEST_F(GraphicsTest, CanvasGroupOpacityMultipliesDownTheTree) {
    auto& canvas = makeCanvas();
    auto& screen = makePanel(canvas, "Screen", {0, 0}, {1080, 1920});
    auto& backdrop = makePanel(screen, "Backdrop", {0, 0}, {1080, 1920});
    auto& label = makeRect(backdrop, "Label", {0, 0}, {100, 100}).sceneObject();
    label.addComponent<engine::Text>().colour = {1, 0, 0, 0.5f};

    // The factors multiply from the canvas down: Screen has no group of its own and gets 0.5,
    // Backdrop gets 0.5 * 0.4 = 0.2. The label's group would turn this into 0 if it counted.
    canvas.addComponent<engine::CanvasGroup>().alpha = 0.5f;
    backdrop.addComponent<engine::CanvasGroup>().alpha = 0.4f;
    auto& off = label.addComponent<engine::CanvasGroup>();
    off.alpha = 0.f;
    off.setEnabled(false); // a switched-off group counts for nothing

    EXPECT_FLOAT_EQ(engine::groupAlpha(screen), 0.5f);
    EXPECT_FLOAT_EQ(engine::groupAlpha(backdrop), 0.2f);
    EXPECT_FLOAT_EQ(engine::groupAlpha(label), 0.2f);
    // The text's own alpha takes part as well: 0.5 * 0.2 = 0.1. The other channels stay as they
    // are.
    EXPECT_EQ(label.getComponent<engine::Text>()->drawColour(), glm::vec4(1, 0, 0, 0.1f));
}

TEST_F(GraphicsTest, GroupsDecideInteractionForTheirWholeSubtree) {
    auto& canvas = makeCanvas();
    auto& screen = makePanel(canvas, "Screen", {0, 0}, {500, 500});
    auto& item = makePanel(screen, "Item", {0, 0}, {100, 100});
    EXPECT_TRUE(engine::groupsAllowInteraction(item));
    auto& group = screen.addComponent<engine::CanvasGroup>();
    group.interactable = false;
    EXPECT_FALSE(engine::groupsAllowInteraction(item));
    // The canvas lies above the group, and a group acts downwards only.
    EXPECT_TRUE(engine::groupsAllowInteraction(canvas));
    // The two switches are separate: a group that refuses interaction still stops the pointer from
    // reaching what lies behind it.
    EXPECT_TRUE(engine::groupsBlockRaycasts(item));
}

TEST_F(GraphicsTest, TheDrawListRunsBackToFrontWithCornersAndColours) {
    auto& canvas = makeCanvas();
    auto& a = makePanel(canvas, "A", {0, 0}, {100, 100});
    auto& aChild = makePanel(a, "AChild", {10, 10}, {20, 20});
    auto& hidden = makePanel(canvas, "Hidden", {0, 0}, {100, 100});
    auto& b = makePanel(canvas, "B", {200, 300}, {50, 60});
    // Hidden is created between A and B, so it would show up in the middle of the order if
    // inactive objects were drawn.
    hidden.setActive(false);
    b.getComponent<engine::Image>()->colour = {0, 1, 0, 1};
    b.addComponent<engine::CanvasGroup>().alpha = 0.25f;

    const auto items = engine::buildDrawList();
    std::vector<engine::SceneObject*> order;
    for (const auto& item : items) order.push_back(&item.graphic->sceneObject());
    // A parent comes before its children and a whole subtree before the next sibling, which is why
    // AChild precedes B.
    EXPECT_THAT(order, testing::ElementsAre(&a, &aChild, &b));
    // Corner 0 is the lower left and corner 2 the opposite one: 200 + 50 = 250 and 300 + 60 = 360.
    EXPECT_EQ(items[2].corners[0], glm::vec3(200, 300, 0));
    EXPECT_EQ(items[2].corners[2], glm::vec3(250, 360, 0));
    EXPECT_EQ(items[2].colour, glm::vec4(0, 1, 0, 0.25f));
    EXPECT_EQ(items[2].canvas, canvas.getComponent<engine::Canvas>());
}

TEST_F(GraphicsTest, AFilledImageShowsItsClampedFillAndASimpleOneAll) {
    auto& canvas = makeCanvas();
    auto& image = *makePanel(canvas, "Bar", {0, 0}, {100, 10}).getComponent<engine::Image>();
    image.fillAmount = 0.3f;
    // fillAmount is already 0.3 here but has no effect until the image type is Filled.
    EXPECT_EQ(image.shownFraction(), 1.f);
    image.imageType = engine::ImageType::Filled;
    EXPECT_FLOAT_EQ(image.shownFraction(), 0.3f);
    image.fillAmount = 1.7f;
    EXPECT_EQ(image.shownFraction(), 1.f);
    image.fillAmount = -2.f;
    EXPECT_EQ(image.shownFraction(), 0.f);
}

TEST_F(GraphicsTest, NativeSizeTakesThePicturesPixelsAndKeepsThePlace) {
    auto& canvas = makeCanvas();
    auto& rect = makeRect(canvas, "Flag", {0, 0}, {10, 10});
    // With anchors apart, the size is the anchor span plus sizeDelta. To get exactly 64 x 32 on
    // any parent, setNativeSize has to bring the anchors together, after which sizeDelta is the
    // size itself.
    rect.anchorMin = {0.5f, 0.5f};
    rect.anchorMax = {1.f, 1.f};
    rect.setAnchoredPosition({5, 6});
    auto& image = rect.sceneObject().addComponent<engine::Image>();
    image.setNativeSize(); // no picture: nothing changes
    EXPECT_EQ(rect.sizeDelta, glm::vec2(10, 10));

    // The pixel buffer holds 4 bytes for each of the 64 * 32 pixels.
    image.sprite = std::make_shared<engine::assets::Sprite>("flags/en.png", 64, 32, std::vector<std::uint8_t>(64 * 32 * 4));
    image.setNativeSize();
    EXPECT_EQ(rect.anchorMax, rect.anchorMin);
    EXPECT_EQ(rect.sizeDelta, glm::vec2(64, 32));
    EXPECT_EQ(rect.rect().size, glm::vec2(64, 32));
    // Moving anchorMax shifts the point the position is measured from, so keeping (5, 6) is a
    // result worth checking.
    EXPECT_EQ(rect.anchoredPosition(), glm::vec2(5, 6));
}

} // namespace
} // namespace uitest

// There is no fixture here, so the test empties the world itself, both before it starts and at its
// end.
TEST(GridLayoutTest, PlacesActiveChildrenInRowsFromTheUpperLeft) {
    engine::world().reset();
    engine::SceneObject& canvas = engine::world().createObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    canvas.addComponent<engine::RectTransform>();
    engine::SceneObject& grid = engine::world().createObject("Grid", &canvas.transform());
    auto& gridRect = grid.addComponent<engine::RectTransform>();
    // Anchors and pivot at the upper left make the grid hang from that corner of the canvas.
    gridRect.anchorMin = gridRect.anchorMax = {0.f, 1.f};
    gridRect.pivot = {0.f, 1.f};
    gridRect.sizeDelta = {300.f, 300.f};
    auto& layout = grid.addComponent<engine::GridLayout>();
    // Cell plus spacing gives the step: 110 to the right and 55 down.
    layout.cellSize = {100.f, 50.f};
    layout.spacing = {10.f, 5.f};
    layout.columns = 2;
    std::vector<engine::RectTransform*> cells;
    for (int i = 0; i < 4; ++i) {
        engine::SceneObject& cell = engine::world().createObject("Cell", &grid.transform());
        cells.push_back(&cell.addComponent<engine::RectTransform>());
    }
    // Done before the frame that lays out the grid. The active cells 0, 2 and 3 take the first
    // three places, so cell 2 moves up into the first row.
    cells[1]->sceneObject().setActive(false); // hidden cells take no place
    engine::world().runFrames(1);

    const engine::Rect top = gridRect.worldRect();
    const glm::vec2 upperLeft{top.min.x, top.max().y};
    // Centres are measured from the grid's upper-left corner with y pointing up, so rows further
    // down have lower values: cell 2 is at 50 + 110 = 160, cell 3 at -25 - 55 = -80.
    const auto centreOf = [&](int i) { return cells[i]->worldRect().center() - upperLeft; };
    EXPECT_EQ(centreOf(0), glm::vec2(50.f, -25.f));
    EXPECT_EQ(centreOf(2), glm::vec2(160.f, -25.f));
    EXPECT_EQ(centreOf(3), glm::vec2(50.f, -80.f));
    EXPECT_EQ(cells[3]->worldRect().size, glm::vec2(100.f, 50.f));
    engine::world().reset();
}
