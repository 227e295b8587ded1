#pragma once
// An empty world with the input and pointer event systems, a 1080 x 1920 screen, and helpers
// that build canvas elements placed by their lower-left corner in canvas units.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace uitest {

class UiTest : public testing::Test {
protected:
    void SetUp() override {
        engine::world().reset();
        engine::input();
        engine::world().system<engine::EventSystem>();
    }
    void TearDown() override { engine::world().reset(); }

    static engine::Input& in() { return engine::input(); }
    static void frame(int count = 1) { engine::world().runFrames(count); }

    static engine::SceneObject& makeCanvas(const std::string& name = "Canvas") {
        engine::SceneObject& o = engine::world().createObject(name);
        o.addComponent<engine::RectTransform>();
        o.addComponent<engine::Canvas>();
        return o;
    }
    // An element anchored and pivoted at its parent's lower-left corner.
    static engine::RectTransform& makeRect(engine::SceneObject& parent, const std::string& name, glm::vec2 lowerLeft,
                                           glm::vec2 size) {
        engine::SceneObject& o = engine::world().createObject(name, &parent.transform());
        auto& rect = o.addComponent<engine::RectTransform>();
        rect.anchorMin = rect.anchorMax = rect.pivot = glm::vec2(0.f);
        rect.sizeDelta = size;
        rect.setAnchoredPosition(lowerLeft);
        return rect;
    }
    // The same with an image, so that the pointer can hit it.
    static engine::SceneObject& makePanel(engine::SceneObject& parent, const std::string& name, glm::vec2 lowerLeft,
                                          glm::vec2 size) {
        engine::SceneObject& o = makeRect(parent, name, lowerLeft, size).sceneObject();
        o.addComponent<engine::Image>();
        return o;
    }

    static void tap(glm::vec2 at, int button = engine::Input::kPrimaryButton) {
        in().injectPointerDown(at, button);
        frame();
        in().injectPointerUp(at, button);
        frame();
    }
};

} // namespace uitest
