/*
 * Checks how a rope solver reports contacts to its subscribers, and how a handler can tear the
 * rope from inside such a report. The tests build a rope with the fixture, subscribe to the
 * solver's events, advance the world one physics step per frame and read counters kept by the
 * subscribers. In the cutting test a contact leads to a simplex, then a particle, a tear and a
 * constraint rebuild, all within one callback.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "rope_fixture.h"

namespace hf::test {
namespace {

using EventsTest = RopeTest;

TEST_F(EventsTest, BothContactEventsAreRaisedEveryStepWhileSubscribed) {
    BuiltRope built = makeRope({0, 5, 0}, {1, 5, 0});
    int colliderEvents = 0, particleEvents = 0;
    const int c = built.solver.colliderContacts.subscribe(
        [&](rope::RopeSolver& s, const rope::CollisionEvent& e) {
            // The comparison adds 1 only when both sender and kind match, so a wrong event shows
            // up as a count below 3.
            colliderEvents += &s == &built.solver && e.kind == rope::ContactKind::collider;
        });
    built.solver.particleContacts.subscribe([&](rope::RopeSolver& s, const rope::CollisionEvent& e) {
        // Requiring an empty contact list proves that the event is raised even when there is
        // nothing to report.
        particleEvents += &s == &built.solver && e.contacts.empty() && e.kind == rope::ContactKind::particle;
    });
    step(3);
    EXPECT_EQ(colliderEvents, 3);
    EXPECT_EQ(particleEvents, 3);
    built.solver.colliderContacts.unsubscribe(c);
    step(2);
    EXPECT_EQ(colliderEvents, 3);
    EXPECT_EQ(particleEvents, 5);

    built.solver.setEnabled(false); // a switched-off solver neither steps nor reports
    const glm::vec3 before = built.rope.position(0);
    step(2);
    EXPECT_EQ(particleEvents, 5);
    EXPECT_EQ(built.rope.position(0), before);
}

// What the game's contact handler does: tear where the cutter touches, then rebuild.
class Cutter final : public engine::Behaviour {
public:
    engine::Ref<rope::RopeSolver> solver;
    engine::Ref<rope::Rope> rope;
    int tears = 0;
    int subscription = 0;

    // The solver is dereferenced here without a check, so it must be set before the component is
    // enabled; onDisable accepts an empty reference.
    void onEnable() override {
        subscription = solver->colliderContacts.subscribe(
            [this](rope::RopeSolver& s, const rope::CollisionEvent& e) { handle(s, e); });
    }
    void onDisable() override {
        if (solver) solver->colliderContacts.unsubscribe(subscription);
    }
    void handle(rope::RopeSolver& s, const rope::CollisionEvent& e) {
        for (const rope::Contact& c : e.contacts) {
            // The comparison is made in double: 0.01f is slightly below 0.01, so a contact at
            // exactly that distance still counts as touching.
            if (double(c.distance) >= 0.01) continue;
            engine::Collider* collider = rope::ColliderRegistry::get().collider(c.bodyB);
            if (!collider || !collider->sceneObject().compareTag("Cutter")) continue;
            // bodyA indexes the simplex list, whose entry is passed to tear() as an element index.
            const int particle = s.simplices().at(std::size_t(c.bodyA));
            // The 4-unit rope has particles 0 to 20, so this spares the three nearest the body and
            // also the ones that tears add from 21 upwards.
            if (particle >= 18) continue;
            // A refused tear is neither counted nor followed by a rebuild. After a successful one
            // the old constraints hold until they are rebuilt.
            if (rope->tear(particle)) {
                rope->rebuildConstraintsFromElements();
                ++tears;
            }
        }
    }
};

TEST_F(EventsTest, KnifeThatTearsOnContactDropsTheBody) {
    engine::Rigidbody& body = linkedBody("Body", {0, 6, 0}, 1.f);
    BuiltRope built = hangBody(body, {0, 10, 0});
    seconds(1.f);

    engine::SceneObject& handlerObject = engine::world().createObject("Handler");
    handlerObject.setActive(false); // its fields are set before it subscribes
    auto& cutter = handlerObject.addComponent<Cutter>();
    cutter.solver = &built.solver;
    cutter.rope = &built.rope;
    handlerObject.setActive(true);

    engine::SceneObject& knife = anchor("Knife", {-1, 8, 0});
    knife.tag = "Cutter";
    knife.addComponent<engine::SphereCollider>().radius = 0.2f;
    knife.addComponent<rope::RopeCollider>();
    // The knife moves from x = -0.9 to 1.0 in steps of 0.1, less than its radius of 0.2, so it
    // cannot skip the rope at x = 0.
    for (int i = 1; i <= 20; ++i) {
        knife.transform().setPosition({-1.f + 0.1f * float(i), 8.f, 0.f});
        step();
    }
    EXPECT_GE(cutter.tears, 1);
    seconds(0.5f);
    EXPECT_LT(body.transform().position().y, 4.f); // falling
    EXPECT_LT(glm::distance(built.rope.position(0), glm::vec3(0, 10, 0)), 1e-4f);
}

// A knife that jumps across a hanging rope between two steps: a plain collider misses it, a
// sweeping one touches it on the way, and a sweeping one whose path was restarted where it
// landed does not.
class KnifeJump : public EventsTest, public testing::WithParamInterface<std::tuple<bool, bool, int>> {};

TEST_P(KnifeJump, OnlyASweepAlongItsPathTouchesTheRopeItJumpedOver) {
    const auto [sweep, restart, expected] = GetParam();
    BuiltRope built = makeRope({0, 10, 0}, {0, 6, 0});
    engine::SceneObject& hook = anchor("Hook", {0, 10, 0});
    attach(built.rope, hook.transform(), 0, rope::AttachmentKind::Static);
    int touched = 0;
    built.solver.colliderContacts.subscribe([&](rope::RopeSolver&, const rope::CollisionEvent& e) {
        for (const auto& c : e.contacts)
            if (c.distance < 0.01f) ++touched;
    });
    engine::SceneObject& knife = anchor("Knife", {-3, 8, 0});
    knife.addComponent<engine::SphereCollider>().radius = 0.2f;
    auto& blade = knife.addComponent<rope::RopeCollider>();
    blade.sweep = sweep;
    step(2);
    // The knife starts 3 units away, so any later touch must come from the jump.
    ASSERT_EQ(touched, 0);
    knife.transform().setPosition({4.2f, 8, 0}); // past the rope in one step, between substeps
    // The restart has to follow the move, otherwise the path would still begin at x = -3.
    if (restart) blade.restartPath();
    step(1);
    // One jump may give several contacts, so the count is reduced to touched or not.
    EXPECT_EQ(touched > 0 ? 1 : 0, expected);
}

INSTANTIATE_TEST_SUITE_P(Kinds, KnifeJump,
                         testing::Values(std::make_tuple(false, false, 0), std::make_tuple(true, false, 1),
                                         std::make_tuple(true, true, 0)));

} // namespace
} // namespace hf::test
