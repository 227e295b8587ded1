#pragma once
// The backend of headless runs and machines without a sound device: voices that make no sound.
#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_texts.h"

namespace engine::audio {

class SilentBackend final : public AudioBackend {
public:
    const char* name() const override { return texts::kSilentBackend; }
    VoiceId start(const std::shared_ptr<assets::AudioClip>&, float, bool) override { return nextVoice_++; }
    void stop(VoiceId) override {}
    void setVolume(VoiceId, float) override {}

private:
    VoiceId nextVoice_ = kNoVoice + 1;
};

} // namespace engine::audio
