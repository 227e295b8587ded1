#pragma once
// The game flow's test bench: a fresh world and hub for each test, the player record in a
// temporary data folder, a temporary resources folder that a test fills with a configuration
// asset and an enciphered archive, and the SDK's native layer replaced by a recorder.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/audio_clip.h"
#include "game/data/matter.h"
#include "tests/game/flow_support/recording_sdk.h"
#include "tests/support/temp_dir.h"

namespace flow_test {

using Bytes = std::vector<std::uint8_t>;
using Files = std::map<std::string, Bytes>;

Bytes TextBytes(const std::string& text);
// A short tone as a decoded clip.
std::shared_ptr<engine::assets::AudioClip> ToneClip(float seconds);

// A configuration with `maps` maps and `skins` skins whose files SmallArchive holds.
game::Matter SmallMatter(int maps = 8, int skins = 3);
// Every file `matter` names: map, skin, skin-button and toast templates, pictures and sounds.
// Each map's root is named "Map_<i>"; each skin model has a "WaistRope" child.
Files SmallArchive(const game::Matter& matter);

class FlowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the configuration asset and the enciphered archive into the resources folder.
    void WriteContent(const game::Matter& matter, const Files& archive);
    void WriteContent() { WriteContent(SmallMatter(), SmallArchive(SmallMatter())); }
    // Writes a raw file of the resources folder.
    void WriteResource(const std::string& relPath, const Bytes& bytes);
    // Runs the hub's start-up with the small content.
    void StartUp();

    static void Frames(int n);

    hf::test::TempDir dataDir;
    hf::test::TempDir resourcesDir;
    RecordingNative* sdk = nullptr;
};

} // namespace flow_test
