// Scene-data field table of the audio source.
#include "engine/assets/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/data/component_fields.h"

namespace engine {

HF_COMPONENT(AudioSource, clip, volume, mute, loop, playOnAwake)

} // namespace engine
