/*
 * Flips the sound and vibration flags in the shared player record and redraws the marks from that
 * record, so the screen holds no copy of the settings. ShowUI and CloseMe form a pair around the
 * manager's level and coin nodes: the first hides them, the second shows them. A missing manager
 * or an unset node just skips that step.
 */
#include "game/screens/setting_ui.h"

#include "engine/core/scene_object.h"
#include "engine/data/component_fields.h"
#include "game/flow/game_manager.h"
#include "game/data/game_set.h"
#include "game/ui/screen_sounds.h"
#include "sdk/manager/nmx_sdk_manager.h"

namespace game {
namespace {

void setActive(const engine::Ref<engine::Transform>& node, bool on) {
    if (engine::Transform* t = node.get()) t->sceneObject().setActive(on);
}

} // namespace

void SettingUI::ShowUI() {
    UI::ShowUI();
    SetUIState();
    if (GameManager* manager = GameSet::instance().gameManager.get()) {
        setActive(manager->LevelNode, false);
        setActive(manager->CashNode, false);
    }
}

void SettingUI::CloseMe() {
    UI::CloseMe();
    if (GameManager* manager = GameSet::instance().gameManager.get()) {
        // Both nodes are turned on outright; their state before ShowUI is not remembered.
        setActive(manager->LevelNode, true);
        setActive(manager->CashNode, true);
    }
}

void SettingUI::SetUIState() {
    // All marks go off before one per switch goes on, so a switch never ends up showing both.
    for (auto* mark : {&audioOnNode, &audioOffNode, &shakeOnNode, &shakeOffNode}) setActive(*mark, false);
    const SetData& settings = GameSet::instance().userData.setData;
    setActive(settings.isSoundOn ? audioOnNode : audioOffNode, true);
    setActive(settings.isShakeOn ? shakeOnNode : shakeOffNode, true);
}

void SettingUI::ChangeAudioClick() {
    // The click sounds by the switch as it was: turning sound on is silent, turning it off not.
    PlayButtonSound();
    SetData& settings = GameSet::instance().userData.setData;
    settings.isSoundOn = !settings.isSoundOn;
    SetUIState();
    // Called after the flip, so that the manager meets the new setting.
    if (GameManager* manager = GameSet::instance().gameManager.get()) manager->SetBGMState();
}

void SettingUI::ChangeShakeClick() {
    PlayButtonSound();
    SetData& settings = GameSet::instance().userData.setData;
    settings.isShakeOn = !settings.isShakeOn;
    SetUIState();
}

void SettingUI::InFoClick() {
    PlayButtonSound();
    sdk::NMXSingleton<sdk::NMXSDKManager>::Instance().OpenPolicyPop();
}

} // namespace game

using game::SettingUI;
HF_COMPONENT(SettingUI, allUI, bg, audioOnNode, audioOffNode, shakeOnNode, shakeOffNode)
HF_OPERATIONS(SettingUI, ShowUI, CloseMe, HideUI, SetUIState, ChangeAudioClick, ChangeShakeClick, InFoClick)
