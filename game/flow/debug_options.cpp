/*
 * Registers labelled switches and actions with the console's option container, each bound to a
 * method of the single instance. Switches pair a getter with a setter of the same name, told apart
 * by their argument. The methods look up the hub or the SDK facade on each call, so they follow
 * whatever scene is running.
 */
#include "game/flow/debug_options.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/canvas_group.h"
#include "game/data/shortcuts.h"
#include "game/flow/game_manager.h"
#include "game/data/game_set.h"
#include "game/texts.h"
#include "sdk/manager/nmx_sdk_manager.h"

namespace game {
namespace {

constexpr int kDebugCoins = 99999;

} // namespace

DebugOptions& DebugOptions::Instance() {
    // A function-local static: built on the first call, once even with several threads.
    static DebugOptions instance;
    return instance;
}

// The options live as long as the process, like the instance they call.
DebugOptions::DebugOptions() {
    // The lambdas capture `this`, which stays valid because the instance is never destroyed before
    // the process ends.
    addSwitch(std::string(texts::kDebugNoAds), [this] { return NOAD(); }, [this](bool v) { NOAD(v); });
    addSwitch(std::string(texts::kDebugMusic), [this] { return SetBGMState(); }, [this](bool v) { SetBGMState(v); });
    addSwitch(std::string(texts::kDebugHideScreens), [this] { return SetUIState(); }, [this](bool v) { SetUIState(v); });
    addAction(std::string(texts::kDebugAddCoins), [this] { 增加金币(); });
    addAction(std::string(texts::kDebugNextLevel), [this] { ADDLevel(); }, std::string(texts::kDebugValuesCategory));
    addAction(std::string(texts::kDebugAllSkins), [this] { UnlockAllSkin(); });
}

bool DebugOptions::NOAD() const { return Sdk().IsNoAllAD(); }
void DebugOptions::NOAD(bool value) { Sdk().IsNoAllAD(value); }

// A missing music source reads as off, and the setter then does nothing.
bool DebugOptions::SetBGMState() const {
    const engine::AudioSource* music = GameSet::instance().bgmSource.get();
    return music && music->isPlaying();
}

void DebugOptions::SetBGMState(bool value) {
    engine::AudioSource* music = GameSet::instance().bgmSource.get();
    if (!music) return;
    if (value) music->play();
    else music->stop();
}

bool DebugOptions::SetUIState() const { return GameSet::instance().uiHidden; }

void DebugOptions::SetUIState(bool value) {
    // Only the alpha changes, 0 when hidden and 1 when shown; the group stays active.
    if (engine::CanvasGroup* group = GameSet::instance().allUIGroup.get()) group->alpha = value ? 0.f : 1.f;
}

void DebugOptions::增加金币() { GameSet::instance().userData.Add_Coin(kDebugCoins); }

// The raised level is saved before the restart, so it is kept even when no manager is present.
void DebugOptions::ADDLevel() {
    GameSet& hub = GameSet::instance();
    hub.userData.level += 1;
    hub.SaveUserData();
    if (GameManager* manager = hub.gameManager.get()) manager->restart();
}

void DebugOptions::UnlockAllSkin() {
    GameSet& hub = GameSet::instance();
    for (UserSkinData& skin : hub.userData.skinList) skin.isHave = true;
    // One save after the loop covers every skin.
    hub.SaveUserData();
}

HF_CONSOLE_OPTIONS(DebugOptions)

} // namespace game
