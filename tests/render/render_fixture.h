#pragma once
// An offscreen 540 x 960 window with the renderer in an empty world, and helpers that build a
// camera, a light, meshes and canvas elements and take the next frame's picture. Tests skip when
// no OpenGL 3.3 context can be had.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/resources.h"
#include "engine/core/world.h"
#include "engine/camera/camera.h"
#include "engine/render_scene/light.h"
#include "engine/render_scene/mesh_filter.h"
#include "engine/render_scene/mesh_renderer.h"
#include "engine/render_scene/primitives.h"
#include "engine/render/render_texts.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/offscreen_view.h"

namespace rendertest {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class RenderTest : public testing::Test {
protected:
    void SetUp() override {
        engine::world().reset();
        engine::assets::Resources::setResourcesRoot(HF_TEST_RESOURCES_DIR);
        std::string error;
        if (!view.open(kWidth, kHeight, error)) GTEST_SKIP() << "no OpenGL 3.3 context here: " << error;
        window = &view.window();
        renderer = &view.renderer();
    }
    void TearDown() override {
        engine::world().reset(); // the renderer goes before its window
        engine::assets::Resources::setResourcesRoot({});
    }

    // Runs one frame and returns its picture.
    engine::render::Image frame() {
        return view.capture([] { engine::world().frame(1.f / 60); });
    }

    // The main camera at (0, 0, -10) looking along +z, and a light shining the same way.
    static void addCameraAndLight() {
        auto& camera = engine::world().createObject("Main Camera");
        camera.tag = engine::render_texts::kMainCameraTag;
        camera.transform().setPosition({0, 0, -10});
        camera.addComponent<engine::Camera>();
        auto& light = engine::world().createObject("Light");
        light.addComponent<engine::Light>();
    }
    static engine::SceneObject& addMesh(engine::PrimitiveType type, glm::vec3 position, glm::vec3 scale, glm::vec4 colour) {
        auto& o = engine::world().createObject("Mesh");
        o.transform().setPosition(position);
        o.transform().localScale = scale;
        o.addComponent<engine::MeshFilter>().sharedMesh = engine::primitiveMesh(type);
        auto material = std::make_shared<engine::Material>();
        material->colour = colour;
        o.addComponent<engine::MeshRenderer>().material = material;
        return o;
    }
    static engine::SceneObject& addCanvas() {
        auto& o = engine::world().createObject("Canvas");
        o.addComponent<engine::RectTransform>();
        o.addComponent<engine::Canvas>();
        return o;
    }
    // An element at its lower-left corner, in canvas units (1080 x 1920; half a pixel each here).
    static engine::SceneObject& addElement(engine::SceneObject& parent, glm::vec2 lowerLeft, glm::vec2 size) {
        auto& o = engine::world().createObject("Element", &parent.transform());
        auto& rect = o.addComponent<engine::RectTransform>();
        rect.anchorMin = rect.anchorMax = rect.pivot = glm::vec2(0.f);
        rect.sizeDelta = size;
        rect.setAnchoredPosition(lowerLeft);
        return o;
    }
    static engine::Image& addImage(engine::SceneObject& parent, glm::vec2 lowerLeft, glm::vec2 size, glm::vec4 colour) {
        auto& image = addElement(parent, lowerLeft, size).addComponent<engine::Image>();
        image.colour = colour;
        return image;
    }

    hf::test::OffscreenView view;
    engine::Window* window = nullptr;
    engine::Renderer* renderer = nullptr;
};

// A pixel by screen position (origin bottom-left, y up, as the engine counts).
inline glm::ivec3 at(const engine::render::Image& image, int x, int y) {
    return glm::ivec3(glm::vec3(image.pixel(x, image.height - 1 - y)));
}

inline bool near(glm::ivec3 a, glm::ivec3 b, int tolerance = 8) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The share of the picture's pixels near a colour.
inline double share(const engine::render::Image& image, glm::ivec3 colour, int tolerance = 8) {
    std::size_t count = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (near(at(image, x, y), colour, tolerance)) ++count;
    return double(count) / double(image.width * image.height);
}

constexpr glm::ivec3 kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255};

} // namespace rendertest
