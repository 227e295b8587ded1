// A swipe across the shipped scene cuts each object into two closed, capped pieces that fall.
#include <map>

#include "../cut_checks.h"
#include "demo_fixture.h"
#include "engine/core/transform.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"

using namespace meshsplit_test;

namespace {

using DemoSceneHeadless = DemoScene;

TEST_F(DemoSceneHeadless, SwipeAcrossTheSceneCutsEveryObjectIntoTwoCappedPieces) {
    frames(60); // the objects settle on the ground
    const char* names[] = {"Box", "Sphere", "Pebble"};
    std::map<std::string, float> volume;
    std::map<std::string, std::size_t> vertices;
    for (const char* name : names) {
        ASSERT_EQ(named(name).size(), 1u) << name;
        volume[name] = signedVolume(meshOf(*named(name)[0]));
        vertices[name] = meshOf(*named(name)[0]).vertices().size();
        EXPECT_GT(volume[name], 0.f) << name;
    }
    EXPECT_GT(meshOf(*named("Pebble")[0]).triangles().size() / 3, 3000u); // a mesh of some thousands

    const auto [from, to] = acrossTheScene();
    swipe(from, to);
    EXPECT_EQ(input->splitThisSwipe.size(), 3u); // once each
    frames(1);

    for (const char* name : names) {
        SCOPED_TRACE(name);
        const auto pieces = named(name);
        ASSERT_EQ(pieces.size(), 2u);
        float total = 0;
        for (auto* piece : pieces) {
            const engine::Mesh& mesh = meshOf(*piece);
            EXPECT_TRUE(closedAndConsistent(mesh));
            const float v = signedVolume(mesh);
            EXPECT_GT(v, 0.02f * volume[name]); // each a real part of the object
            total += v;
            // The cap closes the piece: its corners come last, face along the cut, lie flat in
            // the cut plane and make a fan of two triangles fewer than corners.
            const glm::vec3 capNormal = mesh.normals().back();
            std::size_t cap = 0;
            while (cap < mesh.vertices().size() && mesh.normals()[mesh.vertices().size() - 1 - cap] == capNormal) ++cap;
            EXPECT_GE(cap, 4u);
            const std::size_t capStart = mesh.vertices().size() - cap;
            for (std::size_t v = capStart; v < mesh.vertices().size(); ++v)
                EXPECT_NEAR(glm::dot(capNormal, mesh.vertices()[v] - mesh.vertices()[capStart]), 0.f, 1e-4f);
            std::size_t capTriangles = 0;
            const auto& t = mesh.triangles();
            for (std::size_t k = 0; k + 2 < t.size(); k += 3)
                capTriangles += t[k] >= capStart && t[k + 1] >= capStart && t[k + 2] >= capStart;
            EXPECT_EQ(capTriangles, cap - 2);
            EXPECT_LT(capStart, vertices[name] + 2 * cap); // the side's own vertices and its welded cut points
            EXPECT_EQ(piece->sceneObject().getComponent<engine::MeshCollider>()->indices.size(), mesh.triangles().size());
        }
        EXPECT_NEAR(total, volume[name], 1e-3f * volume[name]); // nothing lost, nothing doubled
    }

    // Two seconds on, the pieces have fallen apart onto the ground, not through it.
    frames(120);
    for (const char* name : names)
        for (auto* piece : named(name)) {
            ASSERT_NE(piece->sceneObject().getComponent<engine::Rigidbody>(), nullptr);
            EXPECT_GT(piece->transform().position().y, -2.2f) << name;
        }
}

TEST_F(DemoSceneHeadless, ShortSwipeCutsNothing) {
    frames(30);
    const glm::vec2 centre = screenOf("Sphere");
    swipe(centre - glm::vec2(40, 0), centre + glm::vec2(40, 0)); // well under a fifth of the width
    frames(1);
    EXPECT_EQ(named("Sphere").size(), 1u);
    EXPECT_TRUE(input->splitThisSwipe.empty());
}

} // namespace
