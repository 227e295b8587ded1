/*
 * Starts each test in an empty world and builds objects that SplitObject can cut: a mesh in a
 * filter, the same triangles in a collider, and the splitter added last. A test calls Split on the
 * returned reference, runs a frame so that the cut object is destroyed, and then inspects the
 * pieces found by type.
 */
#pragma once
// A headless world with cuttable objects made of built-in meshes.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/colliders.h"
#include "engine/render_scene/mesh_filter.h"
#include "engine/render_scene/primitives.h"
#include "engine/camera/screen.h"
#include "meshsplit/split_object.h"

namespace meshsplit_test {

class SplitFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::world().reset();
        engine::Screen::setSize(engine::Screen::kHeadlessWidth, engine::Screen::kHeadlessHeight);
    }
    void TearDown() override { engine::world().reset(); }

    static SplitMesh::SplitObject& makeCuttable(std::shared_ptr<engine::Mesh> mesh, glm::vec3 position = glm::vec3(0.f),
                                                const char* name = "Cuttable") {
        engine::SceneObject& o = engine::world().createObject(name);
        o.transform().localPosition = position;
        o.addComponent<engine::MeshFilter>().sharedMesh = mesh;
        // The mesh must be filled before it comes here, as the collider's triangle list is built
        // from it now. Without a mesh collider Split logs an error and cuts nothing.
        o.addComponent<engine::MeshCollider>().setMesh(mesh->vertices(),
                                                       {mesh->triangles().begin(), mesh->triangles().end()});
        return o.addComponent<SplitMesh::SplitObject>();
    }
    static SplitMesh::SplitObject& makeCuttable(engine::PrimitiveType type, glm::vec3 position = glm::vec3(0.f),
                                                const char* name = "Cuttable") {
        return makeCuttable(engine::buildPrimitive(type), position, name);
    }

    // The cuttable objects left once the frame's destruction has run, in creation order.
    static std::vector<SplitMesh::SplitObject*> cuttables() {
        return engine::world().findObjectsOfType<SplitMesh::SplitObject>();
    }
    // The object must have a filter with a mesh set, as neither pointer is checked.
    static const engine::Mesh& meshOf(const SplitMesh::SplitObject& so) {
        return *so.sceneObject().getComponent<engine::MeshFilter>()->sharedMesh;
    }
};

} // namespace meshsplit_test
