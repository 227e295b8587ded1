#pragma once
// The scene's sound player: plays one-shot sounds by their configured path on `source` when
// sound is on. The button and close sounds also vibrate, whether or not sound is on.
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class AudioManager final : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> source;

    void PlayAudio(const std::string& clip);
    // Loads the button and close sounds into the asset cache, so that the tap that first plays
    // one does not read it from the archive.
    void PreloadButtonSounds();

    // Kept across scene loads and registered with the hub.
    void onCreate() override;
};

} // namespace game
