#pragma once
// Shared set-up for the rope tests: an empty world and builders for ropes, anchors and bodies.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/colliders.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/rope/particle_attachment.h"
#include "engine/rope/rigidbody_link.h"
#include "engine/rope/rope.h"
#include "engine/rope/rope_blueprint.h"
#include "engine/rope/rope_collider.h"
#include "engine/rope/rope_solver.h"
#include "engine/rope/rope_world.h"

namespace hf::test {

namespace rope = engine::rope;

struct BuiltRope {
    rope::RopeSolver& solver;
    rope::Rope& rope;
};

class RopeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::world().reset();
        engine::Layers::reset();
        engine::world().system<engine::PhysicsWorld>();
    }
    void TearDown() override {
        engine::world().reset();
        engine::Layers::reset();
    }

    rope::RopeWorld& ropeWorld() { return engine::world().system<rope::RopeWorld>(); }

    // Frames of exactly one physics step each.
    static void step(int count = 1) {
        for (int i = 0; i < count; ++i) engine::world().frame(engine::Time::kFixedDeltaTime);
    }
    static void seconds(float s) { step(int(s / engine::Time::kFixedDeltaTime + 0.5f)); }

    // A two-point blueprint the way the game builds its ropes.
    static rope::RopeBlueprint blueprint(const glm::vec3& from, const glm::vec3& to,
                                         int filter = rope::filter::kDefault, float resolution = 0.5f,
                                         int pooled = 100) {
        rope::RopeBlueprint b;
        b.resolution = resolution;
        b.pooledParticles = pooled;
        b.path.clear();
        b.path.insertControlPoint(0, {.position = from, .filter = filter, .name = "start"});
        b.path.insertControlPoint(1, {.position = to, .filter = filter, .name = "end"});
        b.path.flushEvents();
        return b;
    }

    // A solver object with one rope below it, set up from the blueprint.
    static BuiltRope makeRope(const rope::RopeBlueprint& b, const std::string& name = "Solver") {
        engine::SceneObject& solverObject = engine::world().createObject(name);
        auto& solver = solverObject.addComponent<rope::RopeSolver>();
        engine::SceneObject& ropeObject = engine::world().createObject("Rope", &solverObject.transform());
        auto& r = ropeObject.addComponent<rope::Rope>();
        r.setBlueprint(b);
        return {solver, r};
    }
    static BuiltRope makeRope(const glm::vec3& from, const glm::vec3& to, const std::string& name = "Solver") {
        return makeRope(blueprint(from, to), name);
    }

    static rope::ParticleAttachment& attach(rope::Rope& r, engine::Transform& target, int group,
                                            rope::AttachmentKind kind) {
        auto& a = r.sceneObject().addComponent<rope::ParticleAttachment>();
        a.target = &target;
        a.particleGroup = r.blueprint()->groups().at(std::size_t(group));
        a.kind = kind;
        return a;
    }

    static engine::SceneObject& anchor(const std::string& name, const glm::vec3& position) {
        engine::SceneObject& o = engine::world().createObject(name);
        o.transform().setPosition(position);
        return o;
    }

    // A dynamic sphere body with a rigid-body link, as the game's hanging objects carry.
    static engine::Rigidbody& linkedBody(const std::string& name, const glm::vec3& position, float mass) {
        engine::SceneObject& o = anchor(name, position);
        auto& body = o.addComponent<engine::Rigidbody>();
        body.mass = mass;
        o.addComponent<engine::SphereCollider>().radius = 0.25f;
        o.addComponent<rope::RigidbodyLink>();
        engine::world().system<engine::PhysicsWorld>().syncTransforms();
        return body;
    }

    // A rope from a fixed point down to a body, static at the top and dynamic at the bottom.
    BuiltRope hangBody(engine::Rigidbody& body, const glm::vec3& top, const std::string& name = "Solver") {
        engine::SceneObject& hook = anchor(name + "Hook", top);
        BuiltRope built = makeRope(top, body.transform().position(), name);
        attach(built.rope, hook.transform(), 0, rope::AttachmentKind::Static);
        attach(built.rope, body.transform(), 1, rope::AttachmentKind::Dynamic);
        return built;
    }

    static int lastParticle(const rope::Rope& r) { return r.blueprint()->groups().at(1).particleIndices.at(0); }

    // The most any element of the rope is stretched, as a fraction of its rest length.
    static float worstElementStretch(const rope::Rope& r) {
        float worst = 0;
        for (const auto& e : r.elements())
            worst = std::max(worst, glm::distance(r.position(e.first), r.position(e.second)) / e.restLength - 1.f);
        return worst;
    }
};

} // namespace hf::test
