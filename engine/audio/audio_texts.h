#pragma once
// Texts of the audio module: backend names and log lines.
namespace engine::audio::texts {

inline constexpr const char* kSilentBackend = "silent";
inline constexpr const char* kSdlMixerBackend = "SDL2_mixer";

inline constexpr const char* kNoSoundDevice = "audio: no sound device, playing silently: ";
inline constexpr const char* kUndecodableClip = "audio: cannot decode clip '";
inline constexpr const char* kInactiveSource = "audio: cannot play an audio source that is switched off: '";
inline constexpr const char* kNullOneShot = "audio: playOneShot was given no clip on '";

} // namespace engine::audio::texts
