/*
 * Steps the physics world and checks which collision and trigger events reach which objects, and
 * how often. Recorders attached to the objects under test collect the names and contact data they
 * hear; the tests then move, switch or drop bodies, step, and compare the lists. Since entries are
 * recorded on arrival and not for staying, the number of steps matters less than what changed
 * between them. A parameterised table covers the pairings of static, kinematic, dynamic and
 * trigger colliders.
 */
#include "physics_fixture.h"

namespace {

using engine::Rigidbody;
using hf::test::EventRecorder;
using hf::test::PhysicsTest;

using EventsTest = PhysicsTest;
using Names = std::vector<std::string>;

TEST_F(EventsTest, TriggerReportsOneEntryPerNewCollider) {
    auto& zone = staticBox("Zone", {0, 0, 0}, {4, 4, 4}, 0, true);
    auto& zoneEvents = zone.sceneObject().addComponent<EventRecorder>();
    Rigidbody& a = bodyBox("A", {10, 0, 0}, true);
    Rigidbody& b = bodyBox("B", {-10, 0, 0}, true);
    auto& aEvents = a.sceneObject().addComponent<EventRecorder>();

    // The zone reaches from -2 to 2 on each axis, so x = 0.5 is well inside and the starting x =
    // 10 well outside.
    a.transform().setPosition({0.5f, 0, 0});
    step(10); // stays inside for many steps
    EXPECT_EQ(zoneEvents.triggers, Names{"A"});
    EXPECT_EQ(aEvents.triggers, Names{"Zone"});

    b.transform().setPosition({-0.5f, 0, 0});
    step(10);
    EXPECT_EQ(zoneEvents.triggers, (Names{"A", "B"}));

    a.transform().setPosition({10, 0, 0}); // leaves, comes back: a new entry
    // A has to be stepped while it is outside. With both moves made back to back, the second
    // position would simply overwrite the first and the simulation would never see A leave.
    step(3);
    a.transform().setPosition({0, 1, 0});
    step(3);
    // Names stand in order of arrival. B stayed inside throughout, so A's return adds no second B.
    EXPECT_EQ(zoneEvents.triggers, (Names{"A", "B", "A"}));
    EXPECT_EQ(aEvents.triggers, (Names{"Zone", "Zone"}));
    EXPECT_TRUE(zoneEvents.contacts.empty());
}

TEST_F(EventsTest, TriggerMovedByItsTransformReportsWhatItSweepsOver) {
    staticBox("Ground", {0, -0.5f, 0}, {40, 1, 20});
    Rigidbody& crate = bodyBox("Crate", {5, 0.5f, 0});
    auto& crateEvents = crate.sceneObject().addComponent<EventRecorder>();
    auto& blade = staticBox("Blade", {-5, 0.5f, 0}, {0.5f, 0.5f, 0.5f}, 0, true);
    auto& bladeEvents = blade.sceneObject().addComponent<EventRecorder>();
    step(10);
    crateEvents.contacts.clear();

    for (int i = 0; i < 100; ++i) { // a tween would do the same: 5 units per second
        // 100 moves of 0.1 carry the blade 10 units, from x = -5 to x = 5, where it ends on the
        // crate's centre. It overlaps the crate over several steps, yet one entry is expected.
        blade.transform().setPosition(blade.transform().position() + glm::vec3(0.1f, 0, 0));
        step();
    }
    EXPECT_EQ(bladeEvents.triggers, Names{"Crate"}); // the ground is static too: no pair
    EXPECT_EQ(crateEvents.triggers, Names{"Blade"});
    EXPECT_NEAR(crate.transform().position().x, 5.f, 1e-3f); // a trigger pushes nothing
}

TEST_F(EventsTest, FallingBallReportsOneContactOnEachSide) {
    auto& ground = staticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    auto& groundEvents = ground.sceneObject().addComponent<EventRecorder>();
    engine::SceneObject& ball = object("Ball", {0, 3, 0});
    ball.addComponent<Rigidbody>();
    ball.addComponent<engine::SphereCollider>();
    auto& ballEvents = ball.addComponent<EventRecorder>();

    step(100); // lands and then rests: still one contact
    // Asserted rather than expected, because the elements are indexed below and an empty list
    // would be read out of bounds.
    ASSERT_EQ(ballEvents.contacts.size(), 1u);
    ASSERT_EQ(groundEvents.contacts.size(), 1u);
    const auto& toBall = ballEvents.contacts[0];
    EXPECT_EQ(toBall.colliderObject, "Ground");
    EXPECT_EQ(toBall.otherObject, "Ground");
    EXPECT_FALSE(toBall.otherHasBody);
    EXPECT_GE(toBall.points, 1u);
    // The normal points towards the object that hears the event, so the ground's copy below has
    // the opposite sign.
    EXPECT_NEAR(toBall.normal.y, 1.f, 1e-3f); // from the ground towards the ball
    // Fell 2.5 units: about 7 units per second at impact; the ground is still.
    EXPECT_GT(toBall.relativeVelocity.y, 6.f);
    // The relative velocity is the other's minus one's own. With the ball falling at about -7, the
    // ball hears 0 - (-7) = 7 and the ground hears -7 - 0 = -7.
    const auto& toGround = groundEvents.contacts[0];
    EXPECT_EQ(toGround.otherObject, "Ball");
    EXPECT_TRUE(toGround.otherHasBody);
    EXPECT_NEAR(toGround.normal.y, -1.f, 1e-3f);
    EXPECT_LT(toGround.relativeVelocity.y, -6.f);
    EXPECT_TRUE(ballEvents.triggers.empty());
}

TEST_F(EventsTest, ChildCollidersReportToTheirObjectAndToTheBodysObject) {
    auto& zone = staticBox("Zone", {0, 0, 0}, {4, 4, 4}, 0, true);
    engine::SceneObject& root = object("Hero", {10, 0, 0});
    auto& body = root.addComponent<Rigidbody>();
    body.isKinematic = true;
    auto& rootEvents = root.addComponent<EventRecorder>();
    // The root has a body but no collider of its own, so whatever it hears must come through this
    // child.
    engine::SceneObject& foot = object("Foot", {0, -1, 0}, 0, &root.transform());
    foot.addComponent<engine::BoxCollider>();
    auto& footEvents = foot.addComponent<EventRecorder>();
    auto& zoneEvents = zone.sceneObject().addComponent<EventRecorder>();

    // The foot hangs 1 below the root, so its centre comes to y = 1.5, under the zone's top at y =
    // 2.
    root.transform().setPosition({0, 2.5f, 0}); // only the foot reaches into the zone
    step(5);
    EXPECT_EQ(footEvents.triggers, Names{"Zone"});
    EXPECT_EQ(rootEvents.triggers, Names{"Zone"});
    // The zone is told of the object that carries the collider, not of the one that carries the
    // body, and hears one entry although two objects on the other side are told.
    EXPECT_EQ(zoneEvents.triggers, Names{"Foot"});
}

// Which pairings report what (see physics_world.h).
struct PairingCase {
    // Used as the test's name suffix, so it must be unique and hold nothing but letters, digits
    // and underscores, as GoogleTest requires.
    const char* name;
    enum Kind { Static, StaticTrigger, Kinematic, KinematicTrigger, Dynamic } first, second;
    std::size_t triggers, contacts; // entries heard by the first object
};

class PairingTest : public PhysicsTest, public ::testing::WithParamInterface<PairingCase> {
protected:
    engine::SceneObject& make(const std::string& name, PairingCase::Kind kind, const glm::vec3& at) {
        engine::SceneObject& o = object(name, at);
        // Static here means having no Rigidbody at all; the other kinds get one and differ in
        // their flags.
        if (kind != PairingCase::Static && kind != PairingCase::StaticTrigger) {
            auto& body = o.addComponent<Rigidbody>();
            body.isKinematic = kind != PairingCase::Dynamic;
            // Without gravity a dynamic body stays where it was put, so the overlap, not a fall,
            // decides what is reported.
            body.useGravity = false;
        }
        auto& box = o.addComponent<engine::BoxCollider>();
        box.isTrigger = kind == PairingCase::StaticTrigger || kind == PairingCase::KinematicTrigger;
        return o;
    }
};

TEST_P(PairingTest, ReportsByTheRules) {
    const PairingCase& c = GetParam();
    auto& first = make("First", c.first, {0, 0, 0});
    // The boxes overlap from the start, so an event must come from the first steps without any
    // movement by the test. Just the first object has a recorder, which is why the table counts
    // one side.
    make("Second", c.second, {0.5f, 0, 0}); // overlapping by half
    auto& events = first.addComponent<EventRecorder>();
    step(5);
    EXPECT_EQ(events.triggers.size(), c.triggers);
    EXPECT_EQ(events.contacts.size(), c.contacts);
}

// The rows come down to two rules. A pair with a trigger reports a trigger entry if at least one
// side has a body, so a static trigger and a static box give 0. A pair without a trigger reports a
// contact if one side is dynamic, so two kinematic boxes give 0 and a dynamic box on a static one
// gives 1.
INSTANTIATE_TEST_SUITE_P(
    Rules, PairingTest,
    ::testing::Values(PairingCase{"StaticTriggerAndStatic", PairingCase::StaticTrigger, PairingCase::Static, 0, 0},
                      PairingCase{"StaticTriggerAndKinematic", PairingCase::StaticTrigger, PairingCase::Kinematic, 1, 0},
                      PairingCase{"StaticTriggerAndDynamic", PairingCase::StaticTrigger, PairingCase::Dynamic, 1, 0},
                      PairingCase{"KinematicTriggerAndStatic", PairingCase::KinematicTrigger, PairingCase::Static, 1, 0},
                      PairingCase{"TriggerAndTrigger", PairingCase::KinematicTrigger, PairingCase::StaticTrigger, 1, 0},
                      PairingCase{"KinematicAndStatic", PairingCase::Kinematic, PairingCase::Static, 0, 0},
                      PairingCase{"KinematicAndKinematic", PairingCase::Kinematic, PairingCase::Kinematic, 0, 0},
                      PairingCase{"DynamicAndStatic", PairingCase::Dynamic, PairingCase::Static, 0, 1},
                      PairingCase{"DynamicAndKinematic", PairingCase::Dynamic, PairingCase::Kinematic, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventsTest, LayersKeptApartNeitherCollideNorReport) {
    constexpr int kGhostLayer = 9;
    engine::Layers::setCollision(0, kGhostLayer, false);
    auto& ground = staticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    auto& groundEvents = ground.sceneObject().addComponent<EventRecorder>();
    staticBox("Zone", {0, -2, 0}, {4, 1, 4}, 0, true);
    Rigidbody& ghost = bodyBox("Ghost", {0, 2, 0}, false, true, kGhostLayer);
    auto& ghostEvents = ghost.sceneObject().addComponent<EventRecorder>();
    // The crate stays on a layer that still collides with the ground. Its landing shows that the
    // ground does stop and report bodies, so the ghost's silence is due to its layer.
    Rigidbody& crate = bodyBox("Crate", {3, 2, 0});

    step(60);
    // At 50 steps a second, 60 steps are 1.2 seconds of free fall, about 7 units, which takes the
    // ghost from y = 2 to about -5. The zone's underside is at -2.5, so by then the ghost has
    // passed right through it.
    EXPECT_LT(ghost.transform().position().y, -3.f); // fell through ground and zone
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
    EXPECT_TRUE(ghostEvents.contacts.empty());
    EXPECT_TRUE(ghostEvents.triggers.empty());
    ASSERT_EQ(groundEvents.contacts.size(), 1u);
    EXPECT_EQ(groundEvents.contacts[0].otherObject, "Crate");
}

TEST_F(EventsTest, SwitchedOffColliderIsNotReportedAndReportsAgainWhenBackOn) {
    auto& zone = staticBox("Zone", {0, 0, 0}, {4, 4, 4}, 0, true);
    auto& zoneEvents = zone.sceneObject().addComponent<EventRecorder>();
    Rigidbody& visitor = bodyBox("Visitor", {10, 0, 0}, true);
    auto* collider = visitor.sceneObject().getComponent<engine::BoxCollider>();

    // Switched off before the move, so the visitor arrives in the zone without an active collider.
    collider->setEnabled(false);
    visitor.transform().setPosition({0, 0, 0});
    step(5);
    EXPECT_TRUE(zoneEvents.triggers.empty());

    collider->setEnabled(true);
    // The visitor has not moved since; switching its collider on is enough to count as an entry.
    step(5);
    EXPECT_EQ(zoneEvents.triggers, Names{"Visitor"});

    // Off and on again while inside: a new entry, as for a collider that just arrived.
    collider->setEnabled(false);
    // No step runs between the two calls, so the new entry must come from the switching itself and
    // not from a step that saw the collider missing.
    collider->setEnabled(true);
    step(2);
    EXPECT_EQ(zoneEvents.triggers, (Names{"Visitor", "Visitor"}));

    visitor.sceneObject().setActive(false);
    // Drops the two entries recorded so far, so the check below sees just what arrives while the
    // object is inactive.
    zoneEvents.triggers.clear();
    step(5);
    EXPECT_TRUE(zoneEvents.triggers.empty());
}

// A zone that destroys whatever enters it at once, as a kill zone might.
class Destroyer final : public engine::Behaviour {
public:
    int entries = 0;
    void onTriggerEnter(engine::Collider& other) override {
        ++entries;
        // The object goes at once, in the middle of event delivery, so nothing here may use the
        // other collider after this call; the count is taken first.
        engine::world().destroyImmediate(other.sceneObject());
    }
};

TEST_F(EventsTest, HookThatDestroysTheOtherObjectDropsItsRemainingEvents) {
    auto& zone = staticBox("Zone", {0, 0, 0}, {4, 4, 4}, 0, true);
    auto& destroyer = zone.sceneObject().addComponent<Destroyer>();
    auto& second = staticBox("SecondZone", {0, 0, 0}, {4, 4, 4}, 0, true);
    auto& secondEvents = second.sceneObject().addComponent<EventRecorder>();
    Rigidbody& a = bodyBox("A", {0, 0, 0}, true);
    Rigidbody& b = bodyBox("B", {0.5f, 0, 0}, true);
    auto& aEvents = a.sceneObject().addComponent<EventRecorder>();
    (void)aEvents;
    (void)b;

    // Both zones overlap both bodies, which makes four pairs. The first zone's hook destroys A and
    // B, so the second zone's entries for them must be dropped rather than delivered with dead
    // colliders. The references a, b and aEvents are dangling from here on, hence the lookups by
    // name.
    step(3);
    EXPECT_EQ(destroyer.entries, 2);          // A and B, each once
    EXPECT_TRUE(secondEvents.triggers.empty()); // both were gone before its turn
    EXPECT_EQ(engine::world().find("A"), nullptr);
    EXPECT_EQ(engine::world().find("B"), nullptr);
    // A and B stood within this box too, so a count of 2 shows that their colliders have left the
    // physics world as well as the scene.
    EXPECT_TRUE(physics().overlapBox({0, 0, 0}, {1, 1, 1}, {1, 0, 0, 0}).size() == 2u); // the two zones
}

TEST_F(EventsTest, TurningIntoATriggerWhileTouchingEntersAsATrigger) {
    staticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    Rigidbody& blade = bodyBox("Blade", {0, 0.5f, 0});
    auto& events = blade.sceneObject().addComponent<EventRecorder>();
    step(20);
    ASSERT_EQ(events.contacts.size(), 1u);
    // The blade is not moved, so the entry that follows comes from the change of flags. Being
    // kinematic also keeps gravity from pulling it down once the ground no longer holds it up.
    blade.isKinematic = true;
    blade.sceneObject().getComponent<engine::BoxCollider>()->isTrigger = true;
    step(3);
    EXPECT_EQ(events.triggers, Names{"Ground"});
    // Still the one contact from landing: the changed pair is reported as a trigger and not as a
    // second contact.
    EXPECT_EQ(events.contacts.size(), 1u);
}

} // namespace
