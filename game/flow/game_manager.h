#pragma once
// The centre of the game scene: the screens, the music, the coin and level labels, the nodes
// that hold the map, the skin preview, effects, toasts and flying coins, and the level's state.
// It builds the game on its first frame, replaces the map on every restart, drives the battle
// music, refreshes the labels every physics step, flies coins, builds the skin buttons and
// shows toasts. It registers itself with the hub when it is created.
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/assets/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render_scene/material.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/scene_manager_calls.h"
#include "game/ui/screen_base.h"

namespace game {

class Player; // the hero, with the level code

class GameManager final : public engine::Behaviour, public SceneManagerCalls {
public:
    engine::Ref<UI> mainPageUI;
    engine::Ref<UI> gameUI;
    engine::Ref<UI> settingUI;
    engine::Ref<UI> storeUI;
    engine::Ref<UI> gameOverUI;
    engine::Ref<engine::AudioSource> BGM;
    engine::Ref<engine::AudioSource> AudioBGM;
    engine::Ref<engine::Transform> CashNode;
    engine::Ref<engine::Text> CashLab;
    engine::Ref<engine::Transform> CoinObj;
    engine::Ref<Player> player;
    engine::Ref<engine::Transform> nowTar;
    engine::Ref<engine::Transform> SkinNode;
    engine::Ref<engine::Transform> skinBtnPar;
    // The skin buttons made by CreatSkinBtn (the store's SkinBtn components).
    std::vector<engine::Ref<engine::Behaviour>> SkinBtnList;
    int mer = 0;
    std::vector<std::shared_ptr<engine::Material>> ropeMeterial;
    std::vector<std::shared_ptr<engine::Material>> WropeMeterial;
    engine::Ref<engine::ParticleSystem> SuccedEff;
    engine::Ref<engine::ParticleSystem> musicEff;
    engine::Ref<engine::Transform> EffNode;
    engine::Ref<engine::Transform> MapNode;
    engine::Ref<engine::SceneObject> NowMap;
    engine::Ref<engine::Transform> TopUINode;
    engine::Ref<engine::Text> LevelLab;
    engine::Ref<engine::Transform> LevelNode;
    bool isStart = false;
    engine::Ref<engine::CanvasGroup> nowAllUI;
    int enemyCount = 0;
    std::shared_ptr<engine::assets::AudioClip> MTBGM;
    engine::Ref<engine::RectTransform> cans;
    std::vector<engine::Ref<engine::ParticleSystem>> musics;
    bool canUpDateCash = true;
    std::string id;
    engine::Ref<engine::SceneObject> beObj;

    void StartGame();
    void restart();
    void checkBGM();
    void SetBGMState() override;
    void SetFocusVolume(bool focused) override;
    void HideAllUI();
    void CanUpDateCoin();
    void FlyObj(engine::Transform& what, int value, glm::vec3 startPos, glm::vec3 endPos, std::function<void()> call);
    void InitSkin();
    void InitSkin(const std::string& skinId);
    void CreatSkinBtn();
    void ResetSkinStateBtn();
    void ShowToast(const std::string& msg) override;
    void InitGame();
    void InitMap();
    void setMTBGM();
    void MainCameraAdjust();
    void CleanNode(engine::Transform& node);
    void SKSIN();
    void ADDLevel();
    // Reads and parses the next level's map template into the resource cache, so that going on
    // to the next level only copies it. Then, in a later frame, copies ahead the map that the
    // player most likely goes on to: after a win the next level's, after a loss this level's
    // (see TakeSpareMap; a map being played is also copied ahead, for a retry, half a second in).
    void PreloadNextMap(bool won);

    void onCreate() override;
    void onStart() override;
    void onPhysicsStep() override;

private:
    static constexpr int kSkinPicturePreloadFrames = 10;
    // Decodes the win screen's skin picture a few frames after a map is built.
    void PreloadOfferedSkinPicture();
    // Loads the buttons' sounds a frame after that, so that the first tap (Start) does not.
    static constexpr int kButtonSoundPreloadFrames = kSkinPicturePreloadFrames + 1;
    void PreloadButtonSounds();
    int bad = 0;

    // The place in the map list of the map that level `level` plays on a restart.
    std::size_t MapIndexOfLevel(int level) const;
    // Builds the template at `path` into the cache in the first frame in which its document has
    // been read (see ResourceManager::ReadTemplateAhead).
    // `then` runs once it is built.
    void BuildTemplateWhenRead(const std::string& path, std::function<void()> then = {});

    // One map copied ahead, switched off under spareHolder until a restart needs that map; a
    // restart then only moves it under MapNode, where it switches on as a fresh copy would.
    engine::Ref<engine::SceneObject> spareMap;
    engine::Ref<engine::SceneObject> spareHolder;
    engine::Ref<engine::SceneObject> spareTemplate; // what it was copied from
    std::size_t spareMapIndex = 0;
    std::uint64_t spareRequests = 0; // only the latest request is carried out
    static constexpr int kSpareMapFrames = 2; // after the frame that built the next template
    // A copy of the map being played, for a retry, half a second in: past its first heavy
    // frames and the preloads that follow them.
    static constexpr int kRetrySpareMapFrames = 30;
    // Copies the map for `index` ahead in a frame of its own, `frames` from now, replacing the
    // spare; nothing when its template is not in the cache or a later request came meanwhile.
    void PrepareSpareMapLater(std::size_t index, int frames);
    // The spare when it is a copy of the map for `index` as cached now, moved under MapNode;
    // otherwise null, and a spare of another map is dropped.
    engine::SceneObject* TakeSpareMap(std::size_t index);
    void DropSpareMap();

    // A copy of the archive's template at `path` under `parent`, or null (with an error line).
    engine::SceneObject* InstantiateFromArchive(const std::string& path, engine::Transform* parent);
    // The map for `index`, made under MapNode; null when the list has no such entry.
    engine::SceneObject* InstantiateMap(std::size_t index);
    void ShowCoins(int coins);
};

// The game scene's manager, or null (a level tried on its own has none).
GameManager* Manager();

} // namespace game
