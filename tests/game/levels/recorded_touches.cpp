#include "tests/game/levels/recorded_touches.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace hf::test {
namespace {

glm::vec2 point(const nlohmann::json& value) { return {value.at(0).get<float>(), value.at(1).get<float>()}; }

std::vector<Touch> expand(const nlohmann::json& list, double frameSeconds) {
    std::vector<Touch> out;
    glm::vec2 at{0.f};
    for (const nlohmann::json& entry : list) {
        const double time = entry.at("at").get<double>();
        if (entry.contains("down")) {
            at = point(entry["down"]);
            out.push_back({time, Touch::Kind::Down, at});
        } else if (entry.contains("up")) {
            at = point(entry["up"]);
            out.push_back({time, Touch::Kind::Up, at});
        } else if (entry.contains("drag")) {
            const glm::vec2 from = at;
            const glm::vec2 to = point(entry["drag"]);
            const int moves = std::max(1, int(std::lround(entry.at("seconds").get<double>() / frameSeconds)));
            for (int i = 1; i <= moves; ++i)
                out.push_back({time + i * frameSeconds, Touch::Kind::Move, from + (to - from) * (float(i) / float(moves))});
            at = to;
        } else {
            throw std::runtime_error("a touch needs one of down, drag or up: " + entry.dump());
        }
    }
    return out;
}

} // namespace

RecordedLevel LoadRecordedLevel(const std::filesystem::path& file, double frameSeconds) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("no recorded touches at " + file.string());
    try {
        const nlohmann::json doc = nlohmann::json::parse(in);
        RecordedLevel level{expand(doc.at("solution"), frameSeconds), expand(doc.at("wrongCut"), frameSeconds), {}};
        if (doc.contains("cutEverything")) level.cutEverything = expand(doc["cutEverything"], frameSeconds);
        return level;
    } catch (const std::exception& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    }
}

std::vector<Touch> LoadRecording(const std::filesystem::path& file, const std::string& key, double frameSeconds) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("no recorded touches at " + file.string());
    try {
        return expand(nlohmann::json::parse(in).at(key), frameSeconds);
    } catch (const std::exception& e) {
        throw std::runtime_error(file.string() + ": " + key + ": " + e.what());
    }
}

std::filesystem::path RecordedLevelFile(int level) {
    return std::filesystem::path(HF_LEVEL_MAPS_DIR) / ("map_" + std::to_string(level) + ".solution.json");
}

} // namespace hf::test
