/*
 * Parses a WAV once to learn its format and length, then keeps the original file bytes, not the
 * decoded samples.
 */
#include "engine/assets/audio_clip.h"

#include <SDL.h>

#include <limits>

namespace engine::assets {

std::shared_ptr<AudioClip> AudioClip::decode(std::string name, std::vector<std::uint8_t> bytes, std::string& error) {
    // SDL takes the size as an int, which could not hold a larger one.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        error = "file too large";
        return nullptr;
    }
    // SDL's WAV reader knows the many sample encodings; it needs no SDL_Init.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close the stream, also on failure.
    if (!stream || !SDL_LoadWAV_RW(stream, 1, &spec, &samples, &length)) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_FreeWAV(samples);

    // 16-bit stereo gives 2 * 2 = 4 bytes a frame, so 176400 bytes at 44100 Hz are 44100 frames,
    // or 1 second.
    const std::uint64_t frameBytes = std::uint64_t{spec.channels} * (SDL_AUDIO_BITSIZE(spec.format) / 8);
    if (frameBytes == 0 || spec.freq <= 0) {
        error = "no channels or no sample rate";
        return nullptr;
    }
    Facts facts;
    facts.channels = spec.channels;
    facts.sampleRate = spec.freq;
    facts.sampleCount = length / frameBytes;
    facts.lengthSeconds = static_cast<double>(facts.sampleCount) / spec.freq;
    return std::make_shared<AudioClip>(std::move(name), std::move(bytes), facts);
}

} // namespace engine::assets
