#pragma once
// A source of sound on a scene object: its own clip (play / stop), and one-shots played over
// whatever it is playing. Whether it plays is kept here from the clips' lengths and the
// engine's unscaled clock (Time::realtimeSinceStartup), so a headless run and a run with a
// sound device show the same state.
//
// - isPlaying: its own clip has not reached its end (never, when looping), or a one-shot is
//   still sounding.
// - stop() cuts its clip and every one-shot.
// - `loop` is taken when play() starts the clip; setting `clip` changes what the next play()
//   starts, not what is playing.
// - `volume` and `mute` may change at any time; the sound follows them once per frame. A muted
//   source goes on playing, silently.
// - Switching the source or its object off stops it; with `playOnAwake` it plays its clip
//   whenever it is switched on. A source that is switched off cannot play.
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource final : public Behaviour {
public:
    std::shared_ptr<assets::AudioClip> clip;
    float volume = 1.f; // 0 to 1
    bool mute = false;
    bool loop = false;
    bool playOnAwake = true;

    // Starts the clip from its beginning (again, when it plays already). Nothing without a clip.
    void play();
    void stop();
    // Plays `oneShot` once at volume × volumeScale, over whatever plays.
    void playOneShot(const std::shared_ptr<assets::AudioClip>& oneShot, float volumeScale = 1.f);
    bool isPlaying() const;

    void onEnable() override;
    void onDisable() override;
    void onLateFrame() override;

private:
    struct Sound {
        std::shared_ptr<assets::AudioClip> clip;
        double startedAt = 0;
        bool loop = false;
        float volumeScale = 1.f;
        audio::VoiceId voice = audio::kNoVoice;
        float sentVolume = 0; // the volume the backend last got
    };

    bool canPlay(); // logs when it cannot
    Sound begin(const std::shared_ptr<assets::AudioClip>& sound, bool looping, float volumeScale);
    bool sounding(const Sound& sound) const;
    float volumeOf(const Sound& sound) const;
    void follow(Sound& sound);

    std::optional<Sound> main_;
    std::vector<Sound> oneShots_;
};

} // namespace engine
