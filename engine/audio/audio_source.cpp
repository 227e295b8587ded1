/*
 * Plays a clip and overlapping one-shots by pairing each start on the backend with a record of its
 * clip, start time and volume. play() and playOneShot() make these records through begin(),
 * isPlaying() judges them by loop flag and clock, and onLateFrame() drops the ended ones and
 * passes volume changes on. The backend is told what to sound but never asked what is sounding.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <string>

#include "engine/assets/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_texts.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace engine {

void AudioSource::play() {
    // Without a clip this returns before canPlay(), so no warning is logged.
    if (!clip || !canPlay()) return;
    if (main_) audio::backend().stop(main_->voice);
    main_ = begin(clip, loop, 1.f);
}

void AudioSource::stop() {
    if (main_) audio::backend().stop(main_->voice);
    main_.reset();
    for (const Sound& sound : oneShots_) audio::backend().stop(sound.voice);
    oneShots_.clear();
}

void AudioSource::playOneShot(const std::shared_ptr<assets::AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) {
        log::warning(std::string(audio::texts::kNullOneShot) + sceneObject().name + "'");
        return;
    }
    if (!canPlay()) return;
    oneShots_.push_back(begin(oneShot, false, volumeScale));
}

bool AudioSource::isPlaying() const {
    if (main_ && sounding(*main_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [this](const Sound& s) { return sounding(s); });
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onLateFrame() {
    // Ended sounds go first, so volume changes are sent just for those still sounding.
    if (main_ && !sounding(*main_)) main_.reset();
    std::erase_if(oneShots_, [this](const Sound& s) { return !sounding(s); });
    if (main_) follow(*main_);
    for (Sound& sound : oneShots_) follow(sound);
}

bool AudioSource::canPlay() {
    if (isActiveAndEnabled()) return true;
    log::warning(std::string(audio::texts::kInactiveSource) + sceneObject().name + "'");
    return false;
}

AudioSource::Sound AudioSource::begin(const std::shared_ptr<assets::AudioClip>& sound, bool looping,
                                      float volumeScale) {
    Sound s;
    s.clip = sound;
    s.startedAt = Time::realtimeSinceStartup();
    s.loop = looping;
    s.volumeScale = volumeScale;
    // Kept as well as sent, so that follow() stays quiet until the volume really changes.
    s.sentVolume = volumeOf(s);
    s.voice = audio::backend().start(sound, s.sentVolume, looping);
    return s;
}

bool AudioSource::sounding(const Sound& sound) const {
    // A 2 s clip started at 10 s sounds up to, but not at, 12 s. The length comes from the
    // record's own clip, so assigning `clip` meanwhile changes nothing here.
    return sound.loop || Time::realtimeSinceStartup() - sound.startedAt < sound.clip->lengthSeconds();
}

float AudioSource::volumeOf(const Sound& sound) const {
    // Volume 0.8 at scale 0.5 gives 0.4; at scale 2 the 1.6 is cut to 1.
    return mute ? 0.f : std::clamp(volume * sound.volumeScale, 0.f, 1.f);
}

void AudioSource::follow(Sound& sound) {
    const float wanted = volumeOf(sound);
    if (wanted == sound.sentVolume) return;
    sound.sentVolume = wanted;
    audio::backend().setVolume(sound.voice, wanted);
}

} // namespace engine
