/*
 * Checks layer names, masks and the collision matrix, then their effect on stepping, ray queries
 * and scene loading. Names and matrix entries are reached through static calls on Layers, so they
 * are shared by the whole process, and the fixture resets them around each test. A name has to be
 * registered before a mask or a scene file refers to it. The matrix governs contacts between
 * bodies, while masks choose what a query may hit.
 */
#include <nlohmann/json.hpp>

#include "engine/data/scene_loader.h"
#include "physics_fixture.h"

namespace {

using engine::Layers;
using hf::test::PhysicsTest;

using LayersTest = PhysicsTest;

TEST_F(LayersTest, NamesMapToLayersAndMasks) {
    EXPECT_EQ(Layers::nameToLayer("Default"), 0);
    EXPECT_EQ(Layers::layerToName(0), "Default");
    EXPECT_EQ(Layers::nameToLayer("Knife"), -1);

    Layers::setName(8, "Knife");
    Layers::setName(31, "Rope");
    EXPECT_EQ(Layers::nameToLayer("Knife"), 8);
    EXPECT_EQ(Layers::layerToName(31), "Rope");
    EXPECT_EQ(Layers::layerToName(32), "");
    EXPECT_EQ(Layers::layerToName(-1), "");
    EXPECT_EQ(Layers::mask("Knife"), 1u << 8);
    // Layer 31 is the top bit of a 32-bit mask, which is why the shifts use an unsigned one.
    EXPECT_EQ(Layers::mask("Default", "Knife", "Rope"), (1u << 0) | (1u << 8) | (1u << 31));

    engine::log::Capture log;
    // An unknown name adds no bit and leaves the others in place. Its lookup result of -1 must not
    // reach a shift, where it would be undefined.
    EXPECT_EQ(Layers::mask("Knife", "Nonesuch"), 1u << 8);
    EXPECT_TRUE(log.contains("Nonesuch", engine::log::Level::Warning));
    // Layers run from 0 to 31, so 40 is logged as an error and the name is not stored.
    Layers::setName(40, "TooFar");
    EXPECT_TRUE(log.contains("40", engine::log::Level::Error));
    EXPECT_EQ(Layers::nameToLayer("TooFar"), -1);
}

TEST_F(LayersTest, CollisionMatrixIsSymmetricAndResets) {
    EXPECT_TRUE(Layers::collides(3, 5));
    Layers::setCollision(3, 5, false);
    EXPECT_FALSE(Layers::collides(3, 5));
    EXPECT_FALSE(Layers::collides(5, 3));
    // Switching off a pair leaves each layer's collisions with itself alone.
    EXPECT_TRUE(Layers::collides(3, 3));
    Layers::reset();
    EXPECT_TRUE(Layers::collides(5, 3));
}

TEST_F(LayersTest, MatrixChangedWhileTouchingTakesEffectAtTheNextStep) {
    staticBox("Ground", {0, -0.5f, 0}, {20, 1, 20}, 4);
    engine::Rigidbody& crate = bodyBox("Crate", {0, 0.5f, 0});
    step(20);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
    // The crate is already resting on the ground, so the change has to end an existing contact.
    // The next 20 steps are 0.4 s, a fall of about 0.8 from y = 0.5 to below zero.
    Layers::setCollision(0, 4, false);
    step(20);
    EXPECT_LT(crate.transform().position().y, 0.f);
}

TEST_F(LayersTest, SceneFilesNameLayersAndPlaceColliders) {
    Layers::setName(8, "Knife");
    const auto doc = nlohmann::json::parse(R"({
        "name": "KnifeSurface", "tag": "Surface", "layer": "Knife",
        "transform": {"position": [0, 0, 10]},
        "components": [
            {"type": "BoxCollider", "size": [30, 30, 0.2], "isTrigger": true},
            {"type": "Rigidbody", "isKinematic": true, "useGravity": false, "mass": 2, "constraints": 112}
        ]
    })");
    engine::SceneObject& surface = engine::data::instantiate(doc, "knife.json");
    EXPECT_EQ(surface.layer, 8);
    auto* body = surface.getComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isKinematic);
    EXPECT_FALSE(body->useGravity);
    EXPECT_EQ(body->constraints, engine::RigidbodyConstraints::FreezeRotation);

    // The ray starts at x 3, y 4, within the 30 by 30 face, and meets the front at 10 - 0.1 = 9.9.
    // The trigger is hit because queries include triggers unless told otherwise.
    auto hit = physics().raycast({3, 4, 0}, {0, 0, 1}, 100, Layers::mask("Knife"));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->tag(), "Surface");
    EXPECT_TRUE(hit->collider->isTrigger);
    EXPECT_NEAR(hit->point.z, 9.9f, 1e-3f);
    EXPECT_EQ(hit->collider->attachedRigidbody(), body);
}

} // namespace
