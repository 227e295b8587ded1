/*
 * Reads a level's touch lists through the engine's TouchRecordings, either as one bundle or as a
 * single named list, opening the file anew on each call.
 */
#include "tests/game/levels/recorded_touches.h"

#include "engine/input/recorded_touches.h"

namespace hf::test {

RecordedLevel LoadRecordedLevel(const std::filesystem::path& file, double frameSeconds) {
    const engine::TouchRecordings recordings = engine::TouchRecordings::load(file);
    RecordedLevel level{recordings.touches("solution", frameSeconds), recordings.touches("wrongCut", frameSeconds), {}};
    // Asked for with has first, because this list is optional; the two above are read
    // unconditionally.
    if (recordings.has("cutEverything")) level.cutEverything = recordings.touches("cutEverything", frameSeconds);
    return level;
}

std::vector<Touch> LoadRecording(const std::filesystem::path& file, const std::string& key, double frameSeconds) {
    return engine::TouchRecordings::load(file).touches(key, frameSeconds);
}

std::filesystem::path RecordedLevelFile(int level) {
    return std::filesystem::path(HF_LEVEL_MAPS_DIR) / ("map_" + std::to_string(level) + ".solution.json");
}

} // namespace hf::test
