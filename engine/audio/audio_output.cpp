/*
 * Holds the one audio backend of the process and swaps it on request; a silent backend stands in
 * whenever no other is set, so backend() has an object to return between swaps.
 */
#include "engine/audio/audio_output.h"

#include <string>

#include "engine/audio/audio_texts.h"
#include "engine/audio/sdl_mixer_backend.h"
#include "engine/audio/silent_backend.h"
#include "engine/core/log.h"

namespace engine::audio {

namespace {
std::unique_ptr<AudioBackend>& current() {
    static std::unique_ptr<AudioBackend> backend = std::make_unique<SilentBackend>();
    return backend;
}
} // namespace

AudioBackend& backend() { return *current(); }

void setBackend(std::unique_ptr<AudioBackend> replacement) {
    // The old backend goes first, so a device it holds is closed before another opens.
    current().reset();
    current() = replacement ? std::move(replacement) : std::make_unique<SilentBackend>();
}

bool openSound() {
    // An already open device is closed first, and the silent backend is then in place should
    // open() fail.
    setBackend(nullptr);
    std::string error;
    auto device = SdlMixerBackend::open(error);
    if (!device) {
        log::warning(std::string(texts::kNoSoundDevice) + error);
        return false;
    }
    setBackend(std::move(device));
    return true;
}

void closeSound() { setBackend(nullptr); }

} // namespace engine::audio
