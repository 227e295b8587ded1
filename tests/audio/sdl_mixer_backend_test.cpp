/*
 * Runs audio sources against the real sound setup, with SDL's driver picked through an environment
 * variable so that no hardware is needed. Each test chooses a driver, calls openSound(), and then
 * plays clips decoded from WAV bytes built in memory or made by hand from unreadable data. What
 * isPlaying() answers should be the same whether the device opened, failed to open or was closed
 * midway.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/assets/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_texts.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

// Leaves out the terminating zero, so a four-letter chunk tag takes exactly four bytes.
void put(std::vector<std::uint8_t>& out, const char* text) { out.insert(out.end(), text, text + std::strlen(text)); }
// Writes the lowest byte first, as WAV requires: 300 in two bytes becomes 44, 1.
void put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(std::uint8_t(value >> (8 * i)));
}

// A mono 16-bit WAV file of silence.
std::vector<std::uint8_t> silentWav(int sampleRate, int samples) {
    const std::uint32_t dataBytes = std::uint32_t(samples) * 2;
    std::vector<std::uint8_t> wav;
    put(wav, "RIFF");
    // The RIFF size counts what follows this field: 4 bytes of WAVE, 24 of the format chunk and 8
    // of the data header make 36, plus the samples. For 4000 samples that is 36 + 8000 = 8036.
    put(wav, 36 + dataBytes, 4);
    put(wav, "WAVEfmt ");
    put(wav, 16, 4);
    put(wav, 1, 2); // PCM
    put(wav, 1, 2); // mono
    put(wav, std::uint32_t(sampleRate), 4);
    // Bytes per second, then bytes per sample frame, then bits per sample; all three must agree
    // with mono 16-bit.
    put(wav, std::uint32_t(sampleRate) * 2, 4);
    put(wav, 2, 2);
    put(wav, 16, 2);
    put(wav, "data");
    put(wav, dataBytes, 4);
    wav.resize(wav.size() + dataBytes, 0);
    return wav;
}

// Runs the SDL2_mixer backend on SDL's driver of the given name ("dummy" needs no device).
class SoundDevice : public ::testing::Test {
protected:
    void SetUp() override { world().reset(); }
    // Sources go before the device closes, and the variable is cleared so that the next test does
    // not inherit this driver.
    void TearDown() override {
        world().reset();
        audio::closeSound();
        unsetenv("SDL_AUDIODRIVER");
    }
    // Must come before openSound(), since SDL reads the variable when it starts audio.
    void useDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }

    AudioSource& makeSource() {
        ConstructionScope scope;
        AudioSource& s = world().createObject("sfx").addComponent<AudioSource>();
        s.playOnAwake = false;
        return s;
    }
};

} // namespace

TEST_F(SoundDevice, WithoutADeviceSoundStaysSilentWithOneLogLine) {
    useDriver("no-such-driver");
    log::Capture capture;
    EXPECT_FALSE(audio::openSound());
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains(audio::texts::kNoSoundDevice, log::Level::Warning));
    EXPECT_STREQ(audio::backend().name(), audio::texts::kSilentBackend);

    std::string error;
    // 4000 samples at 8000 Hz last 0.5 s, so the checks at 0.4 s and 0.55 s lie on either side of
    // the end.
    auto clip = assets::AudioClip::decode("beep.wav", silentWav(8000, 4000), error);
    ASSERT_TRUE(clip) << error;
    AudioSource& s = makeSource();
    s.clip = clip;
    s.play();
    world().runSeconds(0.4);
    EXPECT_TRUE(s.isPlaying());
    world().runSeconds(0.15);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(SoundDevice, MixerBackendSoundsClipsWithTheSameState) {
    useDriver("dummy");
    ASSERT_TRUE(audio::openSound());
    EXPECT_STREQ(audio::backend().name(), audio::texts::kSdlMixerBackend);

    std::string error;
    auto clip = assets::AudioClip::decode("beep.wav", silentWav(8000, 4000), error);
    ASSERT_TRUE(clip) << error;
    AudioSource& s = makeSource();
    s.clip = clip;
    s.loop = true;
    s.play();
    s.playOneShot(clip, 0.5f);
    s.mute = true;
    world().runSeconds(1.0);
    EXPECT_TRUE(s.isPlaying());
    s.stop();
    EXPECT_FALSE(s.isPlaying());

    // The same source plays once more without looping. It is still muted, which must not change
    // its length.
    s.loop = false;
    s.play();
    world().runSeconds(0.4);
    EXPECT_TRUE(s.isPlaying());
    world().runSeconds(0.15);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(SoundDevice, UndecodableClipIsReportedOnceAndStillCountsItsLength) {
    useDriver("dummy");
    ASSERT_TRUE(audio::openSound());
    assets::AudioClip::Facts facts;
    facts.lengthSeconds = 0.5;
    // Built directly rather than through decode(), so the three bytes are first found unreadable
    // when the backend has to sound them. The length comes from the facts alone.
    auto broken = std::make_shared<assets::AudioClip>("broken.wav", std::vector<std::uint8_t>{1, 2, 3}, facts);

    AudioSource& s = makeSource();
    log::Capture capture;
    s.playOneShot(broken);
    s.playOneShot(broken);
    // Two plays of the same clip give one line, so a broken sound that is played often does not
    // flood the log.
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains("broken.wav", log::Level::Error));
    EXPECT_TRUE(s.isPlaying());
}

TEST_F(SoundDevice, ReplacingABackendLeavesSourcesWorking) {
    useDriver("dummy");
    ASSERT_TRUE(audio::openSound());
    std::string error;
    // 80000 samples last 10 s, so the clip is still playing when the device closes.
    auto clip = assets::AudioClip::decode("beep.wav", silentWav(8000, 80000), error);
    ASSERT_TRUE(clip) << error;
    AudioSource& s = makeSource();
    s.clip = clip;
    s.play();
    audio::closeSound(); // the voice belongs to the closed device
    // The source may still hold the id of a voice that went with the device. Frames, a volume
    // change and stop() must all cope with that before sound is opened again.
    world().runFrames(2);
    s.volume = 0.5f;
    world().runFrames(1);
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    ASSERT_TRUE(audio::openSound());
    s.play();
    EXPECT_TRUE(s.isPlaying());
}
