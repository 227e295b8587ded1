#pragma once
// The backend that every audio source sounds through. It is silent until the app asks for
// sound with openSound().
#include <memory>

#include "engine/audio/audio_backend.h"

namespace engine::audio {

AudioBackend& backend();
// Replaces the backend; null puts the silent one back. Voices of the old backend end with it.
void setBackend(std::unique_ptr<AudioBackend> replacement);

// Opens the sound device through SDL2_mixer. Without a device the backend stays silent and one
// log line says why; the sources behave the same either way. True when the device opened.
bool openSound();
// Closes the device (if open) and goes back to the silent backend.
void closeSound();

} // namespace engine::audio
