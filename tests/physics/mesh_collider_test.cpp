// Mesh colliders given new triangles at run time, and convex ones on rigid bodies.
#include "physics_fixture.h"

namespace {

using hf::test::PhysicsTest;
using MeshColliderTest = PhysicsTest;

// The eight corners and twelve triangles of an axis-aligned box from lo to hi.
void setBox(engine::MeshCollider& mesh, glm::vec3 lo, glm::vec3 hi) {
    std::vector<glm::vec3> v;
    for (int k = 0; k < 8; ++k) v.push_back({k & 1 ? hi.x : lo.x, k & 2 ? hi.y : lo.y, k & 4 ? hi.z : lo.z});
    mesh.setMesh(v, {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4, 2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5});
}

TEST_F(MeshColliderTest, NewTrianglesAreFoundByTheNextRayWithoutAStep) {
    engine::SceneObject& o = object("Piece", {0, 0, 0});
    auto& mesh = o.addComponent<engine::MeshCollider>();
    setBox(mesh, {-1, -1, -1}, {1, 1, 1});
    step();
    ASSERT_TRUE(physics().raycast({0, 0, -10}, {0, 0, 1}));

    setBox(mesh, {2, -1, -1}, {3, 1, 1}); // moved off the ray, no step in between
    EXPECT_FALSE(physics().raycast({0, 0, -10}, {0, 0, 1}));
    auto hit = physics().raycast({2.5f, 0, -10}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.z, -1.f, 1e-3f);

    mesh.setMesh({}, {}); // an empty piece is in no one's way
    EXPECT_FALSE(physics().raycast({2.5f, 0, -10}, {0, 0, 1}));
}

TEST_F(MeshColliderTest, ConvexMeshIsASolidPartOfItsBodyAndFallsOntoTheGround) {
    staticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    engine::SceneObject& o = object("Falling", {0, 3, 0});
    auto& mesh = o.addComponent<engine::MeshCollider>();
    mesh.convex = true;
    setBox(mesh, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f});
    auto& body = o.addComponent<engine::Rigidbody>();
    EXPECT_EQ(mesh.attachedRigidbody(), &body);
    step(150); // three seconds
    EXPECT_NEAR(o.transform().position().y, 0.5f, 0.06f); // resting on the ground, not through it

    engine::SceneObject& flat = object("StaticMesh", {5, 3, 0});
    auto& still = flat.addComponent<engine::MeshCollider>();
    setBox(still, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f});
    flat.addComponent<engine::Rigidbody>();
    EXPECT_EQ(still.attachedRigidbody(), nullptr); // a triangle mesh stays static geometry
}

} // namespace
