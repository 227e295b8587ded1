#pragma once
// The shipped mesh-cutting scene from the built resources folder, played by swipes of the
// pointer. Without a renderer (headless) the fixture tells the camera it has drawn each frame,
// as the renderer would, so that the swipe input knows the screen's size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/camera/camera.h"
#include "engine/render_scene/mesh_filter.h"
#include "meshsplit/demo/demo_scene.h"
#include "meshsplit/split_input.h"
#include "meshsplit/split_object.h"

namespace meshsplit_test {

class DemoScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::world().reset();
        engine::assets::Resources::setResourcesRoot(HF_TEST_RESOURCES_DIR);
        ASSERT_TRUE(SplitMesh::demo::LoadDemoScene());
        camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        input = camera->sceneObject().getComponent<SplitMesh::SplitInput>();
        ASSERT_NE(input, nullptr);
    }
    void TearDown() override {
        engine::world().reset();
        engine::assets::Resources::setResourcesRoot({});
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            if (headless) camera->noteDrawn(engine::Time::frameCount());
            engine::world().runFrames(1);
        }
    }
    // A mouse drag from `from` to `to` in `steps` moves, a frame each, then the release.
    void swipe(glm::vec2 from, glm::vec2 to, int steps = 8) {
        engine::input().injectPointerDown(from);
        frames(1);
        for (int k = 1; k <= steps; ++k) {
            engine::input().injectPointerMove(from + (to - from) * (float(k) / float(steps)));
            frames(1);
        }
        engine::input().injectPointerUp(to);
        frames(1);
    }
    std::vector<SplitMesh::SplitObject*> named(const std::string& name) const {
        std::vector<SplitMesh::SplitObject*> out;
        for (auto* so : engine::world().findObjectsOfType<SplitMesh::SplitObject>())
            if (so->sceneObject().name == name) out.push_back(so);
        return out;
    }
    glm::vec2 screenOf(const std::string& name) const {
        return glm::vec2(camera->worldToScreenPoint(named(name).front()->transform().position()));
    }
    // Left of the box to right of the pebble, through the three centres' height, a little slanted.
    std::pair<glm::vec2, glm::vec2> acrossTheScene() const {
        const glm::vec2 left = screenOf("Box"), right = screenOf("Pebble");
        const glm::vec2 along = right - left;
        return {left - along * 0.25f + glm::vec2(0, 12), right + along * 0.25f - glm::vec2(0, 12)};
    }
    static const engine::Mesh& meshOf(const SplitMesh::SplitObject& so) {
        return *so.sceneObject().getComponent<engine::MeshFilter>()->sharedMesh;
    }

    bool headless = true;
    engine::Camera* camera = nullptr;
    SplitMesh::SplitInput* input = nullptr;
};

} // namespace meshsplit_test
