/*
 * Checks how rigid bodies move, rest, push and own colliders. Most tests build a body, run fixed
 * steps of 0.02 s and compare the transform or velocity with a value worked out by hand, so 50
 * steps stand for one second. Dynamic bodies write their motion to the transform, while kinematic
 * ones follow it. Colliders join the closest enabled body at or above them in the hierarchy, and
 * the later tests check that this holds as parts are added, moved or switched off.
 */
#include <glm/gtc/quaternion.hpp>

#include "physics_fixture.h"

namespace {

using engine::Rigidbody;
using engine::RigidbodyConstraints;
using hf::test::PhysicsTest;

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, BoxDroppedOnGroundComesToRestOnIt) {
    staticBox("Ground", {0, -0.5f, 0}, {20, 1, 20}); // top face at y = 0
    Rigidbody& box = bodyBox("Box", {0, 5, 0});

    // A fall of about 1.2 from y = 5 leaves the box near 3.8, between the two bounds.
    step(25); // half a second of free fall: about 1.2 units
    const float y = box.transform().position().y;
    EXPECT_LT(y, 4.f);
    EXPECT_GT(y, 3.5f);

    // Three more seconds cover the rest of the fall and leave time to settle. The unit box then
    // rests with its centre half a unit above the ground.
    step(150);
    const glm::vec3 p = box.transform().position();
    EXPECT_NEAR(p.y, 0.5f, 0.02f);
    EXPECT_NEAR(p.x, 0.f, 0.01f);
    EXPECT_NEAR(p.z, 0.f, 0.01f);
    EXPECT_LT(glm::length(box.velocity()), 0.05f);
    // The dot product with the identity is 1 in size only when the box has not turned, and its
    // sign carries no meaning.
    EXPECT_NEAR(std::abs(glm::dot(box.transform().rotation(), glm::quat(1, 0, 0, 0))), 1.f, 1e-3f);
}

TEST_F(RigidbodyTest, BodyWithoutGravityKeepsItsVelocity) {
    Rigidbody& body = bodyBox("Drifter", {0, 0, 0}, false, false);
    body.setVelocity({1, 0, 0});
    step(50);
    EXPECT_NEAR(body.transform().position().x, 1.f, 1e-3f);
    EXPECT_NEAR(body.transform().position().y, 0.f, 1e-5f);
    EXPECT_NEAR(body.velocity().x, 1.f, 1e-5f);

    body.useGravity = true; // takes effect at the next step
    step(1);
    // One step of gravity adds about 9.8 * 0.02 = 0.2 downwards, so the bound of -0.15 shows that
    // a full step was applied.
    EXPECT_LT(body.velocity().y, -0.15f);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndPushesDynamicBodies) {
    staticBox("Ground", {0, -0.5f, 0}, {40, 1, 20});
    Rigidbody& pusher = bodyBox("Pusher", {-3, 0.5f, 0}, true);
    Rigidbody& crate = bodyBox("Crate", {0, 0.5f, 0});
    // Lets the crate settle before its starting place is read.
    step(10);
    const float crateStart = crate.transform().position().x;

    // Moved by code each frame, as a tween would: 2 units per second to the right.
    for (int i = 0; i < 150; ++i) {
        // The transform is moved before the step that should follow it. Over 150 steps of 0.04 the
        // pusher covers 6 units, from x = -3 to 3, meeting the crate on the way.
        pusher.transform().setPosition(pusher.transform().position() + glm::vec3(0.04f, 0, 0));
        step();
    }
    EXPECT_NEAR(pusher.transform().position().x, 3.f, 1e-3f); // physics does not move it
    EXPECT_NEAR(pusher.transform().position().y, 0.5f, 1e-5f);
    EXPECT_GT(crate.transform().position().x, crateStart + 2.f); // pushed ahead of it
    // Two unit boxes side by side have centres 1 apart, so 0.9 allows a little overlap in the
    // contact.
    EXPECT_GT(crate.transform().position().x, pusher.transform().position().x + 0.9f);
}

// In 0.4 s the body falls about 0.8, which takes it below 9.5. Made kinematic again, it must stop
// exactly where it is, without drifting on with the speed it had gained.
TEST_F(RigidbodyTest, SwitchingKinematicOffLetsTheBodyFallAndOnHoldsIt) {
    Rigidbody& body = bodyBox("Hanging", {0, 10, 0}, true);
    step(20);
    EXPECT_FLOAT_EQ(body.transform().position().y, 10.f);

    body.isKinematic = false;
    step(20);
    const float fallen = body.transform().position().y;
    EXPECT_LT(fallen, 9.5f);

    body.isKinematic = true;
    step(20);
    EXPECT_FLOAT_EQ(body.transform().position().y, fallen);
}

struct FreezeCase {
    const char* name;
    RigidbodyConstraints constraints;
    glm::vec3 velocity, angularVelocity;
    bool gravity;
    glm::vec3 expectedPosition; // after one second, from the origin
    // Whether the body should have rotated at the end, judged by its alignment with the starting
    // rotation.
    bool expectTurned;
};

class FreezeTest : public PhysicsTest, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(FreezeTest, FrozenAxesDoNotMove) {
    const FreezeCase& c = GetParam();
    Rigidbody& body = bodyBox("Body", {0, 0, 0}, false, c.gravity);
    body.constraints = c.constraints;
    body.angularDrag = 0;
    // One step runs under the constraints first. Setting the velocities afterwards replaces the
    // speed gained in it, and the few millimetres fallen fit the tolerance of 0.05.
    step(1);
    body.setVelocity(c.velocity);
    body.setAngularVelocity(c.angularVelocity);
    step(50);
    const glm::vec3 p = body.transform().position();
    EXPECT_NEAR(p.x, c.expectedPosition.x, 0.05f);
    EXPECT_NEAR(p.y, c.expectedPosition.y, 0.05f);
    EXPECT_NEAR(p.z, c.expectedPosition.z, 0.05f);
    // This is the cosine of half the angle turned. A spin of 2 radians per second for one second
    // gives cos(1) = 0.54, far below the 0.99 limit.
    const float alignment = std::abs(glm::dot(body.transform().rotation(), glm::quat(1, 0, 0, 0)));
    if (c.expectTurned) EXPECT_LT(alignment, 0.99f);
    else EXPECT_NEAR(alignment, 1.f, 1e-4f);
}

// The free case expects -5 and not the 4.9 of the exact formula, because gravity changes the
// velocity before the position in each step: 9.8 * 0.02 * 0.02 * (1 + 2 + ... + 50) is 5.0. The
// last two cases freeze the same axis, but only the spin about x, which is still free, turns the
// body.
INSTANTIATE_TEST_SUITE_P(
    Constraints, FreezeTest,
    ::testing::Values(
        FreezeCase{"Free", RigidbodyConstraints::None, {1, 0, 0}, {0, 0, 2}, true, {1, -5.f, 0}, true},
        FreezeCase{"PositionY", RigidbodyConstraints::FreezePositionY, {1, 0, 0}, {0, 0, 0}, true, {1, 0, 0}, false},
        FreezeCase{"PositionXZ", RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionZ,
                   {1, 0, 1}, {0, 0, 0}, false, {0, 0, 0}, false},
        FreezeCase{"Rotation", RigidbodyConstraints::FreezeRotation, {0, 0, 0}, {1, 2, 3}, false, {0, 0, 0}, false},
        FreezeCase{"RotationZOnly", RigidbodyConstraints::FreezeRotationZ, {0, 0, 0}, {0, 0, 3}, false, {0, 0, 0}, false},
        FreezeCase{"RotationZFreeX", RigidbodyConstraints::FreezeRotationZ, {0, 0, 0}, {2, 0, 0}, false, {0, 0, 0}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidbodyTest, ImpulseForceAndDragChangeVelocityByTheirAmounts) {
    Rigidbody& body = bodyBox("Body", {0, 0, 0}, false, false);
    body.mass = 2;
    // The new mass is in place for a step before the impulse relies on it.
    step(1);
    // An impulse changes the velocity at once, by 2 / 2 = 1, with no step needed.
    body.addImpulse({2, 0, 0});
    EXPECT_NEAR(body.velocity().x, 1.f, 1e-5f);

    // A force shows only after the step that applies it: 10 / 2 * 0.02 = 0.1.
    body.addForce({0, 10, 0}); // 10 N on 2 kg for one step of 0.02 s
    step(1);
    EXPECT_NEAR(body.velocity().y, 0.1f, 1e-4f);

    body.drag = 1;
    step(1);
    EXPECT_NEAR(body.velocity().x, 1.f / 1.02f, 1e-3f);
}

// The jump must not be turned into speed. One step at the old velocity of 1 adds just 0.02 to the
// new height, and the tight tolerance would catch anything more.
TEST_F(RigidbodyTest, CodeMovingADynamicBodyTeleportsIt) {
    Rigidbody& body = bodyBox("Body", {0, 0, 0}, false, false);
    body.setVelocity({0, 1, 0});
    step(10);
    body.transform().setPosition({5, 5, 5});
    step(1);
    const glm::vec3 p = body.transform().position();
    EXPECT_NEAR(p.x, 5.f, 1e-4f);
    EXPECT_NEAR(p.y, 5.02f, 1e-4f); // and keeps its velocity
}

TEST_F(RigidbodyTest, ChildCollidersFormOneBodyThatRestsOnItsLowestPart) {
    staticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    engine::SceneObject& root = object("Cart", {0, 4, 0});
    auto& body = root.addComponent<Rigidbody>();
    // The cart would otherwise be free to tip over, since it stands on a single small ball.
    body.constraints = RigidbodyConstraints::FreezeRotation;
    auto& upper = object("Upper", {0, 1, 0}, 0, &root.transform()).addComponent<engine::BoxCollider>();
    auto& lower = object("Lower", {0, -1, 0}, 0, &root.transform()).addComponent<engine::SphereCollider>();
    lower.radius = 0.25f;

    EXPECT_EQ(upper.attachedRigidbody(), &body);
    EXPECT_EQ(lower.attachedRigidbody(), &body);
    step(150);
    // The sphere's bottom (root y - 1.25) sits on the ground.
    EXPECT_NEAR(root.transform().position().y, 1.25f, 0.02f);
    // The upper part keeps its place 1 above the root, so it ends at 1.25 + 1.
    EXPECT_NEAR(upper.worldCenter().y, 2.25f, 0.02f);
}

// The impulse gives 4 / 2 = 2 units per second. The parts balance at x = 1, not at the root, so a
// push through the root would set the cart spinning. The right part staying at x = 3 while it
// rises by 2 shows that the push went through the balance point.
TEST_F(RigidbodyTest, ABodyGivenNewPartsIsPushedAndFoundBeforeAnyStep) {
    engine::SceneObject& root = object("Cart", {0, 0, 0});
    auto& body = root.addComponent<Rigidbody>();
    body.useGravity = false;
    body.mass = 2;
    object("Left", {-1, 0, 0}, 0, &root.transform()).addComponent<engine::BoxCollider>();
    auto& right = object("Right", {3, 0, 0}, 0, &root.transform()).addComponent<engine::BoxCollider>();

    // No step has run since the parts came: the push and the queries still meet the whole body.
    body.addImpulse({0, 4, 0});
    EXPECT_NEAR(body.velocity().y, 2.f, 1e-5f);
    auto& physics = engine::world().system<engine::PhysicsWorld>();
    const std::vector<engine::Collider*> found = physics.overlapBox({3, 0, 0}, glm::vec3(0.1f));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], &right);
    const auto hit = physics.raycast({3, 5, 0}, {0, -1, 0});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, &right);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);

    step(50); // one second: the parts move together
    EXPECT_NEAR(right.worldCenter().y, 2.f, 1e-3f);
    EXPECT_NEAR(right.worldCenter().x, 3.f, 1e-3f);
}

// Ownership is checked straight after each change, with no step or sync between. A disabled body
// is passed over in favour of the next one up, and with none left the collider stays in the world
// as static geometry.
TEST_F(RigidbodyTest, CollidersBelongToTheNearestEnabledBody) {
    engine::SceneObject& root = object("Root", {0, 0, 0});
    auto& outer = root.addComponent<Rigidbody>();
    engine::SceneObject& child = object("Child", {0, 0, 0}, 0, &root.transform());
    auto& collider = child.addComponent<engine::BoxCollider>();
    EXPECT_EQ(collider.attachedRigidbody(), &outer);

    auto& inner = child.addComponent<Rigidbody>();
    EXPECT_EQ(collider.attachedRigidbody(), &inner);

    inner.setEnabled(false);
    EXPECT_EQ(collider.attachedRigidbody(), &outer);

    outer.setEnabled(false);
    EXPECT_EQ(collider.attachedRigidbody(), nullptr); // static now
    EXPECT_TRUE(collider.inWorld());
}

// Moves one object out from under its own when that is switched off, as a game hook may.
class RescueOnDisable : public engine::Behaviour {
public:
    // Object to move out. While it is null the hook does nothing.
    engine::Transform* rescued = nullptr;
    engine::Transform* haven = nullptr;

protected:
    // Runs while the cart is being switched off, so the hierarchy changes in the middle of that
    // operation.
    void onDisable() override {
        if (rescued) rescued->setParent(haven);
    }
};

TEST_F(RigidbodyTest, SwitchingABodyOffTakesItsPartsAlongUnlessAHookMovesOneOut) {
    engine::SceneObject& haven = object("Haven", {0, 0, 0});
    engine::SceneObject& cart = object("Cart", {0, 0, 0});
    cart.addComponent<Rigidbody>().useGravity = false;
    auto& rescue = cart.addComponent<RescueOnDisable>();
    auto& left = object("Left", {-2, 0, 0}, 0, &cart.transform()).addComponent<engine::BoxCollider>();
    auto& right = object("Right", {2, 0, 0}, 0, &cart.transform()).addComponent<engine::BoxCollider>();
    // Both pointers must be set before the cart is switched off, as the hook reads them then.
    // Haven and cart share the origin, so the part's local and world positions agree under either
    // parent.
    rescue.rescued = &right.transform();
    rescue.haven = &haven.transform();
    auto& physics = engine::world().system<engine::PhysicsWorld>();
    // Makes sure the part is in the world beforehand, so that finding it later means it stayed.
    ASSERT_EQ(physics.overlapBox({2, 0, 0}, glm::vec3(0.1f)).size(), 1u);

    cart.setActive(false);
    EXPECT_FALSE(left.inWorld());
    EXPECT_TRUE(physics.overlapBox({-2, 0, 0}, glm::vec3(0.1f)).empty());
    // The part moved out stays, now a static collider of its own, where it was.
    const std::vector<engine::Collider*> found = physics.overlapBox({2, 0, 0}, glm::vec3(0.1f));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], &right);
    EXPECT_EQ(right.attachedRigidbody(), nullptr);
    EXPECT_TRUE(right.inWorld());
}

// The body is added to an object that is already inactive, so it is not in the world when the
// velocity is set. The value has to be held until activation, after which one second at 3 units
// per second leads to z = 3.
TEST_F(RigidbodyTest, VelocitySetWhileOutOfTheWorldIsKept) {
    engine::SceneObject& o = object("Body", {0, 0, 0});
    o.setActive(false);
    auto& body = o.addComponent<Rigidbody>();
    o.addComponent<engine::BoxCollider>();
    body.useGravity = false;
    body.setVelocity({0, 0, 3});
    EXPECT_FALSE(body.inWorld());
    o.setActive(true);
    step(50);
    EXPECT_NEAR(o.transform().position().z, 3.f, 1e-3f);
}

} // namespace
