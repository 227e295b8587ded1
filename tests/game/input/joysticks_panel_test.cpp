// The touch panel: touch start and end, the knob on its circle, axes and angle from the
// handle's previous offset, the return to rest, and unhooking from its relay.
#include <gmock/gmock.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "game/input/joysticks_panel.h"
#include "input_fixture.h"
#include "tests/support/vector_expect.h"

namespace gameinput {
namespace {

using game::Event_OnPointerEvent;
using game::JoysticksPanel;
using testing::ElementsAre;

constexpr float kTolerance = 1e-3f;
constexpr glm::vec2 kRestPosition{300, 400}; // canvas units
constexpr float kRadius = 100;

std::string text(const char* format, double a, double b = 0, double c = 0) {
    char out[96];
    std::snprintf(out, sizeof out, format, a, b, c);
    return out;
}

// A snapped value for readable expectations: -0 and float noise print as the nearest 0.001.
double snap(float v) {
    double r = std::round(double(v) * 1000.0) / 1000.0;
    return r == 0 ? 0.0 : r;
}

class JoysticksPanelTest : public InputTest {
protected:
    // Moving mode: the touch area fills the canvas and is the panel's parent; base, handle and
    // knob are the area's children. Fixed mode: the panel's own object is touched, it is the
    // base, and handle and knob are its children.
    void build(bool moving) {
        auto& canvasObject = makeCanvas();
        area = &makeArea(canvasObject, "TouchArea");
        panelRect = &makeRect(*area, "Panel", kRestPosition, {2 * kRadius, 2 * kRadius});
        panel = &panelRect->sceneObject().addComponent<JoysticksPanel>();
        panel->isMove = moving;
        panel->mainCanvas = canvasObject.getComponent<engine::RectTransform>();
        if (moving) {
            base = &makeRect(*area, "Base", kRestPosition, {200, 200});
            handle = &makeRect(*area, "Handle", kRestPosition, {50, 50});
            knob = &makeRect(*area, "Knob", kRestPosition, {80, 80});
        } else {
            panelRect->sceneObject().addComponent<engine::Image>();
            area->getComponent<engine::Image>()->raycastTarget = false;
            base = panelRect;
            handle = &makeRect(panelRect->sceneObject(), "Handle", {0, 0}, {50, 50});
            knob = &makeRect(panelRect->sceneObject(), "Knob", {0, 0}, {80, 80});
            handle->transform().localPosition = knob->transform().localPosition = glm::vec3(0.f);
        }
        panel->rectTransform = base;
        panel->handlerbarRect = handle;
        panel->barRect = knob;
        frame(); // first frame: set-up and hooks
    }

    void recordEverything() {
        panel->BeginJoysticks = [this](bool on) { calls.push_back(on ? "begin true" : "begin false"); };
        panel->OnTouchStart = [this](bool on, glm::vec3 p) {
            calls.push_back(text(on ? "touch true %g,%g,%g" : "touch false %g,%g,%g", p.x, p.y, p.z));
        };
        panel->UpdateAngle = [this](float v) { calls.push_back(text("angle %g", snap(v))); };
        panel->UpdateVertical = [this](float v) { calls.push_back(text("vertical %g", snap(v))); };
        panel->UpdateHorizontal = [this](float v) { calls.push_back(text("horizontal %g", snap(v))); };
        panel->UpdateDir = [this](glm::vec2 d) { calls.push_back(text("dir %g,%g", snap(d.x), snap(d.y))); };
        panel->UpdateDrag = [this](glm::vec2 p) { calls.push_back(text("drag %g,%g", p.x, p.y)); };
        panel->OnPointEnter = [this](const engine::PointerEventData& e) {
            calls.push_back(text("click %g,%g", e.position.x, e.position.y));
        };
    }
    void pointerTo(glm::vec2 pixels) {
        in().injectPointerMove(pixels);
        frame();
    }

    engine::SceneObject* area = nullptr;
    engine::RectTransform* panelRect = nullptr;
    JoysticksPanel* panel = nullptr;
    engine::RectTransform* base = nullptr;
    engine::RectTransform* handle = nullptr;
    engine::RectTransform* knob = nullptr;
    std::vector<std::string> calls;
};

TEST_F(JoysticksPanelTest, SetUpTakesRadiusRestPositionAndCanvasScales) {
    build(true);
    EXPECT_FLOAT_EQ(panel->radius, kRadius);
    EXPECT_EQ(panel->startAnchoredPos, glm::vec3(kRestPosition, 0.f));
    EXPECT_EQ(panel->canvasRect, panel->mainCanvas);
    EXPECT_FLOAT_EQ(panel->widthScale, 1080.f / kScreenWidth);
    EXPECT_FLOAT_EQ(panel->heightScale, 1920.f / kScreenHeight);
}

// One drag event from a known handle offset: the knob's direction comes from the handle's
// previous offset, its distance from the handle's new position, capped at the radius.
TEST_F(JoysticksPanelTest, DragPlacesTheKnobByThePreviousHandleOffset) {
    struct Case {
        const char* name;
        glm::vec2 previousOffset; // of the handle from the base, canvas units
        glm::vec2 pointerOffset;  // of the pointer from the base, canvas units
        float angle;
        glm::vec2 knobOffset;
    };
    const float diagonal = kRadius * std::sqrt(0.5f);
    const Case cases[] = {
        {"right, beyond the radius", {50, 0}, {300, 0}, 90, {kRadius, 0}},
        {"left, inside the radius", {-50, 0}, {-30, 0}, 270, {-30, 0}},
        {"down", {0, -10}, {0, -500}, 180, {0, -kRadius}},
        {"straight up", {0, 5}, {60, 0}, 360, {0, 60}},
        {"no offset", {0, 0}, {80, 0}, 360, {0, 80}},
        {"up and right, pointer elsewhere", {20, 20}, {0, -400}, 45, {diagonal, diagonal}},
    };
    build(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const glm::vec2 basePosition{500, 900};
        base->setAnchoredPosition(basePosition);
        handle->setAnchoredPosition(basePosition + c.previousOffset);
        const glm::vec2 pointerCanvas = basePosition + c.pointerOffset;
        pointerTo(pointerCanvas / 2.f);

        engine::PointerEventData event;
        event.position = pointerCanvas / 2.f;
        panel->OnDrag(event);

        EXPECT_NEAR(panel->Angle(), c.angle, kTolerance);
        EXPECT_VEC2_NEAR(handle->anchoredPosition(), pointerCanvas, kTolerance);
        EXPECT_VEC2_NEAR(knob->anchoredPosition(), basePosition + c.knobOffset, kTolerance);
        EXPECT_NEAR(panel->Horizontal(), c.knobOffset.x / kRadius, kTolerance);
        EXPECT_NEAR(panel->Vertical(), c.knobOffset.y / kRadius, kTolerance);
    }
}

TEST_F(JoysticksPanelTest, AKnobAtFullRadiusPutsTheAxesOnTheUnitCircle) {
    build(true);
    for (glm::vec2 offset : {glm::vec2(30, 70), glm::vec2(-45, 10), glm::vec2(5, -90), glm::vec2(-1, -1)}) {
        SCOPED_TRACE(testing::Message() << offset.x << "," << offset.y);
        base->setAnchoredPosition({540, 960});
        handle->setAnchoredPosition(glm::vec2(540, 960) + offset);
        pointerTo({0, 0}); // far from the base: the knob sits at the radius
        panel->OnDrag({});
        const float h = panel->Horizontal(), v = panel->Vertical();
        EXPECT_NEAR(h * h + v * v, 1.f, kTolerance);
        EXPECT_NEAR(h, glm::normalize(offset).x, kTolerance);
        EXPECT_NEAR(v, glm::normalize(offset).y, kTolerance);
    }
}

// A whole touch in moving mode, through the canvas's pointer events.
TEST_F(JoysticksPanelTest, AMovingTouchReportsInOrderAndReturnsToRest) {
    build(true);
    recordEverything();

    in().injectPointerDown({100, 200});
    frame();
    EXPECT_THAT(calls, ElementsAre("touch true 100,200,0"));
    for (auto* rect : {base, handle, knob}) EXPECT_VEC2_NEAR(rect->anchoredPosition(), glm::vec2(200, 400), kTolerance);
    calls.clear();

    // The drag begins: the base jumps to the pointer, so the handle's previous offset points
    // back to where the touch went down.
    pointerTo({100, 260});
    EXPECT_THAT(calls, ElementsAre("begin true", "angle 180", "vertical 0", "horizontal 0", "dir 0,-120",
                                   "drag 100,260"));
    EXPECT_TRUE(panel->isEnter);
    EXPECT_VEC2_NEAR(base->anchoredPosition(), glm::vec2(200, 520), kTolerance);
    calls.clear();

    // The handle stood on the base: no offset gives 360, the knob straight above the base.
    pointerTo({160, 260});
    EXPECT_THAT(calls, ElementsAre("angle 360", "vertical 1", "horizontal 0", "dir 0,0", "drag 160,260"));
    EXPECT_VEC2_NEAR(knob->anchoredPosition(), glm::vec2(200, 620), kTolerance);
    calls.clear();

    pointerTo({160, 200});
    EXPECT_THAT(calls, ElementsAre("angle 90", "vertical 0", "horizontal 1", "dir 120,0", "drag 160,200"));
    EXPECT_VEC2_NEAR(knob->anchoredPosition(), glm::vec2(300, 520), kTolerance);
    calls.clear();

    in().injectPointerUp({160, 200});
    frame();
    EXPECT_THAT(calls, ElementsAre("vertical 0", "horizontal 0", "begin false", "touch false 160,200,0"));
    for (auto* rect : {base, handle, knob}) EXPECT_VEC2_NEAR(rect->anchoredPosition(), kRestPosition, kTolerance);
    EXPECT_FALSE(panel->isEnter);
    EXPECT_EQ(panel->Horizontal(), 0.f);
    EXPECT_EQ(panel->Vertical(), 0.f);
    EXPECT_NEAR(panel->Angle(), 90.f, kTolerance); // the angle keeps its last value
}

TEST_F(JoysticksPanelTest, ATapInMovingModeGivesTouchStartEndAndTheClick) {
    build(true);
    recordEverything();
    in().injectPointerDown({40, 50});
    in().injectPointerUp({40, 50});
    frame(2);
    EXPECT_THAT(calls, ElementsAre("touch true 40,50,0", "touch false 40,50,0", "click 40,50"));
}

TEST_F(JoysticksPanelTest, FixedModeNeverReportsTouchesAndKeepsTheBaseInPlace) {
    build(false);
    std::vector<std::string> seen;
    // Only some callbacks are set: the others are skipped.
    panel->BeginJoysticks = [&](bool on) { seen.push_back(on ? "begin true" : "begin false"); };
    panel->OnTouchStart = [&](bool, glm::vec3) { seen.push_back("touch"); };
    panel->UpdateDrag = [&](glm::vec2) { seen.push_back("drag"); };
    const glm::vec2 baseAt = base->anchoredPosition();

    in().injectPointerDown({150, 200}); // the panel covers canvas 200..400 x 300..500
    frame();
    pointerTo({150, 230});
    pointerTo({170, 230});
    EXPECT_NE(handle->transform().localPosition, glm::vec3(0.f));
    in().injectPointerUp({170, 230});
    frame();

    EXPECT_THAT(seen, ElementsAre("begin true", "drag", "drag", "begin false"));
    EXPECT_VEC2_NEAR(base->anchoredPosition(), baseAt, kTolerance);
    EXPECT_EQ(handle->transform().localPosition, glm::vec3(0.f));
    EXPECT_EQ(knob->transform().localPosition, glm::vec3(0.f));
}

TEST_F(JoysticksPanelTest, DestroyingThePanelUnhooksOnlyItsOwnHandlers) {
    build(true);
    Event_OnPointerEvent* relay = area->getComponent<Event_OnPointerEvent>();
    ASSERT_NE(relay, nullptr);
    int ours = 0;
    relay->OnPointerDownEvent.add([&](const engine::PointerEventData&) { ++ours; });
    for (auto* callback : {&relay->OnPointerEventUpEvent, &relay->OnBeginDragEvent, &relay->OnDragEvent,
                           &relay->OnEndDragEvent, &relay->OnPointerClickEvent})
        EXPECT_EQ(callback->size(), 1u);
    EXPECT_EQ(relay->OnPointerDownEvent.size(), 2u);

    int touches = 0;
    panel->OnTouchStart = [&](bool, glm::vec3) { ++touches; };
    engine::world().destroy(panel->sceneObject());
    frame();
    EXPECT_EQ(relay->OnPointerDownEvent.size(), 1u);
    for (auto* callback : {&relay->OnPointerEventUpEvent, &relay->OnBeginDragEvent, &relay->OnDragEvent,
                           &relay->OnEndDragEvent, &relay->OnPointerClickEvent})
        EXPECT_TRUE(callback->empty());

    in().injectPointerDown({100, 100});
    in().injectPointerUp({100, 100});
    frame(2);
    EXPECT_EQ(ours, 1);
    EXPECT_EQ(touches, 0);
}

TEST_F(JoysticksPanelTest, DestroyingTheAreaWithThePanelIsHarmless) {
    build(true);
    engine::world().destroy(*area);
    frame();
    in().injectPointerDown({100, 100});
    in().injectPointerUp({100, 100});
    frame(2);
    EXPECT_EQ(engine::world().find("Canvas/TouchArea"), nullptr);
}

} // namespace
} // namespace gameinput
