/*
 * Sounds clips on a fixed set of SDL2_mixer channels. start() gets a decoded chunk from the cache,
 * lets the mixer pick a free channel and notes the new voice id against it; stop() and setVolume()
 * go back from id to channel through channelOf(). Voice ids count upwards, so an id whose channel
 * was taken over by a later voice is simply not found.
 */
#include "engine/audio/sdl_mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <limits>

#include "engine/assets/audio_clip.h"
#include "engine/core/log.h"

namespace engine::audio {

namespace {
constexpr int kChannels = 32;
constexpr int kChunkBytes = 1024;

// Rounds to the nearest step: with MIX_MAX_VOLUME at 128, 0.3 gives 38.4 + 0.5, cut to 38.
int mixerVolume(float volume) { return int(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f); }
} // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kChunkBytes) != 0) {
        error = Mix_GetError();
        // Undoes the SDL_InitSubSystem above, as no backend exists yet whose destructor would do
        // it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend());
    backend->channelVoice_.assign(std::size_t(Mix_AllocateChannels(kChannels)), kNoVoice);
    return backend;
}

SdlMixerBackend::~SdlMixerBackend() {
    // Channels stop before their chunks are freed, and the chunks go before the mixer closes.
    Mix_HaltChannel(-1);
    for (auto& [clip, cached] : chunks_) Mix_FreeChunk(cached.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

VoiceId SdlMixerBackend::start(const std::shared_ptr<assets::AudioClip>& clip, float volume, bool loop) {
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) return kNoVoice;
    // The first -1 asks for any free channel; the last argument counts repeats, so -1 loops
    // without end and 0 plays once.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || std::size_t(channel) >= channelVoice_.size()) return kNoVoice; // all channels busy
    Mix_Volume(channel, mixerVolume(volume));
    const VoiceId voice = nextVoice_++;
    channelVoice_[std::size_t(channel)] = voice;
    return voice;
}

void SdlMixerBackend::stop(VoiceId voice) {
    const int channel = channelOf(voice);
    if (channel >= 0) Mix_HaltChannel(channel);
}

void SdlMixerBackend::setVolume(VoiceId voice, float volume) {
    const int channel = channelOf(voice);
    if (channel >= 0) Mix_Volume(channel, mixerVolume(volume));
}

int SdlMixerBackend::channelOf(VoiceId voice) const {
    if (voice == kNoVoice) return -1;
    auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
    if (it == channelVoice_.end()) return -1;
    const int channel = int(it - channelVoice_.begin());
    // A finished channel keeps its last voice id here, so the mixer must confirm that it still
    // plays.
    return Mix_Playing(channel) ? channel : -1;
}

Mix_Chunk* SdlMixerBackend::chunkFor(const std::shared_ptr<assets::AudioClip>& clip) {
    if (!clip) return nullptr;
    dropChunksOfGoneClips();
    auto it = chunks_.find(clip.get());
    if (it != chunks_.end()) return it->second.chunk;

    const auto& bytes = clip->encoded();
    if (bytes.size() > std::size_t(std::numeric_limits<int>::max())) return nullptr;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // The 1 makes the mixer close the stream, also when loading fails.
    Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
    if (!chunk) {
        // Remembered as undecodable so that the line is written once per clip.
        log::error(std::string(texts::kUndecodableClip) + clip->name() + "': " + Mix_GetError());
    }
    // The weak pointer lets the clip die; a null chunk stored here makes later starts fail at the
    // lookup, without another decode.
    chunks_[clip.get()] = {clip, chunk};
    return chunk;
}

void SdlMixerBackend::dropChunksOfGoneClips() {
    // A clip freed and another made at its address must not find the old chunk.
    // Mix_FreeChunk halts any channel still sounding the chunk.
    std::erase_if(chunks_, [](auto& entry) {
        if (!entry.second.clip.expired()) return false;
        if (entry.second.chunk) Mix_FreeChunk(entry.second.chunk);
        return true;
    });
}

} // namespace engine::audio
