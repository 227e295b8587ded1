/*
 * Forwards sound and result-screen requests to the services of the scene, and drops a request
 * silently when its service or the configuration is absent.
 */
#include "game/level/level_services.h"

#include "game/flow/game_manager.h"
#include "game/data/game_set.h"
#include "game/services/audio_manager.h"

namespace game {

void PlayConfiguredAudio(std::string Matter::*path) {
    GameSet& hub = GameSet::instance();
    // The member pointer is resolved at the call, so the path comes from the current matter.
    if (AudioManager* sound = hub.audioManager.get(); sound && hub.matter) sound->PlayAudio((*hub.matter).*path);
}

void ShowGameOver(bool isWin) {
    if (GameManager* manager = Manager(); manager && manager->gameOverUI) manager->gameOverUI->ShowUI(isWin);
}

} // namespace game
