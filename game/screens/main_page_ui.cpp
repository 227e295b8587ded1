/*
 * Routes the main page's buttons to the GameManager that GameSet holds: start hands over to
 * StartGame, while store and settings open the manager's own screens. Each handler plays the click
 * sound first and does nothing more when no manager is set.
 */
#include "game/screens/main_page_ui.h"

#include "engine/core/scene_object.h"
#include "engine/data/component_fields.h"
#include "game/flow/game_manager.h"
#include "game/data/game_set.h"
#include "game/ui/screen_sounds.h"

namespace game {

void MainPageUI::ShowUI() { UI::ShowUI(); }

void MainPageUI::StartGameClick() {
    PlayButtonSound();
    if (GameManager* manager = GameSet::instance().gameManager.get()) manager->StartGame();
}

void MainPageUI::OpenStoreClick() {
    PlayButtonSound();
    GameManager* manager = GameSet::instance().gameManager.get();
    if (!manager) return;
    if (UI* store = manager->storeUI.get()) store->ShowUI();
    // The store's CloseBtn turns this node on again.
    if (engine::Transform* level = manager->LevelNode.get()) level->sceneObject().setActive(false);
}

void MainPageUI::OpenSettingClick() {
    PlayButtonSound();
    GameManager* manager = GameSet::instance().gameManager.get();
    if (!manager) return;
    // The sweep comes before the settings screen is shown, or it could hide that screen too.
    manager->HideAllUI();
    if (UI* settings = manager->settingUI.get()) settings->ShowUI();
}

} // namespace game

using game::MainPageUI;
HF_COMPONENT(MainPageUI, allUI, bg)
HF_OPERATIONS(MainPageUI, ShowUI, CloseMe, HideUI, StartGameClick, OpenStoreClick, OpenSettingClick)
