#pragma once
// The recorded touches of a level, kept as data beside the level map
// (maps/map_<n>.solution.json) and read by the engine's recording reader (see
// engine/input/recorded_touches.h for the format): its solution, its wrong cut and, where the
// file has one, a swipe across every rope.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/game/harness/game_harness.h"

namespace hf::test {

struct RecordedLevel {
    std::vector<Touch> solution;
    std::vector<Touch> wrongCut;
    std::vector<Touch> cutEverything; // empty when the file has none
};

// Throws std::runtime_error (engine::RecordingError), naming the file and what is wrong, when the
// file is missing or malformed.
RecordedLevel LoadRecordedLevel(const std::filesystem::path& file, double frameSeconds);

// One named list of touches from such a file (e.g. a level's "cutAll" swipe), with the same
// errors.
std::vector<Touch> LoadRecording(const std::filesystem::path& file, const std::string& key, double frameSeconds);

// The recorded touches of shipped level `level`, beside its map in the source tree.
std::filesystem::path RecordedLevelFile(int level);

} // namespace hf::test
