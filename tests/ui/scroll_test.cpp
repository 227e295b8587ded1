// A scrolling list: dragging moves the content within its limits and the scroll bar shows
// where it is (1 at the top, 0 at the bottom); moving the bar scrolls the list.
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

class ScrollTest : public UiTest {
protected:
    // A 1000-unit-high view at the bottom of the screen over a 3000-unit-high list, with a
    // scroll bar at the right.
    void SetUp() override {
        UiTest::SetUp();
        auto& canvas = makeCanvas();
        auto& view = makePanel(canvas, "View", {0, 0}, {1000, 1000});
        content = &makeRect(view, "Content", {0, 0}, {0, 3000});
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->setAnchoredPosition({0, 0});
        makePanel(content->sceneObject(), "Item", {0, 0}, {1000, 3000});

        auto& track = makePanel(canvas, "Track", {1000, 0}, {80, 1000});
        handle = &makeRect(track, "Handle", {0, 0}, {0, 0});
        bar = &track.addComponent<engine::Scrollbar>();
        bar->handleRect = handle;

        scroll = &view.addComponent<engine::ScrollRect>();
        scroll->content = content;
        scroll->verticalScrollbar = bar;
        frame();
    }
    void drag(glm::vec2 from, glm::vec2 to) {
        in().injectPointerDown(from);
        in().injectPointerMove(to);
        in().injectPointerUp(to);
        frame(2);
    }
    float contentTop() { return content->worldRect().max().y; }

    engine::RectTransform* content = nullptr;
    engine::RectTransform* handle = nullptr;
    engine::Scrollbar* bar = nullptr;
    engine::ScrollRect* scroll = nullptr;
};

TEST_F(ScrollTest, TheListStartsAtTheTopAndDraggingUpShowsWhatLiesBelow) {
    EXPECT_FLOAT_EQ(contentTop(), 1000.f);
    EXPECT_FLOAT_EQ(bar->value, 1.f);
    EXPECT_NEAR(bar->size, 1.f / 3.f, 1e-5f);

    drag({500, 200}, {500, 700}); // the finger lifts the list by 500
    EXPECT_FLOAT_EQ(contentTop(), 1500.f);
    EXPECT_FLOAT_EQ(bar->value, 0.75f);
    // The handle covers a third of the track and stands three quarters of the way up.
    const engine::Rect h = handle->worldRect();
    EXPECT_NEAR(h.min.y, 0.75f * (2.f / 3.f) * 1000.f, 1e-2f);
    EXPECT_NEAR(h.size.y, 1000.f / 3.f, 1e-2f);
}

TEST_F(ScrollTest, TheListStopsAtBothEnds) {
    drag({500, 100}, {500, 900});
    drag({500, 100}, {500, 900});
    drag({500, 100}, {500, 900});
    EXPECT_FLOAT_EQ(content->worldRect().min.y, 0.f) << "its bottom meets the view's bottom";
    EXPECT_FLOAT_EQ(bar->value, 0.f);

    drag({500, 900}, {500, 100});
    drag({500, 900}, {500, 100});
    drag({500, 900}, {500, 100});
    drag({500, 900}, {500, 100});
    EXPECT_FLOAT_EQ(contentTop(), 1000.f);
    EXPECT_FLOAT_EQ(bar->value, 1.f);
}

TEST_F(ScrollTest, MovingTheBarScrollsTheList) {
    bar->setValue(0.5f);
    EXPECT_FLOAT_EQ(contentTop(), 2000.f);
    bar->setValue(-3.f);
    EXPECT_FLOAT_EQ(bar->value, 0.f);
    EXPECT_FLOAT_EQ(contentTop(), 3000.f);

    // Dragging the bar's track upwards by a third of its free length.
    drag({1040, 100}, {1040, 100 + 2000.f / 9.f});
    EXPECT_NEAR(bar->value, 1.f / 3.f, 1e-4f);
    EXPECT_NEAR(contentTop(), 1000.f + 2000.f * (2.f / 3.f), 1e-2f);
}

TEST_F(ScrollTest, AListShorterThanTheViewStaysAtTheTop) {
    content->sizeDelta = {0, 400};
    frame();
    EXPECT_FLOAT_EQ(contentTop(), 1000.f);
    drag({500, 800}, {500, 300});
    EXPECT_FLOAT_EQ(contentTop(), 1000.f);
    EXPECT_FLOAT_EQ(bar->value, 1.f);
    EXPECT_FLOAT_EQ(bar->size, 1.f);
}

} // namespace
} // namespace uitest
