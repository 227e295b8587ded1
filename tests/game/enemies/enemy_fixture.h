#pragma once
// Builders for the enemies and their targets on the level pieces' fixture: creatures with a tag,
// a collider and an animator, gun cats, melee monsters, snakes and cannons with their parts, and
// a game manager whose battle music can be watched.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween_system.h"
#include "game/enemies/cannon.h"
#include "game/enemies/cannon_shell.h"
#include "game/enemies/gun_cat.h"
#include "game/enemies/melee_monster.h"
#include "game/enemies/snake.h"
#include "game/level/kill_protocol.h"
#include "game/texts.h"
#include "tests/game/level/hero_fixture.h"

namespace enemytest {

using engine::SceneObject;
using engine::Transform;
namespace texts = game::texts;

inline constexpr float kGroundTop = 0.f;

class EnemyTest : public leveltest::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        manager->isStart = true;
        SceneObject& music = engine::world().createObject("Music");
        bgm = &music.addComponent<engine::AudioSource>();
        bgm->playOnAwake = false;
        manager->BGM = bgm;
        manager->MTBGM = test_audio::clipOfLength("battle.wav", 10.0);
        bullet = &engine::world().createObject("Bullet", &templates->transform());
        shell = &engine::world().createObject("Shell", &templates->transform());
        shell->addComponent<game::paodan>();
        shots = &make("Shots");
    }

    SceneObject& make(const std::string& name, Transform* parent = nullptr) {
        return engine::world().createObject(name, parent ? parent : &map->transform());
    }

    // A creature standing still at `at` (its origin at its feet): a tag, a kinematic body, a box
    // 1 wide and 2 high above its feet, and an animator on its model.
    SceneObject& creature(const std::string& tag, glm::vec3 at, const std::string& name = "Creature") {
        SceneObject& o = make(name);
        o.tag = tag;
        o.transform().setPosition(at);
        o.addComponent<engine::Rigidbody>().isKinematic = true;
        auto& box = o.addComponent<engine::BoxCollider>();
        box.center = glm::vec3(0.f, 1.f, 0.f);
        box.size = glm::vec3(1.f, 2.f, 1.f);
        make("Model", &o.transform()).addComponent<engine::Animator>();
        return o;
    }

    static engine::Animator& animatorOf(const SceneObject& o) { return *game::AnimatorOf(o); }
    static bool dead(const SceneObject& o) { return game::IsMarkedDead(o); }

    // A gun cat standing on the ground at x, facing left; its scan centre 1 above its feet.
    game::Cat& gunCat(float x, bool onGround = true, float y = kGroundTop) {
        SceneObject& o = make(std::string(texts::kCatExcludedName1));
        o.tag = std::string(texts::kTagCharacter);
        o.transform().setPosition(glm::vec3(x, y, 0.f));
        o.transform().setEulerAngles(glm::vec3(0.f, 270.f, 0.f));
        auto& body = o.addComponent<engine::Rigidbody>();
        body.constraints = engine::RigidbodyConstraints::FreezeRotation;
        auto& capsule = o.addComponent<engine::CapsuleCollider>();
        capsule.center = glm::vec3(0.f, 1.f, 0.f);
        capsule.radius = 0.45f;
        capsule.height = 2.f;
        auto& cat = o.addComponent<game::Cat>();
        make("Model", &o.transform()).addComponent<engine::Animator>();
        SceneObject& muzzle = make("Muzzle", &o.transform());
        muzzle.transform().localPosition = glm::vec3(0.f, 1.f, 1.f);
        SceneObject& scan = make("ScanCentre", &o.transform());
        scan.transform().localPosition = glm::vec3(0.f, 1.f, 0.f);
        SceneObject& blood = make("Blood", &o.transform());
        blood.addComponent<engine::ParticleSystem>().playOnAwake = false;
        cat.GUNPos = &muzzle.transform();
        cat.AttPos = &scan.transform();
        cat.bulletObj = bullet;
        cat.BulletPar = &shots->transform();
        cat.BloodP = blood.getComponent<engine::ParticleSystem>();
        if (onGround && !groundMade) {
            makeGround(kGroundTop);
            groundMade = true;
        }
        return cat;
    }

    // A melee monster on the ground at x; its scan centre 1 above its feet.
    game::Guaiwu& monster(float x) {
        SceneObject& o = make("Monster");
        o.tag = std::string(texts::kTagMonster);
        o.transform().setPosition(glm::vec3(x, kGroundTop, 0.f));
        auto& body = o.addComponent<engine::Rigidbody>();
        body.constraints = engine::RigidbodyConstraints::FreezeRotation;
        auto& box = o.addComponent<engine::BoxCollider>();
        box.center = glm::vec3(0.f, 1.f, 0.f);
        box.size = glm::vec3(1.2f, 2.f, 1.f);
        auto& m = o.addComponent<game::Guaiwu>();
        make("Model", &o.transform()).addComponent<engine::Animator>();
        SceneObject& scan = make("ScanCentre", &o.transform());
        scan.transform().localPosition = glm::vec3(0.f, 1.f, 0.f);
        m.AttPos = &scan.transform();
        if (!groundMade) {
            makeGround(kGroundTop);
            groundMade = true;
        }
        return m;
    }

    // A snake in its pit at x, resting at world height 0.
    game::snack& snake(float x) {
        SceneObject& pit = make("SnakePit");
        pit.transform().setPosition(glm::vec3(x, 0.f, 0.f));
        SceneObject& o = make("Snake", &pit.transform());
        o.tag = std::string(texts::kTagSnake);
        auto& trigger = o.addComponent<engine::BoxCollider>();
        trigger.isTrigger = true;
        auto& s = o.addComponent<game::snack>();
        s.ani = &o.addComponent<engine::Animator>();
        SceneObject& head = make("Head", &o.transform());
        head.transform().localPosition = glm::vec3(0.f, 0.46f, 0.f);
        s.attTran = &head.transform();
        s.AttAni = &head.addComponent<engine::Animator>();
        return s;
    }

    // A cannon at `at` with its scan centre there too; T is dapao or dapao33.
    template <class T>
    T& cannon(glm::vec3 at) {
        SceneObject& o = make("Cannon");
        o.transform().setPosition(at);
        o.addComponent<engine::BoxCollider>().size = glm::vec3(1.f);
        auto& c = o.addComponent<T>();
        c.ani = &make("Model", &o.transform()).template addComponent<engine::Animator>();
        c.paodanObj = shell;
        c.paodanPar = &shots->transform();
        c.paodanPos = &o.transform();
        c.AttPos = &o.transform();
        return c;
    }

    SceneObject& wallAt(glm::vec3 at) {
        SceneObject& w = make("Wall");
        w.transform().setPosition(at);
        return w;
    }

    std::size_t shotsInFlight() const { return shots->transform().childCount(); }

    engine::AudioSource* bgm = nullptr;
    SceneObject* bullet = nullptr;
    SceneObject* shell = nullptr;
    SceneObject* shots = nullptr;
    bool groundMade = false;
};

} // namespace enemytest
