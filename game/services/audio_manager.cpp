/*
 * Registers itself with the hub on creation, then fetches clips through the resource cache and
 * plays them as one-shots, so sounds can overlap on the single source.
 */
#include "game/services/audio_manager.h"

#include "engine/assets/audio_clip.h"
#include "engine/core/world.h"
#include "engine/data/component_fields.h"
#include "game/data/game_set.h"
#include "game/services/resource_manager.h"

namespace game {

void AudioManager::onCreate() {
    engine::world().dontDestroyOnLoad(sceneObject());
    GameSet::instance().audioManager = this;
}

void AudioManager::PlayAudio(const std::string& clip) {
    GameSet& hub = GameSet::instance();
    if (hub.userData.setData.isSoundOn && source) {
        if (auto sound = ResourceManager::Instance().LoadRes<engine::assets::AudioClip>(clip))
            source->playOneShot(sound);
    }
    // The match is on path text, so any clip configured under the same path as a button sound
    // vibrates too.
    if (hub.matter && (clip == hub.matter->BtnAudio_Url || clip == hub.matter->CloseBtnAudio_Url))
        hub.Shake(AllShake::btn);
}

void AudioManager::PreloadButtonSounds() {
    const GameSet& hub = GameSet::instance();
    if (!hub.matter) return;
    // The result can be dropped because the cache holds its own reference.
    for (const std::string* clip : {&hub.matter->BtnAudio_Url, &hub.matter->CloseBtnAudio_Url})
        (void)ResourceManager::Instance().LoadRes<engine::assets::AudioClip>(*clip);
}

HF_COMPONENT(AudioManager, source)

} // namespace game
