#pragma once
// A small level world over the real physics: the hub configured in memory (no archive: the skin
// templates and sounds sit in the asset cache), a sound player whose backend records what it
// plays, a game manager that is never switched on (so it does no start-up of its own) with a
// screen that records what it is asked to show, and builders for the hero, ground and zones.
// Frames are 0.02 s, so every frame is one physics step.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/assets/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/colliders.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render_scene/material.h"
#include "engine/render_scene/mesh_renderer.h"
#include "engine/rope/particle_attachment.h"
#include "engine/rope/rigidbody_link.h"
#include "engine/rope/rope.h"
#include "engine/rope/rope_blueprint.h"
#include "engine/rope/rope_solver.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/flow/game_manager.h"
#include "game/data/game_set.h"
#include "game/level/blood.h"
#include "game/level/player.h"
#include "game/ui/screen_base.h"
#include "game/services/audio_manager.h"
#include "game/services/resource_manager.h"
#include "game/texts.h"
#include "tests/audio/recording_backend.h"
#include "tests/game/harness/fresh_state.h"

namespace leveltest {

using engine::SceneObject;
using engine::Transform;

// The win and loss screen: remembers each form it was asked for.
class RecordingScreen final : public game::UI {
public:
    using game::UI::ShowUI;
    std::vector<bool> asked;
    void ShowUI(bool isWin) override { asked.push_back(isWin); }
};

inline constexpr const char* kSkinA = "skin_0";
inline constexpr const char* kSkinB = "skin_1";
inline constexpr const char* kLandSound = "sounds/land.wav";
inline constexpr const char* kDeadSound = "sounds/dead.wav";
inline constexpr const char* kWalkSound = "sounds/walk.wav";
inline constexpr const char* kWinSound = "sounds/win.wav";

struct Hero {
    SceneObject* object = nullptr;
    game::Player* player = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::CapsuleCollider* capsule = nullptr;
    engine::rope::RigidbodyLink* link = nullptr;

    Transform& transform() const { return object->transform(); }
    engine::Animator& animator() const { return *player->ani; }
    SceneObject& model() const { return *player->nowModel; }
};

class LevelTest : public testing::Test {
protected:
    static constexpr float kStep = engine::Time::kFixedDeltaTime;

    void SetUp() override {
        hf::test::resetGlobalState();
        engine::Time::setTargetFrameRate(50);
        engine::audio::setBackend(std::make_unique<test_audio::RecordingBackend>(voices));
        game::GameSet& hub = game::GameSet::instance();
        hub.configLoaded = true; // start-up is not under test: the hub is filled here
        hub.matter = std::make_shared<game::Matter>();
        hub.matter->luodiAudio_Url = kLandSound;
        hub.matter->DeadAudio_Url = kDeadSound;
        hub.matter->playWalkAudio_Url = kWalkSound;
        hub.matter->WinAudio_Url = kWinSound;
        hub.matter->allSkin = {skinConfig(kSkinA), skinConfig(kSkinB)};
        hub.userData.nowSkinId = kSkinA;
        hub.userData.setData.isShakeOn = false; // no SDK here
        engine::world().system<engine::PhysicsWorld>();

        for (const char* sound : {kLandSound, kDeadSound, kWalkSound, kWinSound})
            cacheClip(sound, test_audio::clipOfLength(sound, 0.1));
        templates = &engine::world().createObject("Templates");
        templates->setActive(false);
        cacheTemplate(skinPath(kSkinA), makeSkinModel(kSkinA));
        cacheTemplate(skinPath(kSkinB), makeSkinModel(kSkinB));

        SceneObject& sound = engine::world().createObject("Sound");
        auto& source = sound.addComponent<engine::AudioSource>();
        source.playOnAwake = false;
        sound.addComponent<game::AudioManager>().source = &source;

        SceneObject& managerObject = engine::world().createObject("GameManager");
        managerObject.setActive(false);
        manager = &managerObject.addComponent<game::GameManager>();
        hub.gameManager = manager;
        SceneObject& screenObject = engine::world().createObject("GameOverUI", &managerObject.transform());
        screen = &screenObject.addComponent<RecordingScreen>();
        manager->gameOverUI = screen;
        manager->WropeMeterial = {material("waist0"), material("waist1")};
        manager->mer = 1;
        manager->EffNode = &engine::world().createObject("Effects").transform();
        SceneObject& burst = engine::world().createObject("SuccessBurst", &templates->transform());
        auto& burstEffect = burst.addComponent<engine::ParticleSystem>();
        burstEffect.playOnAwake = false;
        burstEffect.duration = 5.f; // still playing when the tests look
        burstEffect.startLifetime = 5.f;
        manager->SuccedEff = &burstEffect;

        map = &engine::world().createObject("Map", &engine::world().createObject("MapNode").transform());
    }

    void TearDown() override {
        hf::test::resetGlobalState();
        engine::audio::setBackend(nullptr);
    }

    static std::string skinPath(const std::string& id) { return "skins/" + id + ".json"; }
    static game::SkinConfig skinConfig(const std::string& id) {
        game::SkinConfig skin;
        skin.ID = id;
        skin.skin_Url = skinPath(id);
        return skin;
    }
    static std::shared_ptr<engine::Material> material(const std::string& name) {
        auto made = std::make_shared<engine::Material>();
        made->name = name;
        return made;
    }

    static void cacheTemplate(const std::string& path, SceneObject& object) {
        game::ResourceManager::CachedObject entry;
        entry.type = typeid(engine::SceneObject);
        entry.sceneObject = object;
        game::ResourceManager::Instance().assetCache[path] = entry;
    }
    static void cacheClip(const std::string& path, std::shared_ptr<engine::assets::AudioClip> clip) {
        game::ResourceManager::CachedObject entry;
        entry.type = typeid(engine::assets::AudioClip);
        entry.asset = std::move(clip);
        game::ResourceManager::Instance().assetCache[path] = entry;
    }

    // A skin: an animator on the model, a waist rope of two meshes, one ragdoll limb and a blood
    // marker whose own particle system is the emitter.
    SceneObject& makeSkinModel(const std::string& id) {
        auto& w = engine::world();
        SceneObject& model = w.createObject(id + "_model", &templates->transform());
        model.addComponent<engine::Animator>();
        SceneObject& waist = w.createObject(std::string(game::texts::kWaistRopeName), &model.transform());
        waist.addComponent<engine::MeshRenderer>();
        w.createObject("Knot", &waist.transform()).addComponent<engine::MeshRenderer>();
        SceneObject& limb = w.createObject("Arm", &model.transform());
        limb.transform().localPosition = glm::vec3(0.f, 1.5f, 0.f);
        limb.addComponent<engine::Rigidbody>();
        limb.addComponent<engine::BoxCollider>().size = glm::vec3(0.3f);
        SceneObject& blood = w.createObject("Blood", &model.transform());
        blood.addComponent<engine::ParticleSystem>().playOnAwake = false;
        blood.addComponent<game::Blood>();
        return model;
    }

    // The hero at `at`, hanging (kinematic): a capsule reaching 2.5 below his centre, so that the
    // ground probe sees his own body in the air and the ground once he stands on it.
    Hero makeHero(glm::vec3 at, std::string tag = std::string(game::texts::kTagCharacter)) {
        auto& w = engine::world();
        Hero hero;
        engine::ConstructionScope scope;
        SceneObject& o = w.createObject("Hero", &map->transform());
        o.tag = tag;
        o.transform().setPosition(at);
        hero.object = &o;
        hero.body = &o.addComponent<engine::Rigidbody>();
        hero.body->isKinematic = true;
        hero.body->constraints = engine::RigidbodyConstraints::FreezeRotation;
        hero.capsule = &o.addComponent<engine::CapsuleCollider>();
        hero.capsule->center = glm::vec3(0.f, -1.25f, 0.f);
        hero.capsule->radius = 0.4f;
        hero.capsule->height = 2.5f;
        hero.link = &o.addComponent<engine::rope::RigidbodyLink>();
        hero.player = &o.addComponent<game::Player>();
        SceneObject& torso = w.createObject("Torso", &o.transform());
        hero.player->Coll1 = &torso.addComponent<engine::BoxCollider>();
        SceneObject& head = w.createObject("Head", &o.transform());
        head.transform().localPosition = glm::vec3(0.f, 0.6f, 0.f);
        hero.player->Coll2 = &head.addComponent<engine::BoxCollider>();
        hero.player->Coll2->size = glm::vec3(0.5f);
        SceneObject& landing = w.createObject("FallEffect", &o.transform());
        auto& landingEffect = landing.addComponent<engine::ParticleSystem>();
        landingEffect.playOnAwake = false;
        hero.player->fallEff = &landingEffect;
        SceneObject& canvas = w.createObject("HeroCanvas", &o.transform());
        hero.player->Canvans1 = &canvas;
        SceneObject& bubble = w.createObject("ChatImg", &canvas.transform());
        hero.player->ChatImg = &bubble.addComponent<engine::Image>();
        bubble.setActive(false);
        SceneObject& words = w.createObject("ChatText", &canvas.transform());
        words.transform().localPosition = glm::vec3(0.f, 12.f, 0.f);
        hero.player->ChatText = &words.addComponent<engine::Text>();
        words.setActive(false);
        return hero;
    }

    // A static box tagged as ground whose top is at `top`.
    SceneObject& makeGround(float top, float x = 0.f, float width = 40.f) {
        SceneObject& ground = engine::world().createObject("Ground", &map->transform());
        ground.tag = std::string(game::texts::kTagGround);
        ground.transform().setPosition(glm::vec3(x, top - 0.5f, 0.f));
        ground.addComponent<engine::BoxCollider>().size = glm::vec3(width, 1.f, 2.f);
        return ground;
    }

    // A far-end rope attachment on its own object, standing for one rope that holds the hero.
    engine::rope::ParticleAttachment& addRopeEnd(Hero& hero) {
        SceneObject& rope = engine::world().createObject("Rope", &map->transform());
        auto& attachment = rope.addComponent<engine::rope::ParticleAttachment>();
        attachment.target = &hero.transform();
        attachment.kind = engine::rope::AttachmentKind::Dynamic;
        hero.player->allAttment.emplace_back(&attachment);
        ++hero.player->RopeHoldCount;
        return attachment;
    }

    // A rope of its own solver from `start` to `end`, not yet tied to anything.
    engine::rope::Rope& makeRope(glm::vec3 start, glm::vec3 end) {
        auto& w = engine::world();
        SceneObject& solver = w.createObject("RopeSolver", &map->transform());
        solver.addComponent<engine::rope::RopeSolver>();
        auto& rope = w.createObject("Rope", &solver.transform()).addComponent<engine::rope::Rope>();
        engine::rope::RopeBlueprint plan;
        plan.resolution = 0.5f;
        plan.pooledParticles = 100;
        plan.path.insertControlPoint(0, {.position = start, .name = "start"});
        plan.path.insertControlPoint(1, {.position = end, .name = "end"});
        plan.path.flushEvents();
        rope.setBlueprint(plan);
        return rope;
    }

    // A real rope from a fixed hook down to the hero, tied the way the rope builder ties it:
    // static at the hook, dynamic on the hero (counted in his ropes).
    engine::rope::Rope& hangOnRope(Hero& hero, glm::vec3 hook) {
        SceneObject& hookObject = engine::world().createObject("Hook", &map->transform());
        hookObject.transform().setPosition(hook);
        engine::rope::Rope& rope = makeRope(hook, hero.transform().position());
        auto tie = [&rope](Transform& target, int group, engine::rope::AttachmentKind kind) -> auto& {
            auto& attachment = rope.sceneObject().addComponent<engine::rope::ParticleAttachment>();
            attachment.target = &target;
            attachment.particleGroup = rope.blueprint()->groups().at(std::size_t(group));
            attachment.kind = kind;
            return attachment;
        };
        tie(hookObject.transform(), 0, engine::rope::AttachmentKind::Static);
        hero.player->allAttment.emplace_back(&tie(hero.transform(), 1, engine::rope::AttachmentKind::Dynamic));
        ++hero.player->RopeHoldCount;
        return rope;
    }
    // What the knife does to a rope: tears it in the middle.
    static void tearInTheMiddle(engine::rope::Rope& rope) {
        rope.tear(int(rope.elements().size() / 2));
        rope.rebuildConstraintsFromElements();
    }

    // Number of times a sound was started on the sound player.
    int timesPlayed(const std::string& path) const {
        int count = 0;
        for (const auto& [id, voice] : voices)
            if (voice.clip && voice.clip->name() == path) ++count;
        return count;
    }

    static void steps(int count) { engine::world().runFrames(count); }
    static void seconds(double s) { engine::world().runSeconds(s); }
    static double now() { return engine::Time::time(); }

    // Steps until `done` holds (at most `limit` seconds); the game time it took.
    template <class Done>
    static double secondsUntil(Done done, double limit) {
        const double start = now();
        while (!done() && now() - start < limit) steps(1);
        return now() - start;
    }

    std::map<engine::audio::VoiceId, test_audio::Voice> voices;
    SceneObject* templates = nullptr;
    SceneObject* map = nullptr;
    game::GameManager* manager = nullptr;
    RecordingScreen* screen = nullptr;
};

} // namespace leveltest
