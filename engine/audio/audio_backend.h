#pragma once
// What makes the sound of the audio sources. A backend only sounds clips; whether a source is
// playing is kept by the source itself from the clip's length and the engine's clock, so every
// backend shows the same state.
#include <cstdint>
#include <memory>

namespace engine::assets {
class AudioClip;
}

namespace engine::audio {

// Names one sounding of a clip; kNoVoice when nothing sounds. Ids are never reused, and a
// backend ignores ids it does not know (for example ids of a backend it replaced).
using VoiceId = std::uint64_t;
inline constexpr VoiceId kNoVoice = 0;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    // Starts sounding the clip at `volume` in [0, 1], over whatever already sounds.
    virtual VoiceId start(const std::shared_ptr<assets::AudioClip>& clip, float volume, bool loop) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
};

} // namespace engine::audio
