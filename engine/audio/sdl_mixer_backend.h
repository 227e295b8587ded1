#pragma once
// Sound through SDL2_mixer: one mixer channel per voice, each clip decoded once into a chunk
// and kept while the clip lives.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_texts.h"

struct Mix_Chunk;

namespace engine::audio {

class SdlMixerBackend final : public AudioBackend {
public:
    // Opens the default sound device; null, with `error` set, when it cannot be opened.
    static std::unique_ptr<SdlMixerBackend> open(std::string& error);
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    const char* name() const override { return texts::kSdlMixerBackend; }
    VoiceId start(const std::shared_ptr<assets::AudioClip>& clip, float volume, bool loop) override;
    void stop(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;

private:
    SdlMixerBackend() = default;
    Mix_Chunk* chunkFor(const std::shared_ptr<assets::AudioClip>& clip);
    void dropChunksOfGoneClips();
    int channelOf(VoiceId voice) const; // -1 when the voice no longer sounds

    struct CachedChunk {
        std::weak_ptr<assets::AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
    };
    std::unordered_map<const assets::AudioClip*, CachedChunk> chunks_;
    std::vector<VoiceId> channelVoice_; // the voice last started on each channel
    VoiceId nextVoice_ = kNoVoice + 1;
};

} // namespace engine::audio
