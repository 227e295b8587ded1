#pragma once
// The level world of the hero tests, plus what ropes need: a rope solver template built in code
// and put in the asset cache under the configured path, the rope materials, two rope snap sounds,
// vibration switched on with the SDK's native layer replaced by a recorder, a level node with a
// hooks node under it (builders hang under the hooks, so their ropes' solvers go under the
// level), and builders for hooks, hanging weights and the knife.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render_scene/mesh_renderer.h"
#include "engine/rope/collider_registry.h"
#include "engine/rope/extruded_rope_renderer.h"
#include "engine/rope/rigidbody_link.h"
#include "engine/rope/rope.h"
#include "engine/rope/rope_collider.h"
#include "engine/rope/rope_solver.h"
#include "engine/tween/tween_system.h"
#include "game/level/collision_event_handler.h"
#include "game/level/rope_builder.h"
#include "tests/game/flow_support/recording_sdk.h"
#include "tests/game/level/hero_fixture.h"

namespace leveltest {

inline constexpr const char* kSolverTemplate = "templates/test_rope_solver.json";
inline constexpr const char* kSnap0 = "sounds/snap0.wav";
inline constexpr const char* kSnap1 = "sounds/snap1.wav";

// The parts of one rope that a builder made.
struct BuiltRope {
    engine::rope::RopeSolver* solver = nullptr;
    engine::rope::Rope* rope = nullptr;
    game::CollisionEventHandler* handler = nullptr;
    // The rope's attachments in the order the builder added them: start, far end.
    std::vector<engine::rope::ParticleAttachment*> attachments;
};

class RopeTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        engine::world().system<engine::tween::TweenSystem>();
        game::GameSet& hub = game::GameSet::instance();
        hub.matter->ropeSolver_Url = kSolverTemplate;
        hub.matter->shengziduanAudio_Url = {kSnap0, kSnap1};
        for (const char* sound : {kSnap0, kSnap1}) cacheClip(sound, test_audio::clipOfLength(sound, 0.1));
        hub.userData.setData.isShakeOn = true;
        sdk = &flow_test::RecordingNative::Install();
        manager->ropeMeterial = {material("rope0"), material("rope1")};
        cacheTemplate(kSolverTemplate, makeSolverTemplate());
        level = &engine::world().createObject("Level", &map->transform());
        hooks = &engine::world().createObject("Hooks", &level->transform());
    }
    void TearDown() override {
        flow_test::RecordingNative::Install(); // drop what this test recorded
        LevelTest::TearDown();
    }

    // A solver with its contact handler, and below it one rope drawn as a tube.
    SceneObject& makeSolverTemplate() {
        auto& w = engine::world();
        SceneObject& root = w.createObject("RopeSolver", &templates->transform());
        root.addComponent<engine::rope::RopeSolver>();
        auto& handler = root.addComponent<game::CollisionEventHandler>();
        SceneObject& ropeObject = w.createObject("Rope", &root.transform());
        handler.rope = &ropeObject.addComponent<engine::rope::Rope>();
        ropeObject.addComponent<engine::MeshRenderer>();
        ropeObject.addComponent<engine::rope::ExtrudedRopeRenderer>();
        return root;
    }

    // A rope builder at a world position, under the hooks node.
    game::CUUU& makeBuilder(glm::vec3 at, const std::string& name = "Hook") {
        SceneObject& o = engine::world().createObject(name, &hooks->transform());
        o.transform().setPosition(at);
        return o.addComponent<game::CUUU>();
    }

    // The child where a rope ends on a hanging object.
    static Transform& addRopePoint(SceneObject& on, glm::vec3 localOffset) {
        SceneObject& point = engine::world().createObject(std::string(game::texts::kRopeEndPointName), &on.transform());
        point.transform().localPosition = localOffset;
        return point.transform();
    }

    // A box of mass 1 that the rope pulls, its rope end 0.5 above its centre.
    SceneObject& makeWeight(glm::vec3 at, const std::string& name = "Weight") {
        engine::ConstructionScope scope;
        SceneObject& o = engine::world().createObject(name, &level->transform());
        o.transform().setPosition(at);
        o.addComponent<engine::Rigidbody>().constraints = engine::RigidbodyConstraints::FreezeRotation;
        o.addComponent<engine::BoxCollider>().size = glm::vec3(0.5f);
        o.addComponent<engine::rope::RigidbodyLink>();
        addRopePoint(o, {0.f, 0.5f, 0.f});
        return o;
    }

    // A knife as the game scene has one: a trigger sphere tagged as the cutter (or with `tag`)
    // that ropes report contacts with, without being pushed by it.
    SceneObject& makeKnife(glm::vec3 at, std::string tag = std::string(game::texts::kTagCutter)) {
        engine::ConstructionScope scope;
        SceneObject& o = engine::world().createObject("Knife", &level->transform());
        o.tag = std::move(tag);
        o.transform().setPosition(at);
        auto& blade = o.addComponent<engine::SphereCollider>();
        blade.radius = 0.3f;
        blade.isTrigger = true;
        o.addComponent<engine::rope::RopeCollider>();
        return o;
    }
    static int colliderIndex(const SceneObject& knife) { return knife.getComponent<engine::rope::RopeCollider>()->index(); }

    // The ropes built so far, in the order their solvers were made.
    static std::vector<BuiltRope> builtRopes() {
        std::vector<BuiltRope> out;
        for (auto* solver : engine::world().findObjectsOfType<engine::rope::RopeSolver>()) {
            BuiltRope built;
            built.solver = solver;
            built.handler = solver->sceneObject().getComponent<game::CollisionEventHandler>();
            built.rope = solver->sceneObject().getComponentInChildren<engine::rope::Rope>();
            if (built.rope) built.attachments = built.rope->sceneObject().getComponents<engine::rope::ParticleAttachment>();
            out.push_back(built);
        }
        return out;
    }

    // Whether the rope has parted at element `e` (its end is no longer the next particle).
    static bool torn(const engine::rope::Rope& rope, int e) {
        const auto& element = rope.elements().at(std::size_t(e));
        return element.second != element.first + 1;
    }
    static int tornCount(const engine::rope::Rope& rope) {
        int count = 0;
        for (std::size_t e = 0; e < rope.elements().size(); ++e) count += torn(rope, int(e));
        return count;
    }

    // A contact event of one contact, as the solver reports it.
    static engine::rope::CollisionEvent contactEvent(float distance, int simplex, int collider) {
        engine::rope::CollisionEvent e;
        engine::rope::Contact contact;
        contact.distance = distance;
        contact.bodyA = simplex;
        contact.bodyB = collider;
        e.contacts.push_back(contact);
        return e;
    }

    flow_test::RecordingNative* sdk = nullptr;
    SceneObject* level = nullptr;
    SceneObject* hooks = nullptr;
};

} // namespace leveltest
