#pragma once
// A world with input and the pointer event system on a 540 x 960 screen, so that the screen
// canvas (1080 x 1920 units) has two canvas units per pixel, and helpers that build canvas
// elements.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_texts.h"
#include "engine/camera/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/game/harness/fresh_state.h"

namespace gameinput {

class InputTest : public testing::Test {
protected:
    static constexpr int kScreenWidth = 540;
    static constexpr int kScreenHeight = 960;

    void SetUp() override {
        hf::test::resetGlobalState();
        engine::input().setScreenSize(kScreenWidth, kScreenHeight);
        engine::Screen::setSize(kScreenWidth, kScreenHeight);
        engine::world().system<engine::EventSystem>();
        auto& camera = engine::world().createObject("Main Camera");
        camera.tag = engine::render_texts::kMainCameraTag;
        camera.addComponent<engine::Camera>();
    }
    void TearDown() override {
        hf::test::resetGlobalState();
        engine::Screen::setSize(engine::Screen::kHeadlessWidth, engine::Screen::kHeadlessHeight);
    }

    static engine::Input& in() { return engine::input(); }
    static void frame(int count = 1) { engine::world().runFrames(count); }

    static engine::SceneObject& makeCanvas() {
        auto& o = engine::world().createObject("Canvas");
        o.addComponent<engine::RectTransform>();
        o.addComponent<engine::Canvas>();
        return o;
    }
    // Fills its parent; with an image, so that the pointer hits it.
    static engine::SceneObject& makeArea(engine::SceneObject& parent, const std::string& name) {
        auto& o = engine::world().createObject(name, &parent.transform());
        auto& rect = o.addComponent<engine::RectTransform>();
        rect.anchorMin = glm::vec2(0.f);
        rect.anchorMax = glm::vec2(1.f);
        rect.sizeDelta = glm::vec2(0.f);
        o.addComponent<engine::Image>();
        return o;
    }
    // Anchored at the parent's lower-left corner, pivot at its centre.
    static engine::RectTransform& makeRect(engine::SceneObject& parent, const std::string& name, glm::vec2 anchored,
                                           glm::vec2 size) {
        auto& o = engine::world().createObject(name, &parent.transform());
        auto& rect = o.addComponent<engine::RectTransform>();
        rect.anchorMin = rect.anchorMax = glm::vec2(0.f);
        rect.pivot = glm::vec2(0.5f);
        rect.sizeDelta = size;
        rect.setAnchoredPosition(anchored);
        return rect;
    }
};

} // namespace gameinput
