#include <gtest/gtest.h>

#include <set>

#include "rope_fixture.h"

namespace hf::test {
namespace {

constexpr int kKnifeCategory = 1 << 3;

class CollisionTest : public RopeTest {
protected:
    // A horizontal rope from (-2, 5) to (2, 5), fixed at both ends.
    BuiltRope fixedRope(int filter = rope::filter::kDefault) {
        BuiltRope built = makeRope(blueprint({-2, 5, 0}, {2, 5, 0}, filter));
        attach(built.rope, anchor("Left", {-2, 5, 0}).transform(), 0, rope::AttachmentKind::Static);
        attach(built.rope, anchor("Right", {2, 5, 0}).transform(), 1, rope::AttachmentKind::Static);
        return built;
    }

    engine::SphereCollider& knife(const glm::vec3& position, int filter = rope::filter::kDefault) {
        engine::SceneObject& o = anchor("Knife", position);
        o.tag = "Cutter";
        auto& sphere = o.addComponent<engine::SphereCollider>();
        sphere.radius = 0.2f;
        o.addComponent<rope::RopeCollider>().filter = filter;
        return sphere;
    }

    // Moves the knife from y = 6.5 down to y = 3.5 at x = 1 and collects the contacts.
    std::vector<rope::Contact> sweep(BuiltRope& built, engine::SphereCollider& blade) {
        std::vector<rope::Contact> contacts;
        built.solver.colliderContacts.subscribe([&](rope::RopeSolver& sender, const rope::CollisionEvent& e) {
            EXPECT_EQ(&sender, &built.solver);
            contacts.insert(contacts.end(), e.contacts.begin(), e.contacts.end());
        });
        for (int i = 0; i <= 30; ++i) {
            blade.transform().setPosition({1.f, 6.5f - 0.1f * float(i), 0.f});
            step();
        }
        return contacts;
    }
};

TEST_F(CollisionTest, KnifeSweptAcrossTheRopeReportsTheParticlesItTouches) {
    BuiltRope built = fixedRope();
    step();
    engine::SphereCollider& blade = knife({1, 6.5f, 0});
    const auto contacts = sweep(built, blade);

    const int knifeIndex = blade.sceneObject().getComponent<rope::RopeCollider>()->index();
    std::set<int> touched;
    for (const rope::Contact& c : contacts) {
        ASSERT_GE(c.bodyA, 0);
        ASSERT_LT(c.bodyA, built.solver.simplexCount());
        EXPECT_EQ(c.bodyB, knifeIndex);
        EXPECT_EQ(rope::ColliderRegistry::get().collider(c.bodyB), &blade);
        EXPECT_LT(c.distance, built.solver.collisionMargin);
        EXPECT_GT(c.distance, -0.35f);
        if (c.distance < 0.01f) touched.insert(built.solver.simplices()[std::size_t(c.bodyA)]);
    }
    // The particles at x = 0.8, 1.0 and 1.2 lie within the blade's reach. The rope is taut and
    // does not stretch, so the blade pushing into it can wrap it round itself as far as the next
    // particle on either side (x = 0.6 or 1.4), but no farther.
    for (int particle : {14, 15, 16}) EXPECT_TRUE(touched.contains(particle)) << particle;
    for (int particle : touched) EXPECT_TRUE(particle >= 13 && particle <= 17) << particle;
}

TEST_F(CollisionTest, FilterThatExcludesTheColliderNeverReportsIt) {
    struct Case {
        const char* name;
        int ropeFilter, knifeFilter;
    };
    const int ropeWithoutKnife = rope::filter::make(1u, rope::filter::kEverything & ~unsigned(kKnifeCategory));
    const int knifeWithoutRope = rope::filter::make(kKnifeCategory, rope::filter::kEverything & ~1u);
    for (const Case& c : {Case{"rope mask", ropeWithoutKnife, rope::filter::make(kKnifeCategory, 0xFFFF)},
                          Case{"knife mask", rope::filter::kDefault, knifeWithoutRope}}) {
        SCOPED_TRACE(c.name);
        engine::world().reset();
        BuiltRope built = fixedRope(c.ropeFilter);
        step();
        engine::SphereCollider& blade = knife({1, 6.5f, 0}, c.knifeFilter);
        EXPECT_TRUE(sweep(built, blade).empty());
        EXPECT_GT(built.rope.position(15).y, 4.9f); // passed through without pushing
    }
}

TEST_F(CollisionTest, RopeComesToRestOnABoxAndReportsTouching) {
    engine::SceneObject& floor = anchor("Floor", {0, 0, 0});
    floor.addComponent<engine::BoxCollider>().size = {6, 1, 1};
    const int floorIndex = floor.addComponent<rope::RopeCollider>().index();
    BuiltRope built = makeRope({-1, 2, 0}, {1, 2, 0});
    int touching = 0;
    built.solver.colliderContacts.subscribe([&](rope::RopeSolver&, const rope::CollisionEvent& e) {
        touching = 0;
        for (const auto& c : e.contacts) touching += c.bodyB == floorIndex && std::abs(c.distance) < 0.01f;
    });
    seconds(2.f);
    for (int i = 0; i < built.rope.activeParticleCount(); ++i) EXPECT_NEAR(built.rope.position(i).y, 0.6f, 0.01f);
    EXPECT_EQ(touching, built.rope.activeParticleCount());
}

TEST_F(CollisionTest, FreePieceDroppedUprightOntoTheFloorFallsOverAndLiesAtItsLength) {
    // A piece that nothing holds, exactly upright, lands on its lower end. A rope cannot carry
    // its own weight standing: it has to give way, and end up lying on the floor at its length,
    // neither standing like a rod nor heaped in one spot.
    engine::SceneObject& floor = anchor("Floor", {0, 0, 0});
    floor.addComponent<engine::BoxCollider>().size = {8, 1, 1}; // top at y = 0.5
    floor.addComponent<rope::RopeCollider>();
    BuiltRope built = makeRope({0, 0.8f, 0}, {0, 2.8f, 0});
    const rope::Rope& r = built.rope;
    float restLength = 0;
    for (const auto& e : r.elements()) restLength += e.restLength;
    seconds(4.f);
    float top = -1e9f, length = 0;
    for (int i = 0; i < r.activeParticleCount(); ++i) top = std::max(top, r.position(i).y);
    for (const auto& e : r.elements()) length += glm::distance(r.position(e.first), r.position(e.second));
    const glm::vec3 span = r.position(lastParticle(r)) - r.position(0);
    EXPECT_LT(top, 0.75f) << "the piece still stands";
    EXPECT_GT(length, 0.97f * restLength);
    EXPECT_GT(std::abs(span.x), 0.5f * restLength) << "the piece lies heaped, not along the floor";
}

TEST_F(CollisionTest, RopeDrawnOverAnEdgeByItsSinkingAnchorKeepsItsLength) {
    // The rope lies on a ledge and is fixed on the ledge's side face, just below the edge; the
    // anchor sinks fast and drags the rope over the edge, which pushes the particles it wraps.
    engine::SceneObject& ledge = anchor("Ledge", {3, -1, 0});
    ledge.addComponent<engine::BoxCollider>().size = {4, 2, 1}; // top at y = 0, left face at x = 1
    ledge.addComponent<rope::RopeCollider>();
    engine::SceneObject& hook = anchor("Hook", {1, -0.2f, 0});
    BuiltRope built = makeRope({4, 0.1f, 0}, {1, -0.2f, 0});
    attach(built.rope, hook.transform(), 1, rope::AttachmentKind::Static);
    step(30); // settles on the ledge
    float worst = 0;
    for (int i = 1; i <= 30; ++i) {
        hook.transform().setPosition({1.f, -0.2f - 0.2f * float(i), 0.f});
        step();
        worst = std::max(worst, worstElementStretch(built.rope));
    }
    EXPECT_LT(built.rope.position(0).y, -2.f); // dragged over the edge and off the ledge
    EXPECT_LE(worst, 0.03f);
}

TEST_F(CollisionTest, TriggerReportsContactsButLetsTheRopeThrough) {
    engine::SceneObject& zone = anchor("Zone", {0, 0, 0});
    auto& box = zone.addComponent<engine::BoxCollider>();
    box.size = {6, 1, 1};
    box.isTrigger = true;
    zone.addComponent<rope::RopeCollider>();
    BuiltRope built = makeRope({-1, 2, 0}, {1, 2, 0});
    std::size_t reported = 0;
    built.solver.colliderContacts.subscribe(
        [&](rope::RopeSolver&, const rope::CollisionEvent& e) { reported += e.contacts.size(); });
    seconds(1.f);
    EXPECT_GT(reported, 0u);
    EXPECT_LT(built.rope.position(5).y, -2.f);
}

TEST_F(CollisionTest, MovingColliderPushesAHangingRope) {
    engine::SceneObject& hook = anchor("Hook", {0, 5, 0});
    BuiltRope built = makeRope({0, 5, 0}, {0, 3, 0});
    attach(built.rope, hook.transform(), 0, rope::AttachmentKind::Static);
    engine::SceneObject& paddle = anchor("Paddle", {-1, 3.5f, 0});
    paddle.addComponent<engine::BoxCollider>().size = {0.4f, 0.4f, 1.f};
    paddle.addComponent<rope::RopeCollider>();
    for (int i = 1; i <= 25; ++i) {
        paddle.transform().setPosition({-1.f + 0.04f * float(i), 3.5f, 0.f});
        step();
    }
    // The paddle's right face is now at x = 0.2: the rope's low part was pushed past it.
    EXPECT_GT(built.rope.position(8).x, 0.2f + 0.1f - 0.02f);
}

TEST_F(CollisionTest, RopesOfOneSolverCollideWithEachOther) {
    BuiltRope base = fixedRope();
    engine::SceneObject& second = engine::world().createObject("Second", &base.solver.transform());
    auto& falling = second.addComponent<rope::Rope>();
    falling.setBlueprint(blueprint({-0.5f, 6, 0}, {0.5f, 6, 0}));
    ASSERT_EQ(base.solver.ropes().size(), 2u);
    EXPECT_EQ(falling.solverIndex(0), base.rope.particleCapacity());
    EXPECT_EQ(base.solver.simplexCount(), 21 + 6);

    std::size_t contacts = 0;
    base.solver.particleContacts.subscribe([&](rope::RopeSolver& s, const rope::CollisionEvent& e) {
        for (const auto& c : e.contacts) {
            ++contacts;
            rope::Rope* a = s.ropeOf(s.simplices()[std::size_t(c.bodyA)]);
            rope::Rope* b = s.ropeOf(s.simplices()[std::size_t(c.bodyB)]);
            EXPECT_NE(a, b);
            EXPECT_TRUE(a == &falling || b == &falling);
        }
    });
    seconds(1.f);
    EXPECT_GT(contacts, 0u);
    // It came to lie along the fixed rope instead of falling through it.
    for (int k = 0; k < falling.activeParticleCount(); ++k) EXPECT_GT(falling.position(k).y, 4.95f);
}


// Ropes lying along different axes (one along z has every particle at the same x) and one far
// away: the falling rope meets both ropes it crosses, and none it does not.
TEST_F(CollisionTest, CrossingRopesOfOneSolverAllMeetWhateverTheirDirection) {
    BuiltRope alongX = fixedRope();
    const auto fixedChild = [&](const char* name, glm::vec3 from, glm::vec3 to) -> rope::Rope& {
        engine::SceneObject& o = engine::world().createObject(name, &alongX.solver.transform());
        auto& r = o.addComponent<rope::Rope>();
        r.setBlueprint(blueprint(from, to));
        attach(r, anchor(std::string(name) + "A", from).transform(), 0, rope::AttachmentKind::Static);
        attach(r, anchor(std::string(name) + "B", to).transform(), 1, rope::AttachmentKind::Static);
        return r;
    };
    rope::Rope& alongZ = fixedChild("AlongZ", {0.5f, 5, -2}, {0.5f, 5, 2});
    rope::Rope& farAway = fixedChild("FarAway", {20, 5, -2}, {20, 5, 2});
    engine::SceneObject& fallingObject = engine::world().createObject("Falling", &alongX.solver.transform());
    auto& falling = fallingObject.addComponent<rope::Rope>();
    falling.setBlueprint(blueprint({-0.5f, 6, -0.5f}, {1.5f, 6, 0.5f}));

    std::set<const rope::Rope*> touched;
    alongX.solver.particleContacts.subscribe([&](rope::RopeSolver& s, const rope::CollisionEvent& e) {
        for (const auto& c : e.contacts) {
            const rope::Rope* a = s.ropeOf(s.simplices()[std::size_t(c.bodyA)]);
            const rope::Rope* b = s.ropeOf(s.simplices()[std::size_t(c.bodyB)]);
            EXPECT_NE(a, b);
            if (a == &falling) touched.insert(b);
            if (b == &falling) touched.insert(a);
        }
    });
    seconds(1.f);
    EXPECT_TRUE(touched.count(&alongX.rope));
    EXPECT_TRUE(touched.count(&alongZ));
    EXPECT_FALSE(touched.count(&farAway));
    // It hangs draped over the two it crossed (falling freely it would be 5 units lower by now).
    for (int k = 0; k < falling.activeParticleCount(); ++k) EXPECT_GT(falling.position(k).y, 4.f);
}

} // namespace
} // namespace hf::test
