/*
 * Plays a configured sound through one helper that takes a pointer to the `Matter` field holding
 * the path, so the path is read afresh at each call.
 */
#include "game/ui/screen_sounds.h"

#include <string>

#include "game/data/matter.h"
#include "game/data/game_set.h"
#include "game/services/audio_manager.h"

namespace game {
namespace {

void play(std::string Matter::*path) {
    GameSet& hub = GameSet::instance();
    AudioManager* audio = hub.audioManager.get();
    if (!audio || !hub.matter) return;
    audio->PlayAudio((*hub.matter).*path);
}

} // namespace

void PlayButtonSound() { play(&Matter::BtnAudio_Url); }
void PlayCloseSound() { play(&Matter::CloseBtnAudio_Url); }
void PlayToastSound() { play(&Matter::ToastAudio_Url); }

} // namespace game
