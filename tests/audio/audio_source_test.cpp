/*
 * Checks when an AudioSource counts as playing by stepping the world's clock by hand and asking
 * isPlaying() just before and just after a clip should end. AudioSourceTest installs no backend of
 * its own, and its clips hold a stated length but no sound data, so the answers rest on counted
 * time. AudioSourceVoices adds a recording backend and reads what reached each voice from a map.
 * World, time scale and backend are shared by the whole process, so the fixtures reset the world
 * before and after each test and take the backend out at the end.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "tests/audio/recording_backend.h"

using namespace engine;
using test_audio::clipOfLength;

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override { world().reset(); }
    // The world goes first, so sources end their voices while the backend is still installed. The
    // backend must then be taken out before the fixture dies, because the recording one writes
    // into a map that the fixture owns.
    void TearDown() override {
        world().reset();
        audio::setBackend(nullptr);
    }

    // The scope holds back waking until the return, so playOnAwake is already false when the
    // source wakes and nothing sounds until a test calls play(). The world owns the source; the
    // reference is good until the object is destroyed or the world reset.
    AudioSource& makeSource(double clipSeconds, bool loop = false) {
        ConstructionScope scope;
        AudioSource& s = world().createObject("music").addComponent<AudioSource>();
        s.clip = clipOfLength("music.wav", clipSeconds);
        s.loop = loop;
        s.playOnAwake = false;
        return s;
    }
};

// The same sources, with a backend that records the voices.
class AudioSourceVoices : public AudioSourceTest {
protected:
    void SetUp() override {
        AudioSourceTest::SetUp();
        audio::setBackend(std::make_unique<test_audio::RecordingBackend>(voices));
    }
    // Keyed by voice id, which counts up from 1 in the order sounds start. Indexing an id that
    // never started adds a silent, unstopped entry, so a test should check the size before it
    // trusts a volume of 0.
    std::map<audio::VoiceId, test_audio::Voice> voices;
};

} // namespace

TEST_F(AudioSourceTest, PlaysForTheClipsLengthThenStops) {
    AudioSource& s = makeSource(0.5);
    EXPECT_FALSE(s.isPlaying());
    s.play();
    EXPECT_TRUE(s.isPlaying());
    // The two checks fall at 0.45 s and 0.55 s, on either side of the 0.5 s length.
    world().runSeconds(0.45);
    EXPECT_TRUE(s.isPlaying());
    world().runSeconds(0.1);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, PlayAgainStartsTheClipOver) {
    AudioSource& s = makeSource(0.5);
    s.play();
    world().runSeconds(0.4);
    s.play();
    // By now 0.8 s have passed since the first start, so a source that still counted from there
    // would have ended at 0.5 s.
    world().runSeconds(0.4);
    EXPECT_TRUE(s.isPlaying()) << "0.4 s into the second start";
    world().runSeconds(0.15);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, LoopingClipPlaysUntilStopped) {
    AudioSource& s = makeSource(0.5, true);
    s.play();
    world().runSeconds(5.0);
    EXPECT_TRUE(s.isPlaying());
    s.stop();
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, LengthCountsInUnscaledTime) {
    AudioSource& s = makeSource(1.0);
    // At a quarter of normal speed, 1.1 s of frames is only 0.275 s of game time. A length counted
    // in game time would leave the clip playing at the check.
    Time::setTimeScale(0.25f);
    s.play();
    world().runSeconds(1.1);
    EXPECT_FALSE(s.isPlaying()) << "sound does not slow down with the game";
}

TEST_F(AudioSourceTest, OneShotPlaysOverTheClipWithoutCuttingIt) {
    AudioSource& s = makeSource(1.0);
    s.play();
    world().runSeconds(0.5);
    // The clip covers 0 to 1.0 s and the one-shot 0.5 to 1.5 s, so the checks at 1.1 s and 1.6 s
    // see first the one-shot alone and then nothing.
    s.playOneShot(clipOfLength("click.wav", 1.0));
    world().runSeconds(0.6);
    EXPECT_TRUE(s.isPlaying()) << "the clip has ended; the one-shot is still sounding";
    world().runSeconds(0.5);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsPlayOnAStoppedSourceAndOverEachOther) {
    AudioSource& s = makeSource(1.0);
    s.playOneShot(clipOfLength("a.wav", 0.3));
    world().runSeconds(0.2);
    // The first sound ends at 0.3 s and the second at 0.5 s; the checks come at 0.4 s and 0.55 s.
    // play() is not called, so the source's own clip plays no part.
    s.playOneShot(clipOfLength("b.wav", 0.3));
    world().runSeconds(0.2);
    EXPECT_TRUE(s.isPlaying());
    world().runSeconds(0.15);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, StopCutsTheClipAndEveryOneShot) {
    AudioSource& s = makeSource(5.0, true);
    s.play();
    s.playOneShot(clipOfLength("a.wav", 5.0));
    s.playOneShot(clipOfLength("b.wav", 5.0));
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    // Asked again after a frame, so that the per-frame update cannot bring the loop or a one-shot
    // back.
    world().runFrames(1);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, MutedSourceGoesOnPlaying) {
    AudioSource& s = makeSource(1.0);
    s.mute = true;
    s.play();
    world().runSeconds(0.5);
    EXPECT_TRUE(s.isPlaying());
    world().runSeconds(0.6);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, PlayWithoutAClipDoesNothing) {
    AudioSource& s = makeSource(1.0);
    s.clip.reset();
    s.play();
    EXPECT_FALSE(s.isPlaying());
    // Capturing starts after play(), so the single expected line belongs to the null one-shot
    // alone.
    log::Capture capture;
    s.playOneShot(nullptr);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(capture.lines().size(), 1u);
}

TEST_F(AudioSourceTest, PlayOnAwakeFollowsTheObjectsActiveState) {
    AudioSource* s = nullptr;
    {
        // Here playOnAwake keeps its default. Clip and loop have to be set inside the scope, as
        // the source wakes and starts when the scope closes.
        ConstructionScope scope;
        s = &world().createObject("bgm").addComponent<AudioSource>();
        s->clip = clipOfLength("bgm.wav", 10.0);
        s->loop = true;
    }
    EXPECT_TRUE(s->isPlaying()) << "woke playing";
    s->sceneObject().setActive(false);
    EXPECT_FALSE(s->isPlaying()) << "switching off stops it";
    s->sceneObject().setActive(true);
    EXPECT_TRUE(s->isPlaying());
    s->setEnabled(false);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, SwitchedOffSourceCannotPlay) {
    AudioSource& s = makeSource(1.0);
    s.sceneObject().setActive(false);
    log::Capture capture;
    s.play();
    s.playOneShot(clipOfLength("a.wav", 1.0));
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(capture.lines().size(), 2u) << "each refused call says so";
}

TEST_F(AudioSourceVoices, VolumeAndMuteReachTheSoundEveryFrame) {
    AudioSource& s = makeSource(10.0, true);
    s.volume = 0.8f;
    s.play();
    s.playOneShot(clipOfLength("click.wav", 10.0), 0.5f);
    // Voice 1 is the clip and voice 2 the one-shot, in the order they were started.
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_FLOAT_EQ(voices[1].volume, 0.8f);
    EXPECT_TRUE(voices[1].loop);
    EXPECT_FLOAT_EQ(voices[2].volume, 0.4f) << "a one-shot sounds at volume x its scale";
    EXPECT_FALSE(voices[2].loop);

    s.mute = true;
    // The new mute and volume are read from the voices only after a frame has carried them there.
    world().runFrames(1);
    EXPECT_EQ(voices[1].volume, 0.f);
    EXPECT_EQ(voices[2].volume, 0.f);

    s.mute = false;
    s.volume = 2.f;
    world().runFrames(1);
    EXPECT_EQ(voices[1].volume, 1.f) << "volume is held to [0, 1]";
    // The limit applies after the scale: 2 x 0.5 = 1. Limiting the volume first would give 1 x 0.5
    // = 0.5.
    EXPECT_EQ(voices[2].volume, 1.f);
}

TEST_F(AudioSourceVoices, StopAndRestartEndTheVoicesTheyReplace) {
    AudioSource& s = makeSource(10.0);
    s.play();
    s.play();
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_TRUE(voices[1].stopped) << "a restart ends the old voice";
    EXPECT_FALSE(voices[2].stopped);

    // The one-shot becomes voice 3, so stop() has to end both the restarted clip and the one-shot.
    s.playOneShot(clipOfLength("click.wav", 10.0));
    s.stop();
    EXPECT_TRUE(voices[2].stopped);
    EXPECT_TRUE(voices[3].stopped);
}

TEST_F(AudioSourceVoices, DestroyingTheObjectEndsItsVoices) {
    AudioSource& s = makeSource(10.0, true);
    s.play();
    world().destroy(s.sceneObject());
    // destroy() takes effect at the end of a frame, so one has to run before the voice is checked.
    // The clip loops, so it cannot have ended by itself.
    world().runFrames(1);
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_TRUE(voices[1].stopped);
}
