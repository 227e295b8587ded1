// The asset cache, the delayed calls, the sound player and the archive decipher.
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/audio_clip.h"
#include "engine/assets/sprite.h"
#include "engine/assets/template_asset.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "game/data/game_set.h"
#include "game/services/audio_manager.h"
#include "game/data/archive_cipher.h"
#include "game/services/extend_fun.h"
#include "game/services/resource_manager.h"
#include "tests/game/flow_support/flow_fixture.h"

namespace {

using engine::SceneObject;
using engine::assets::AudioClip;
using engine::assets::Sprite;
using engine::assets::TemplateAsset;
using flow_test::FlowTest;
using game::ResourceManager;

// Has no logic of its own: the delay helpers take the behaviour a call belongs to, so the tests
// need one whose object they can deactivate or destroy.
class Runner final : public engine::Behaviour {};

using LoadResTest = FlowTest;

// Pointers are compared, not contents: a second load that built a new map would also be named
// Map_0, but it would have another address and fail here.
TEST_F(LoadResTest, LoadsEachPathOnceAndKeepsTheFirstType) {
    StartUp();
    ResourceManager& resources = ResourceManager::Instance();

    SceneObject* map = resources.LoadRes<SceneObject>("maps/map_0.json");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->name, "Map_0");
    EXPECT_EQ(resources.LoadRes<SceneObject>("maps/map_0.json"), map) << "a second request is the cached object";
    // The key is the path alone: the same path asked for as another type is none.
    EXPECT_EQ(resources.LoadRes<TemplateAsset>("maps/map_0.json"), nullptr);
    EXPECT_EQ(resources.LoadRes<SceneObject>("maps/map_0.json"), map) << "and stays what it was";

    auto click = resources.LoadRes<AudioClip>("sounds/click.wav");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(resources.LoadRes<AudioClip>("sounds/click.wav"), click);
    // The type check holds the other way round too: a path first loaded as a sound gives null when
    // asked for as a scene object.
    EXPECT_EQ(resources.LoadRes<SceneObject>("sounds/click.wav"), nullptr);
    EXPECT_NE(resources.LoadRes<Sprite>("pictures/skin_0.png"), nullptr);
}

TEST_F(LoadResTest, AMissingPathIsCachedAsNone) {
    StartUp();
    ResourceManager& resources = ResourceManager::Instance();
    EXPECT_EQ(resources.LoadRes<AudioClip>("sounds/none.wav"), nullptr);
    // Asserted rather than expected, because at() on the next line throws when the key is absent.
    ASSERT_TRUE(resources.assetCache.count("sounds/none.wav"));
    EXPECT_EQ(resources.assetCache.at("sounds/none.wav").asset, nullptr);
    EXPECT_EQ(resources.LoadRes<AudioClip>("sounds/none.wav"), nullptr);
    // Two failed requests share one null entry. The exact size also means that StartUp must leave
    // no entries of its own in this cache.
    EXPECT_EQ(resources.assetCache.size(), 1u);
}

// The first load comes before StartUp on purpose. If that failure were stored as null, as a
// missing path is once the archive is open, the load after StartUp would find the null entry and
// never reach the sound.
TEST_F(LoadResTest, NothingIsCachedBeforeTheArchiveIsOpen) {
    ResourceManager& resources = ResourceManager::Instance();
    EXPECT_EQ(resources.LoadRes<AudioClip>("sounds/click.wav"), nullptr);
    EXPECT_TRUE(resources.assetCache.empty());
    StartUp();
    EXPECT_NE(resources.LoadRes<AudioClip>("sounds/click.wav"), nullptr);
}

TEST_F(LoadResTest, ATemplateReadAheadIsBuiltLikeOneLoadedAtOnce) {
    StartUp();
    ResourceManager& resources = ResourceManager::Instance();
    resources.ReadTemplateAhead("maps/map_0.json");
    resources.ReadTemplateAhead("maps/map_0.json"); // already being read: nothing more
    // Reading ahead is tracked apart from assetCache, so a template that is being read, or has
    // been read, must not show up there as a cached object before LoadRes asks for it.
    EXPECT_TRUE(resources.assetCache.empty()) << "read, not built yet";
    SceneObject* map = resources.LoadRes<SceneObject>("maps/map_0.json"); // waits for the decoding
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->name, "Map_0");
    // Asked after LoadRes has waited, so the answer does not depend on how fast the decoding ran.
    EXPECT_TRUE(resources.TemplateReady("maps/map_0.json"));

    resources.ReadTemplateAhead("maps/none.json"); // not in the archive: nothing to read
    // A path with nothing to read counts as ready. Code that polls TemplateReady before loading
    // would otherwise wait forever for a missing template; the load that follows simply gives
    // null.
    EXPECT_TRUE(resources.TemplateReady("maps/none.json"));
    EXPECT_EQ(resources.LoadRes<SceneObject>("maps/none.json"), nullptr);
}

using DelayTest = FlowTest;

TEST_F(DelayTest, FrameDelaysRunInsideTheCallOrOnTheirFrame) {
    Runner& runner = engine::world().createObject("Runner").addComponent<Runner>();
    bool now = false;
    game::ExtendFun::DelayDoFrame(runner, 0, [&] { now = true; });
    EXPECT_TRUE(now) << "a delay of 0 frames runs before the call returns";
    bool negative = false;
    // A negative count is treated like zero: the call runs at once and is neither dropped nor
    // queued.
    game::ExtendFun::DelayDoFrame(runner, -2, [&] { negative = true; });
    EXPECT_TRUE(negative);

    // -1 marks a call that has not run yet, so the check after two frames can tell waiting from
    // running early.
    std::int64_t ranOnFrame = -1;
    const std::int64_t before = engine::Time::frameCount();
    // With `before` = N, frames N+1 and N+2 pass without the call and it runs on N+3, neither a
    // frame early nor a frame late.
    game::ExtendFun::DelayDoFrame(runner, 3, [&] { ranOnFrame = engine::Time::frameCount(); });
    Frames(2);
    EXPECT_EQ(ranOnFrame, -1);
    Frames(1);
    EXPECT_EQ(ranOnFrame, before + 3);
}

TEST_F(DelayTest, EqualSecondDelaysShareOneWaitAndBothFire) {
    Runner& runner = engine::world().createObject("Runner").addComponent<Runner>();
    auto& cache = game::ExtendFun::waitCache;
    // waitCache is static and may already hold a 0.5 entry when this test starts. The test notes
    // that first and then expects the cache to grow by one or by none, instead of expecting a
    // fixed size.
    const bool hadHalfSecond = cache.count(0.5f) > 0;
    const std::size_t cachedBefore = cache.size();
    int fired = 0;
    game::ExtendFun::DelayDoSecond(runner, 0.5f, [&] { ++fired; });
    ASSERT_EQ(cache.count(0.5f), 1u);
    // The address is kept to show that the second delay reuses this entry. The cache size alone
    // could not tell reuse from replacement under the same key.
    const engine::WaitSeconds* wait = &cache.at(0.5f);
    game::ExtendFun::DelayDoSecond(runner, 0.5f, [&] { ++fired; });
    EXPECT_EQ(fired, 0) << "a seconds delay never runs inside the call";
    EXPECT_EQ(cache.size(), cachedBefore + (hadHalfSecond ? 0 : 1)) << "one wait for both delays";
    EXPECT_EQ(&cache.at(0.5f), wait);
    // The two runs straddle the due time: 0.45 s is short of 0.5 s, and 0.45 + 0.1 = 0.55 s is
    // past it. Both callbacks raise the same counter, so 2 means that neither delay swallowed the
    // other although they share one wait.
    engine::world().runSeconds(0.45);
    EXPECT_EQ(fired, 0);
    engine::world().runSeconds(0.1);
    EXPECT_EQ(fired, 2);
}

TEST_F(DelayTest, ADeactivatedOrDestroyedRunnerDropsItsCalls) {
    Runner& hidden = engine::world().createObject("Hidden").addComponent<Runner>();
    Runner& gone = engine::world().createObject("Gone").addComponent<Runner>();
    int fired = 0;
    game::ExtendFun::DelayDoSecond(hidden, 0.2f, [&] { ++fired; });
    game::ExtendFun::DelayDoFrame(hidden, 2, [&] { ++fired; });
    game::ExtendFun::DelayDoSecond(gone, 0.2f, [&] { ++fired; });
    // Both runners are lost before any frame has run, so none of the three delays can have come
    // due yet.
    hidden.sceneObject().setActive(false);
    engine::world().destroy(gone.sceneObject());
    engine::world().runSeconds(0.5);
    // Switching the object back on must not revive its calls. The first 0.5 s already outlasts the
    // 0.2 s delays; the second would catch a call that had merely been paused while the object was
    // inactive.
    hidden.sceneObject().setActive(true);
    engine::world().runSeconds(0.5);
    EXPECT_EQ(fired, 0);
}

using SoundTest = FlowTest;

// One row of the table: the two switches and a clip path, then what must follow, namely whether
// the source plays and how many shake calls reach the SDK.
struct SoundCase {
    bool soundOn;
    bool shakeOn;
    const char* clip;
    bool plays;
    int vibrations;
};

// FlowTest already brings in testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class SoundRules : public FlowTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(SoundRules, PlayAudioPlaysBySoundSwitchAndVibratesForTheButtonSounds) {
    const SoundCase& c = GetParam();
    StartUp();
    game::GameSet& hub = game::GameSet::instance();
    engine::SceneObject& player = engine::world().createObject("Sounds");
    auto& source = player.addComponent<engine::AudioSource>();
    auto& sounds = player.addComponent<game::AudioManager>();
    sounds.source = &source;
    EXPECT_EQ(hub.audioManager.get(), &sounds) << "the sound player registers itself";

    hub.userData.setData.isSoundOn = c.soundOn;
    hub.userData.setData.isShakeOn = c.shakeOn;
    // Drops whatever start-up and the set-up above recorded, so the counts below come from
    // PlayAudio alone.
    sdk->calls.clear();
    sounds.PlayAudio(c.clip);
    EXPECT_EQ(source.isPlaying(), c.plays);
    // The longer text checks the arguments. The shorter one also matches shakes with other
    // arguments, so equal counts show that no different shake was sent besides.
    EXPECT_EQ(sdk->count("shake 1 1.00"), c.vibrations);
    EXPECT_EQ(sdk->count("shake"), c.vibrations);
}

INSTANTIATE_TEST_SUITE_P(Switches, SoundRules,
                         ::testing::Values(SoundCase{false, true, "sounds/click.wav", false, 1},
                                           SoundCase{true, true, "sounds/click.wav", true, 1},
                                           SoundCase{true, true, "sounds/close.wav", true, 1},
                                           SoundCase{true, false, "sounds/click.wav", true, 0},
                                           SoundCase{true, true, "sounds/other.wav", true, 0},
                                           SoundCase{false, false, "sounds/other.wav", false, 0}));

// DealData XORs the buffer in place with a repeating four-byte key, so a second pass cancels the
// first: (b ^ k) ^ k = b. The same call therefore serves both directions.
TEST(Encypt, DecipheringTwiceGivesBackTheBytes) {
    std::vector<std::uint8_t> original;
    // Eleven is not a multiple of four, so the key's last round is cut short: bytes 8 to 10 use
    // key bytes 0 to 2. The values also wrap in the cast; i = 7 gives 259, stored as 3.
    for (int i = 0; i < 11; ++i) original.push_back(std::uint8_t(i * 37));
    std::vector<std::uint8_t> bytes = original;
    game::Encypt::DealData(bytes);
    // Checked against the key before the second pass, because a DealData that changed nothing
    // would pass the round trip as well.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        EXPECT_EQ(bytes[i], original[i] ^ game::Encypt::xorKey[i % 4]) << "byte " << i;
    game::Encypt::DealData(bytes);
    EXPECT_EQ(bytes, original);

    // An empty buffer is valid input and stays empty.
    std::vector<std::uint8_t> empty;
    game::Encypt::DealData(empty);
    EXPECT_TRUE(empty.empty());
}

} // namespace
