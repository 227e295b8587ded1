/*
 * Runs the game scene around the hub's saved record: onStart builds map, skin preview and skin
 * buttons, and restart swaps the map for the level the record then names. Templates come through
 * ResourceManager's cache and are cloned; delayed steps spread that cost over frames, and a spare
 * copy made ahead lets restart skip the clone. Enemies must be counted by setMTBGM before checkBGM
 * decides on battle music, so the map has to be in place first. Delayed callbacks hold a Ref to
 * the manager and give up when it is gone.
 */
#include "game/flow/game_manager.h"

#include <functional>

#include "engine/core/component_cast.h"
#include "engine/core/saturating.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/data/clone.h"
#include "engine/data/component_fields.h"
#include "engine/camera/camera.h"
#include "engine/render_scene/render_codecs.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/value_tweens.h"
#include "game/data/game_set.h"
#include "game/data/shortcuts.h"
#include "game/flow/manager_roles.h"
#include "game/ui/toast_ui.h"
#include "game/services/audio_manager.h"
#include "game/services/extend_fun.h"
#include "game/services/resource_manager.h"
#include "game/texts.h"
#include "sdk/manager/nmx_sdk_manager.h"

namespace game {
namespace {

// A reference into the hub, so writes change the live record at once; they are stored when
// SaveUserData runs.
UserData& Record() { return GameSet::instance().userData; }

// Every object of the loaded scenes that is active in the hierarchy and carries `tag`.
std::vector<engine::SceneObject*> ActiveWithTag(std::string_view tag) {
    std::vector<engine::SceneObject*> found;
    std::function<void(engine::SceneObject&)> visit = [&](engine::SceneObject& object) {
        // A switched-off object ends the descent, since nothing below it can be active in the
        // hierarchy. This leaves out the map that restart has switched off and the spare under its
        // holder.
        if (!object.activeInHierarchy()) return;
        if (object.compareTag(tag)) found.push_back(&object);
        for (auto* child : object.transform().children()) visit(child->sceneObject());
    };
    for (auto* root : engine::world().rootObjects()) visit(*root);
    return found;
}

// The music-note effect above an enemy, at (0, 3.7, 0) in its space.
engine::ParticleSystem* PlaceMusicNote(const engine::ParticleSystem& effect, engine::SceneObject& enemy) {
    // Being a child of the enemy, the note moves with it and is destroyed with it. It is not
    // started here; checkBGM does that.
    engine::ParticleSystem& note = engine::data::clone(effect, &enemy.transform());
    note.transform().localPosition = glm::vec3(0.f, 3.7f, 0.f);
    return &note;
}

} // namespace

GameManager* Manager() { return GameSet::instance().gameManager.get(); }

// ------------------------------------------------------------------ creation and first frame

void GameManager::onCreate() {
    // The hub gets the manager's BGM source itself, so what the hub does to bgmSource acts on the
    // source checkBGM and SetBGMState drive.
    GameSet& hub = GameSet::instance();
    hub.gameManager = this;
    hub.SetGameConfig(); // returns at once when the hero ran it first
    mer = engine::Random::range(0, int(WropeMeterial.size()));
    hub.allUIGroup = nowAllUI;
    hub.bgmSource = BGM;
}

void GameManager::onStart() {
    // Without a configuration and an archive start-up has stopped with its error line; there is
    // nothing to build the game from.
    if (!GameSet::instance().configReady) {
        engine::log::error(texts::kLogNotConfigured);
        return;
    }
    MainCameraAdjust();
    // The count-up in CanUpDateCoin starts from `bad`, so it begins at the recorded coins rather
    // than at 0.
    bad = Record().coin;
    // Hiding comes first because the main page is among the screens hidden.
    HideAllUI();
    if (mainPageUI) mainPageUI->ShowUI();
    // The map must exist before setMTBGM below, which counts the enemies found in the scene and
    // hangs notes on them.
    InitGame();
    PreloadButtonSounds();
    SetBGMState();
    setMTBGM();
    Sdk().ShowBanner(sdk::NMXBannerAlign::BannerCenterBottomAlign);
}

void GameManager::onPhysicsStep() {
    // While canUpDateCash is true the label is rewritten from the record at every step, which
    // would overwrite a running count-up; the flag has to be false for the count to show.
    if (canUpDateCash) ShowCoins(Record().coin);
    // Levels are stored from 0 and shown from 1: a stored 0 reads "1". The saturating add keeps
    // the largest int from wrapping to a negative number.
    if (LevelLab) LevelLab->text = std::to_string(engine::saturatingAdd(Record().level, 1));
}

void GameManager::ShowCoins(int coins) {
    if (CashLab) CashLab->text = std::to_string(coins);
}

void GameManager::MainCameraAdjust() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !cans) return;
    float h = cans->rect().height();
    glm::vec3 position = camera->transform().position();
    // Moves the camera back as the canvas grows taller than 1920: a height of 1920 gives z = -35,
    // and 2340 gives 420 / 100 * 1.5 + 35, so z = -41.3. The x and y of the camera are kept.
    position.z = -(((h - 1920.f) / 100.f) * 1.5f + 35.f);
    camera->transform().setPosition(position);
}

void GameManager::InitGame() {
    if (LevelNode) LevelNode->sceneObject().setActive(true);
    InitMap();
    InitSkin();
    CreatSkinBtn();
}

// ------------------------------------------------------------------ maps

engine::SceneObject* GameManager::InstantiateFromArchive(const std::string& path, engine::Transform* parent) {
    engine::SceneObject* original = ResourceManager::Instance().LoadRes<engine::SceneObject>(path);
    if (!original) {
        engine::log::error(std::string(texts::kLogMissingTemplate) + path);
        return nullptr;
    }
    // The loaded object serves as the template for later copies too, so callers get a clone they
    // may change or destroy without touching it.
    return &engine::data::clone(*original, parent);
}

engine::SceneObject* GameManager::InstantiateMap(std::size_t index) {
    const std::vector<std::string>& maps = GameSet::instance().matter->allMap_Url;
    if (index >= maps.size()) {
        engine::log::error(std::string(texts::kLogNoMapEntry) + std::to_string(index));
        return nullptr;
    }
    return InstantiateFromArchive(maps[index], MapNode.get());
}

void GameManager::InitMap() {
    std::size_t count = GameSet::instance().matter->allMap_Url.size();
    if (count == 0) {
        engine::log::error(texts::kLogEmptyMapList);
        return;
    }
    // The remainder keeps the index inside the list: with 10 maps, level 13 opens entry 3. An
    // empty list has returned above, so the division is never by zero.
    NowMap = InstantiateMap(std::size_t(Record().level) % count);
    PreloadOfferedSkinPicture();
    // This spare is for a retry, so its index comes from MapIndexOfLevel, the same rule restart
    // uses to look for it.
    PrepareSpareMapLater(MapIndexOfLevel(Record().level), kRetrySpareMapFrames);
}

void GameManager::PreloadOfferedSkinPicture() {
    // A few frames after the map, whose own first frames (its behaviours' starts) are the
    // heaviest of the level, and long before the win screen shows the picture.
    ExtendFun::DelayDoFrame(*this, kSkinPicturePreloadFrames, [self = engine::Ref<GameManager>(this)] {
        if (!self) return;
        // The screen is looked up when the delay ends, and one that does not play the
        // MapBuiltListener role is passed over.
        if (auto* winScreen = engine::componentCast<MapBuiltListener>(self->gameOverUI.get())) winScreen->OnMapBuilt();
    });
}

void GameManager::PreloadButtonSounds() {
    ExtendFun::DelayDoFrame(*this, kButtonSoundPreloadFrames, [] {
        // Nothing of the manager is captured; the audio manager is fetched from the hub when the
        // frame comes, and without one the step does nothing.
        if (AudioManager* sounds = GameSet::instance().audioManager.get()) sounds->PreloadButtonSounds();
    });
}

void GameManager::PreloadNextMap(bool won) {
    const std::vector<std::string>& maps = GameSet::instance().matter->allMap_Url;
    // Counts from the recorded level, so it must run before ADDLevel raises it; afterwards it
    // would prepare the level after next. With 10 maps and level 8 recorded, entry 9 is read
    // ahead; a win then copies entry 9 and a loss entry 8.
    const std::size_t index = MapIndexOfLevel(engine::saturatingAdd(Record().level, 1));
    if (index >= maps.size()) return;
    // The map the player most likely goes on to: Collect after a win, Continue after a loss.
    const std::size_t likely = won ? index : MapIndexOfLevel(Record().level);
    // Read now, decoded on a worker, built once decoded, then the likely map copied: four steps
    // in frames of their own.
    ResourceManager::Instance().ReadTemplateAhead(maps[index]);
    // The next map's template is built after a loss as well; `likely` decides just which map is
    // copied as the spare.
    BuildTemplateWhenRead(maps[index], [self = engine::Ref<GameManager>(this), likely] {
        if (self) self->PrepareSpareMapLater(likely, kSpareMapFrames);
    });
}

void GameManager::BuildTemplateWhenRead(const std::string& path, std::function<void()> then) {
    ResourceManager& resources = ResourceManager::Instance();
    // Polls by rescheduling itself one frame later until the document is ready, handing `path` and
    // `then` on by value because the caller's are gone by then. The chain ends without calling
    // `then` if the manager goes away.
    if (!resources.TemplateReady(path)) {
        ExtendFun::DelayDoFrame(*this, 1, [self = engine::Ref<GameManager>(this), path, then = std::move(then)] {
            if (self) self->BuildTemplateWhenRead(path, then);
        });
        return;
    }
    // Kept in the cache, where the restart finds it (a broken template as none, with its line).
    (void)resources.LoadRes<engine::SceneObject>(path);
    if (then) then();
}

void GameManager::PrepareSpareMapLater(std::size_t index, int frames) {
    // Each request keeps its own number and is dropped if the counter has moved on. If request 1
    // waits 30 frames and request 2 is made at frame 10, request 1 wakes, sees 2 and returns, so
    // it cannot replace the newer spare.
    const std::uint64_t request = ++spareRequests; // a later request supersedes this one
    ExtendFun::DelayDoFrame(*this, frames, [self = engine::Ref<GameManager>(this), index, request] {
        if (!self || request != self->spareRequests) return;
        const std::vector<std::string>& maps = GameSet::instance().matter->allMap_Url;
        if (index >= maps.size()) return;
        // Only a template built already: loading one here would cost this frame what the
        // read-ahead spared it (and a broken one is the restart's to report).
        engine::SceneObject* original = ResourceManager::Instance().CachedTemplate(maps[index]);
        if (!original) return;
        // The template is compared as well as the index, so a spare copied from an object that has
        // since been replaced in the cache is made again.
        if (self->spareMap && self->spareMapIndex == index && self->spareTemplate.get() == original) return; // made already
        self->DropSpareMap();
        if (!self->spareHolder) {
            engine::SceneObject& holder = engine::world().createObject(std::string(texts::kSpareMapHolderName), &self->transform());
            // The holder must be off before the clone is put under it, or the copy would start
            // running and its enemies would be counted by setMTBGM.
            holder.setActive(false);
            self->spareHolder = &holder;
        }
        // Under a switched-off holder: nothing of it runs until it is moved under MapNode.
        self->spareMap = &engine::data::clone(*original, &self->spareHolder->transform());
        self->spareTemplate = original;
        self->spareMapIndex = index;
    });
}

engine::SceneObject* GameManager::TakeSpareMap(std::size_t index) {
    if (!spareMap) return nullptr;
    const std::vector<std::string>& maps = GameSet::instance().matter->allMap_Url;
    // A spare counts only if it was copied from the very object the cache holds for this entry
    // now; otherwise restart falls back to InstantiateMap.
    const bool fits = index == spareMapIndex && index < maps.size() && spareTemplate &&
                      spareTemplate.get() == ResourceManager::Instance().CachedTemplate(maps[index]);
    if (!fits || !MapNode) {
        DropSpareMap();
        return nullptr;
    }
    engine::SceneObject* map = spareMap.get();
    // The manager gives up its hold before handing the map out. If spareMap kept pointing at it,
    // the next DropSpareMap would destroy the map being played.
    spareMap = nullptr;
    spareTemplate = nullptr;
    map->transform().setParent(MapNode.get(), false); // its own placement, as a copy made there has
    return map;
}

// Clears the references at once, as destruction itself waits for the end of the frame. It does
// nothing harmful when there is no spare, and spareMapIndex may stay stale because it is read only
// alongside a set spareMap.
void GameManager::DropSpareMap() {
    if (spareMap) engine::world().destroy(*spareMap);
    spareMap = nullptr;
    spareTemplate = nullptr;
}

std::size_t GameManager::MapIndexOfLevel(int level) const {
    const std::size_t count = GameSet::instance().matter->allMap_Url.size();
    if (count == 0) return 0;
    // With 10 maps, level 9 gives 9, level 10 gives remainder 0 and so entry 7, and level 11 gives
    // 1. Level 0 alone gets entry 0.
    const std::size_t index = std::size_t(level) % count;
    // A non-zero multiple of the map count replays the eighth map, not the first.
    if (index == 0) return level == 0 ? 0 : 7;
    return index;
}

// Plays the map for the level now on record, so it serves both a retry and, after ADDLevel, the
// next level. The old map is switched off now and destroyed 0.1 s later, when the enemies are
// recounted and the music is chosen again.
void GameManager::restart() {
    mer = engine::Random::range(0, int(WropeMeterial.size())); // before the new map's ropes exist
    const std::size_t count = GameSet::instance().matter->allMap_Url.size();
    if (count == 0) {
        engine::log::error(texts::kLogEmptyMapList);
        return;
    }
    const std::size_t index = MapIndexOfLevel(Record().level);

    if (EffNode) CleanNode(*EffNode);
    if (AudioManager* sounds = GameSet::instance().audioManager.get(); sounds && sounds->source) {
        sounds->source->stop();
        sounds->source->play();
    }
    if (nowTar) nowTar->setPosition(glm::vec3(16.f, 10.f, 0.f));
    // Switched off before the new map comes in, so the two never run together and the old enemies
    // stay out of the count taken in the delayed step.
    if (NowMap) NowMap->setActive(false);

    engine::SceneObject* made = TakeSpareMap(index);
    // Without a fitting spare the map is cloned in this frame; if that fails too, NowMap becomes
    // null and the error line has been written.
    if (!made) made = InstantiateMap(index);
    beObj = NowMap;
    NowMap = made;
    PreloadOfferedSkinPicture();
    // The spare has just been used or dropped, so another copy of the same map is ordered for the
    // next retry.
    PrepareSpareMapLater(index, kRetrySpareMapFrames);

    ExtendFun::DelayDoSecond(*this, 0.1f, [self = engine::Ref<GameManager>(this)] {
        if (!self) return;
        if (self->beObj) engine::world().destroy(*self->beObj);
        self->setMTBGM();
        // The stop matters: checkBGM starts the music and the notes only on a source that is not
        // playing, so the new map's notes would otherwise stay still.
        if (self->BGM) self->BGM->stop();
        self->checkBGM();
    });
}

// ------------------------------------------------------------------ music

void GameManager::setMTBGM() {
    std::vector<engine::SceneObject*> characters = ActiveWithTag(texts::kTagCharacter);
    std::vector<engine::SceneObject*> monsters = ActiveWithTag(texts::kTagMonster);
    // Three characters and two monsters give 3 - 1 + 2 = 4 enemies. A scene with neither gives -1,
    // which checkBGM treats like 0.
    enemyCount = int(characters.size()) - 1 + int(monsters.size()); // the hero is a character too
    // Drops the references without destroying the notes, which belong to their enemies and go with
    // them. The count above is set even when there is no effect to place.
    musics.clear();
    if (!musicEff) return;
    for (engine::SceneObject* character : characters) {
        auto* cat = character->getComponent<MusicNoteCarrier>();
        if (!cat) continue; // the hero, or another character without a note
        engine::ParticleSystem* note = PlaceMusicNote(*musicEff, *character);
        musics.emplace_back(note);
        cat->SetMusicNote(*note);
    }
    for (engine::SceneObject* monster : monsters) {
        engine::ParticleSystem* note = PlaceMusicNote(*musicEff, *monster);
        // The note is listed whether or not the monster has a carrier, so checkBGM plays it in
        // both cases.
        musics.emplace_back(note);
        if (auto* carrier = monster->getComponent<MusicNoteCarrier>()) carrier->SetMusicNote(*note);
    }
}

// Relies on enemyCount and musics as setMTBGM left them. Calling it again while the music plays
// does not restart the track or the notes; with no enemies left it stops the music.
void GameManager::checkBGM() {
    if (!BGM) return;
    if (enemyCount > 0) {
        BGM->clip = MTBGM;
        if (!BGM->isPlaying()) {
            BGM->play();
            for (auto& note : musics)
                if (note) note->play();
        }
    } else {
        BGM->stop();
    }
}

// Applies the saved sound setting: BGM is started or stopped, while AudioBGM is merely muted and
// keeps its playing state.
void GameManager::SetBGMState() {
    const bool soundOn = Record().setData.isSoundOn;
    if (BGM) {
        if (soundOn) BGM->play();
        else BGM->stop();
    }
    if (AudioBGM) AudioBGM->mute = !soundOn;
}

void GameManager::SetFocusVolume(bool focused) {
    // Changes the volume alone, so the source still counts as playing for checkBGM while the game
    // is out of focus.
    if (BGM) BGM->volume = focused ? 1.f : 0.f;
}

// ------------------------------------------------------------------ play

void GameManager::StartGame() {
    HideAllUI();
    if (gameUI) gameUI->ShowUI();
    isStart = true;
    // Ends the menu music first, since checkBGM leaves a playing source alone and the notes would
    // not start.
    if (BGM) BGM->stop();
    checkBGM();
    GameSet::instance().PlayInsertAD(sdk::NMXIVAdPositionName::IV_Start, sdk::IVADType::IV3);
}

void GameManager::HideAllUI() {
    for (UI* screen : {mainPageUI.get(), gameUI.get(), settingUI.get(), storeUI.get(), gameOverUI.get()})
        if (screen) screen->HideUI();
}

void GameManager::CleanNode(engine::Transform& node) {
    // Destruction takes effect at the end of the frame, so the children stay in place meanwhile.
    for (std::size_t i = 0; i < node.childCount(); ++i) engine::world().destroy(node.child(i)->sceneObject());
}

// ------------------------------------------------------------------ coins

void GameManager::FlyObj(engine::Transform& what, int value, glm::vec3 startPos, glm::vec3 endPos,
                         std::function<void()> call) {
    // With nothing to fly, `call` is not run either; callers cannot count on it for a value of 0.
    if (value <= 0) return;
    // One coin per unit up to 30, each leaving a frame after the one before: a value of 5 sends
    // coins in frames 0 to 4, and 500 sends 30 in frames 0 to 29.
    const int count = std::min(value, 30);
    engine::Ref<engine::Transform> coinTemplate(what);
    for (int i = 0; i < count; ++i) {
        ExtendFun::DelayDoFrame(*this, i, [self = engine::Ref<GameManager>(this), coinTemplate, i, count, startPos, endPos,
                                           call] {
            if (!self || !coinTemplate) return;
            engine::SceneObject& coin = engine::data::clone(coinTemplate->sceneObject(), self->TopUINode.get());
            coin.transform().setPosition(startPos);
            const int dx = engine::Random::range(-200, 200);
            const int dy = engine::Random::range(-200, 200);
            const glm::vec3 scatter(startPos.x + float(dx), startPos.y + float(dy), 0.f);
            engine::Ref<engine::SceneObject> flying(coin);
            engine::tween::moveTo(coin.transform(), scatter, {.duration = 0.5f}).onComplete([flying, i, count, endPos, call] {
                if (!flying) return;
                engine::tween::moveTo(flying->transform(), endPos, {.duration = 1.f}).onComplete([flying, i, count, call] {
                    // The last coin sent reports for the whole flight, so `call` runs at most
                    // once, about 1.5 s after that coin appears. `flying` is tested again below
                    // because `call` may have destroyed the coin.
                    if (i == count - 1 && call) call();
                    if (flying) engine::world().destroy(*flying);
                });
            });
        });
    }
}

void GameManager::CanUpDateCoin() {
    // The target is fixed when the count begins: with `bad` at 100 and 150 coins on record, the
    // label runs from 100 to 150 in one second. At the end `bad` holds the target as the next
    // start, and the physics step may write the label again.
    const int coins = Record().coin;
    const engine::Ref<GameManager> self(this);
    engine::tween::to<int>(
        this, [self] { return self ? self->bad : 0; },
        [self](int shown) {
            if (!self) return;
            self->bad = shown;
            self->ShowCoins(shown);
        },
        coins, {.duration = 1.f})
        .onComplete([self, coins] {
            if (!self) return;
            self->canUpDateCash = true;
            self->bad = coins;
        });
}

// ------------------------------------------------------------------ skins

namespace {

void SetLayerRecursively(engine::SceneObject& object, int layer) {
    object.layer = layer;
    for (engine::Transform* child : object.transform().children()) SetLayerRecursively(child->sceneObject(), layer);
}

} // namespace

void GameManager::InitSkin() { InitSkin(Record().nowSkinId); }

void GameManager::InitSkin(const std::string& skinId) {
    // The old model goes before the lookup, so an unknown skin or a missing template leaves the
    // preview empty.
    if (SkinNode) CleanNode(*SkinNode);
    const SkinConfig* skin = GameSet::instance().matter->GetSkinConfig(skinId);
    if (!skin) {
        engine::log::error(std::string(texts::kLogNoSkin) + skinId);
        return;
    }
    engine::SceneObject* model = InstantiateFromArchive(skin->skin_Url, SkinNode.get());
    if (!model) return;
    // The model takes the preview's layer, which only the store's preview camera draws.
    if (engine::Transform* node = SkinNode.get()) SetLayerRecursively(*model, node->sceneObject().layer);
    // The preview shows the model without the hero's waist rope.
    if (engine::Transform* waistRope = model->transform().find(texts::kWaistRopeName))
        engine::world().destroy(waistRope->sceneObject());
}

// Rebuilds the list with one button for each configured skin; the id is the prefix followed by the
// skin's position, so the third skin ends in 2. A missing template ends the work early, before any
// marks are refreshed.
void GameManager::CreatSkinBtn() {
    if (skinBtnPar) CleanNode(*skinBtnPar);
    SkinBtnList.clear();
    const Matter& matter = *GameSet::instance().matter;
    for (std::size_t i = 0; i < matter.allSkin.size(); ++i) {
        engine::SceneObject* copy = InstantiateFromArchive(matter.skinBtnObj_Url, skinBtnPar.get());
        if (!copy) return;
        const std::string skinId = std::string(texts::kSkinIdPrefix) + std::to_string(i);
        if (auto* button = copy->getComponent<SkinButtonRole>()) {
            button->SetSkinId(skinId);
            // The list holds behaviours while the lookup gave the role, hence the cross-cast;
            // ResetSkinStateBtn casts back the other way.
            SkinBtnList.emplace_back(dynamic_cast<engine::Behaviour*>(button));
        }
    }
    ResetSkinStateBtn();
}

void GameManager::ResetSkinStateBtn() {
    for (auto& button : SkinBtnList)
        if (auto* role = engine::componentCast<SkinButtonRole>(button.get())) role->NowState();
}

void GameManager::SKSIN() {
    // Grants the skin named by the `id` field, which must be set beforehand. An id without an
    // entry changes nothing, though the record is still saved.
    if (UserSkinData* entry = Record().GetSkinData(id)) entry->isHave = true;
    GameSet::instance().SaveUserData();
}

void GameManager::ADDLevel() {
    // Raises the level and stores it at once; at the largest int it stays there instead of
    // overflowing. The map does not change until restart reads the new level.
    Record().level = engine::saturatingAdd(Record().level, 1);
    GameSet::instance().SaveUserData();
}

// ------------------------------------------------------------------ toasts

void GameManager::ShowToast(const std::string& msg) {
    // Each call makes its own copy under TopUINode, so toasts do not share state; without the
    // template the message is dropped after the error line.
    engine::SceneObject* copy = InstantiateFromArchive(GameSet::instance().matter->toastUI_Url, TopUINode.get());
    if (!copy) return;
    if (ToastUI* toast = copy->getComponent<ToastUI>()) toast->ShowUI(msg);
}

HF_COMPONENT(GameManager, mainPageUI, gameUI, settingUI, storeUI, gameOverUI, BGM, AudioBGM, CashNode, CashLab, CoinObj,
             nowTar, SkinNode, skinBtnPar, mer, ropeMeterial, WropeMeterial, SuccedEff, musicEff, EffNode, MapNode,
             NowMap, TopUINode, LevelLab, LevelNode, isStart, nowAllUI, enemyCount, MTBGM, cans, musics, canUpDateCash,
             id, beObj)
HF_OPERATIONS(GameManager, StartGame, restart, checkBGM, SetBGMState, HideAllUI, CanUpDateCoin, InitSkin, CreatSkinBtn,
              ResetSkinStateBtn, InitGame, InitMap, setMTBGM, MainCameraAdjust, SKSIN, ADDLevel)

} // namespace game
