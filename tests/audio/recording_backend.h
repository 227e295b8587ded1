/*
 * Stands in for a sound device in tests: starting a sound stores a Voice under a new id in a map
 * the test owns, and later calls change that entry. Entries are not removed, so a test can still
 * inspect a voice after it was stopped.
 */
#pragma once
// A backend that remembers what the sources asked of it.
#include <map>
#include <memory>

#include "engine/assets/audio_clip.h"
#include "engine/audio/audio_backend.h"

namespace test_audio {

struct Voice {
    std::shared_ptr<engine::assets::AudioClip> clip;
    float volume = 0;
    bool loop = false;
    bool stopped = false;
};

class RecordingBackend final : public engine::audio::AudioBackend {
public:
    // Keeps a reference only, so the map must outlive the backend.
    explicit RecordingBackend(std::map<engine::audio::VoiceId, Voice>& voices) : voices_(voices) {}
    const char* name() const override { return "recording"; }
    engine::audio::VoiceId start(const std::shared_ptr<engine::assets::AudioClip>& clip, float volume,
                                 bool loop) override {
        voices_[next_] = {clip, volume, loop, false};
        return next_++;
    }
    void stop(engine::audio::VoiceId voice) override {
        // Looks the id up with find, so an unknown id is ignored and adds no entry.
        if (auto it = voices_.find(voice); it != voices_.end()) it->second.stopped = true;
    }
    void setVolume(engine::audio::VoiceId voice, float volume) override {
        if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
    }

private:
    std::map<engine::audio::VoiceId, Voice>& voices_;
    engine::audio::VoiceId next_ = 1;
};

// The sample count follows from the length, 0.5 s giving 4000, but the data stays empty, so such a
// clip suits only code that does not decode it.
inline std::shared_ptr<engine::assets::AudioClip> clipOfLength(const char* name, double seconds) {
    engine::assets::AudioClip::Facts facts;
    facts.channels = 1;
    facts.sampleRate = 8000;
    facts.sampleCount = std::uint64_t(seconds * 8000);
    facts.lengthSeconds = seconds;
    return std::make_shared<engine::assets::AudioClip>(name, std::vector<std::uint8_t>{}, facts);
}

} // namespace test_audio
