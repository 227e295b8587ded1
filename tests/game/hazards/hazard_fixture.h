#pragma once
// The level world of the level tests, with what the hazards meet: creatures by tag (each with an
// animator below it, as the kill protocol wants), ground, and the hazards' sounds in the cache.
// Contacts that a rule table walks through are handed to the hazard directly; the physics drops
// show that the engine delivers them.
#include <string>

#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "game/level/kill_protocol.h"
#include "tests/game/level/hero_fixture.h"

namespace hazardtest {

using engine::SceneObject;
using engine::Transform;
using game::texts::kAnimDead;
using game::texts::kStateDeath;
using game::texts::kTagCharacter;
using game::texts::kTagGround;
using game::texts::kTagMonster;

inline constexpr const char* kBladeSound = "sounds/blade.wav";
inline constexpr const char* kKnockSound = "sounds/knock.wav";
inline constexpr const char* kBoomSound = "sounds/boom.wav";
inline constexpr const char* kBounceSound = "sounds/bounce.wav";

class HazardTest : public leveltest::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        game::Matter& matter = *game::GameSet::instance().matter;
        matter.cutAudio_Url = kBladeSound;
        matter.muzhuangAudio_Url = kKnockSound;
        matter.BoomAudio_Url = kBoomSound;
        matter.tanAudio_Url = kBounceSound;
        for (const char* sound : {kBladeSound, kKnockSound, kBoomSound, kBounceSound})
            cacheClip(sound, test_audio::clipOfLength(sound, 0.1));
    }

    SceneObject& make(const std::string& name, Transform* parent = nullptr, glm::vec3 at = glm::vec3(0.f)) {
        SceneObject& o = engine::world().createObject(name, parent ? parent : &map->transform());
        o.transform().setPosition(at);
        return o;
    }

    // A creature with a tag, a kinematic body, a small sphere and an animator on a child model.
    // Built in one construction scope, so the physics meets it with its fields set.
    SceneObject& makeCreature(const std::string& tag, glm::vec3 at, float radius = 0.05f) {
        engine::ConstructionScope scope;
        SceneObject& creature = make(tag, nullptr, at);
        creature.tag = tag;
        creature.addComponent<engine::Rigidbody>().isKinematic = true;
        creature.addComponent<engine::SphereCollider>().radius = radius;
        make("Model", &creature.transform()).addComponent<engine::Animator>();
        return creature;
    }

    static engine::Animator& animatorOf(const SceneObject& creature) { return *game::AnimatorOf(creature); }
    static bool dead(const SceneObject& creature) { return game::IsMarkedDead(creature); }
    // Marks it dead without playing the death state, so a later kill shows by the state.
    static void markDeadQuietly(const SceneObject& creature) { animatorOf(creature).setBool(kAnimDead, true); }
    static bool deathPlayed(const SceneObject& creature) { return animatorOf(creature).currentState() == kStateDeath; }

    static engine::Collision touching(SceneObject& other) {
        engine::Collision c;
        c.sceneObject = &other;
        return c;
    }

    static void syncPhysics() { engine::world().system<engine::PhysicsWorld>().syncTransforms(); }
};

} // namespace hazardtest
