#pragma once
// Recorded touches of a level, kept as data beside the level map (maps/map_<n>.solution.json):
//
//   {
//     "solution": [ {"at": 1.0, "down": [x, y]}, {"at": 1.0, "drag": [x, y], "seconds": 0.4},
//                   {"at": 1.5, "up": [x, y]} ],
//     "wrongCut": [ ... ],
//     "cutEverything": [ ... ]   (optional: one swipe across every rope)
//   }
//
// Times are seconds after the play starts, positions screen pixels (origin bottom-left). A drag
// moves the touch in a straight line from where it is to the given point over `seconds`, one
// move per frame, starting one frame after `at`.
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

// Throws std::runtime_error, naming the file and what is wrong, when the file is missing or
// malformed.
RecordedLevel LoadRecordedLevel(const std::filesystem::path& file, double frameSeconds);

// One named list of touches from such a file (e.g. a level's "cutAll" swipe), with the same
// errors.
std::vector<Touch> LoadRecording(const std::filesystem::path& file, const std::string& key, double frameSeconds);

// The recorded touches of shipped level `level`, beside its map in the source tree.
std::filesystem::path RecordedLevelFile(int level);

} // namespace hf::test
