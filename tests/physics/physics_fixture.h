#pragma once
// Shared set-up for the physics tests: an empty world, default layers, and small builders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collision.h"
#include "engine/physics/colliders.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace hf::test {

// Writes down every trigger and contact entry its object hears of.
class EventRecorder final : public engine::Behaviour {
public:
    struct Contact {
        std::string colliderObject; // object of the other collider
        std::string otherObject;    // Collision::sceneObject
        bool otherHasBody = false;
        std::size_t points = 0;
        glm::vec3 normal{0.f};      // of the first point
        glm::vec3 relativeVelocity{0.f};
    };
    std::vector<std::string> triggers; // object names of the other colliders
    std::vector<Contact> contacts;

    void onTriggerEnter(engine::Collider& other) override { triggers.push_back(other.sceneObject().name); }
    void onContactEnter(const engine::Collision& c) override {
        Contact r;
        r.colliderObject = c.collider->sceneObject().name;
        r.otherObject = c.sceneObject->name;
        r.otherHasBody = c.rigidbody != nullptr;
        r.points = c.contacts.size();
        if (!c.contacts.empty()) r.normal = c.contacts.front().normal;
        r.relativeVelocity = c.relativeVelocity;
        contacts.push_back(r);
    }
};

class PhysicsTest : public ::testing::Test {
public:
    static constexpr float kNoLimit = engine::PhysicsWorld::kInfinity;

protected:
    void SetUp() override {
        engine::world().reset();
        engine::Layers::reset();
    }
    void TearDown() override {
        engine::world().reset();
        engine::Layers::reset();
    }

    engine::PhysicsWorld& physics() { return engine::world().system<engine::PhysicsWorld>(); }

    // One frame of exactly one fixed step.
    void step(int count = 1) {
        for (int i = 0; i < count; ++i) engine::world().frame(engine::Time::kFixedDeltaTime);
    }

    engine::SceneObject& object(const std::string& name, const glm::vec3& position, int layer = 0,
                                engine::Transform* parent = nullptr) {
        engine::SceneObject& o = engine::world().createObject(name, parent);
        o.layer = layer;
        if (parent) o.transform().localPosition = position;
        else o.transform().setPosition(position);
        return o;
    }

    // A static box collider on a new object.
    engine::BoxCollider& staticBox(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                                   int layer = 0, bool trigger = false) {
        engine::SceneObject& o = object(name, position, layer);
        auto& box = o.addComponent<engine::BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        physics().syncTransforms();
        return box;
    }

    // A rigid body with one unit box collider on a new object.
    engine::Rigidbody& bodyBox(const std::string& name, const glm::vec3& position, bool kinematic = false,
                               bool gravity = true, int layer = 0) {
        engine::SceneObject& o = object(name, position, layer);
        auto& body = o.addComponent<engine::Rigidbody>();
        body.isKinematic = kinematic;
        body.useGravity = gravity;
        o.addComponent<engine::BoxCollider>();
        physics().syncTransforms();
        return body;
    }

    static std::vector<std::string> names(const std::vector<engine::Collider*>& colliders) {
        std::vector<std::string> out;
        for (auto* c : colliders) out.push_back(c->sceneObject().name);
        return out;
    }
};

} // namespace hf::test
