// The screen canvas: its scale and size for a screen by the match-width-or-height rule, and
// its placement over the screen.
#include <cmath>

#include "ui_fixture.h"

namespace uitest {
namespace {

class CanvasTest : public UiTest {};

TEST_F(CanvasTest, ScaleAndSizeFollowTheScreenByTheMatchRule) {
    struct Case {
        int width, height;
        float match;
        float scale;
        glm::vec2 size;
    };
    const float root2 = std::sqrt(2.f);
    // At match 0 the scale is width / 1080, at match 1 it is height / 1920, and the canvas size is
    // the screen size divided by the scale: 540 / 1080 = 0.5 and 960 / 0.5 = 1920. Halfway, the
    // logarithms are averaged: the ratios 2 and 1 have base-2 logs 1 and 0, the mean is 0.5, and 2
    // to the power 0.5 is root2.
    const Case cases[] = {
        {1080, 1920, 0.f, 1.f, {1080, 1920}},
        {540, 960, 0.f, 0.5f, {1080, 1920}},
        {1080, 2340, 0.f, 1.f, {1080, 2340}},      // a tall phone: the canvas grows taller
        {1080, 2340, 1.f, 2340.f / 1920.f, {1080 * 1920.f / 2340.f, 1920}},
        {2160, 1920, 0.5f, root2, {2160 / root2, 1920 / root2}}, // halfway on the log scale
        {1080, 1920, 7.f, 1.f, {1080, 1920}},      // match is clamped to [0, 1]
    };
    auto& canvasObject = makeCanvas();
    auto& canvas = *canvasObject.getComponent<engine::Canvas>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
        // One canvas serves all the cases and no frame runs between the changes and the reads, so
        // scale and size have to follow the new values at once.
        in().setScreenSize(c.width, c.height);
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-4f);
        EXPECT_NEAR(canvas.size().x, c.size.x, 1e-2f);
        EXPECT_NEAR(canvas.size().y, c.size.y, 1e-2f);

        // The canvas rectangle covers the screen exactly, in pixels.
        const engine::Rect screen = canvasObject.getComponent<engine::RectTransform>()->worldRect();
        EXPECT_NEAR(screen.min.x, 0.f, 1e-2f);
        EXPECT_NEAR(screen.min.y, 0.f, 1e-2f);
        EXPECT_NEAR(screen.size.x, float(c.width), 1e-2f);
        EXPECT_NEAR(screen.size.y, float(c.height), 1e-2f);
    }
}

TEST_F(CanvasTest, ExpandFitsTheWholeReferenceAreaOnEveryScreenShape) {
    struct Case {
        int width, height;
        float scale;
        glm::vec2 size;
    };
    // The scale is the smaller of the two ratios, so neither side of the canvas falls below the
    // reference. For 800 x 600 they are 0.74 and 0.3125; the height decides, and the width becomes
    // 800 / 0.3125 = 2560. Following the width, as match 0 does, would give 0.74 and fail this
    // case.
    const Case cases[] = {
        {540, 960, 0.5f, {1080, 1920}},
        {1080, 2340, 1.f, {1080, 2340}},                     // tall: taller than the reference
        {800, 600, 600.f / 1920.f, {800 * 1920.f / 600.f, 1920}}, // landscape: wider, all 1920 high
    };
    auto& canvas = *makeCanvas().getComponent<engine::Canvas>();
    canvas.screenMatchMode = engine::ScreenMatchMode::Expand;
    canvas.matchWidthOrHeight = 0.f; // not read in this mode
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        in().setScreenSize(c.width, c.height);
        EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-4f);
        EXPECT_NEAR(canvas.size().x, c.size.x, 1e-1f);
        EXPECT_NEAR(canvas.size().y, c.size.y, 1e-1f);
    }
}

TEST_F(CanvasTest, AnElementScalesWithTheScreen) {
    auto& canvas = makeCanvas();
    // Position and size are in canvas units. The screen set next is half the reference width, so
    // the scale is 0.5 and (100, 200) with 300 x 150 becomes (50, 100) with 150 x 75 in pixels.
    auto& button = makeRect(canvas, "Button", {100, 200}, {300, 150});
    in().setScreenSize(540, 960);
    const engine::Rect r = button.worldRect();
    EXPECT_NEAR(r.min.x, 50.f, 1e-3f);
    EXPECT_NEAR(r.min.y, 100.f, 1e-3f);
    EXPECT_NEAR(r.size.x, 150.f, 1e-3f);
    EXPECT_NEAR(r.size.y, 75.f, 1e-3f);
}

TEST_F(CanvasTest, ACanvasInsideAnotherIsAnOrdinaryElementAndAWorldCanvasStaysPut) {
    auto& outer = makeCanvas("Outer");
    auto& inner = makeRect(outer, "Inner", {10, 10}, {200, 100});
    // With a canvas above it, this one neither covers the screen nor scales: its size is that of
    // its own rectangle.
    inner.sceneObject().addComponent<engine::Canvas>();
    EXPECT_FALSE(inner.sceneObject().getComponent<engine::Canvas>()->coversScreen());
    EXPECT_EQ(inner.sceneObject().getComponent<engine::Canvas>()->size(), glm::vec2(200, 100));
    EXPECT_EQ(inner.worldRect().min, glm::vec2(10, 10));

    // This canvas has no parent, so the render mode alone keeps it from being laid over the
    // screen.
    auto& bubble = engine::world().createObject("Bubble");
    bubble.transform().localPosition = {3, 4, 5};
    bubble.addComponent<engine::RectTransform>().sizeDelta = {2, 1};
    auto& canvas = bubble.addComponent<engine::Canvas>();
    canvas.renderMode = engine::CanvasRenderMode::WorldSpace;
    // The frame gives the canvas placement a chance to run; without it an unchanged position would
    // prove little.
    frame();
    EXPECT_EQ(bubble.transform().localPosition, glm::vec3(3, 4, 5));
    EXPECT_EQ(canvas.size(), glm::vec2(2, 1));
    // At scale 1 the size in canvas units equals sizeDelta, here 2 x 1.
    EXPECT_EQ(canvas.scaleFactor(), 1.f);
}

} // namespace
} // namespace uitest
