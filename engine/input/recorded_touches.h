#pragma once
// Recorded touches: named lists of timed touches kept in a JSON file, e.g. a level's
//
//   {
//     "solution": [ {"at": 1.0, "down": [x, y]}, {"at": 1.0, "drag": [x, y], "seconds": 0.4},
//                   {"at": 1.5, "up": [x, y]} ],
//     "wrongCut": [ ... ]
//   }
//
// Times are seconds after the play starts, in order; positions are pixels of the screen the
// touches were recorded on (kRecordedScreen, the headless screen; origin bottom-left). A drag
// moves the touch in a straight line from where it is to the given point over `seconds`, one
// move per frame, starting one frame after `at`.
#include <filesystem>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// One timed touch, in screen pixels (origin bottom-left).
struct RecordedTouch {
    enum class Kind { Down, Move, Up };
    double at; // seconds after the play starts
    Kind kind;
    glm::vec2 position;
};

// The screen the recordings are made on, in pixels.
inline constexpr glm::vec2 kRecordedScreen{1080.f, 1920.f};

// Bounds of a recording; anything outside them is an error of the file.
inline constexpr double kLongestRecordingSeconds = 3600.0; // latest "at"
inline constexpr double kLongestDragSeconds = 60.0;
inline constexpr std::size_t kLargestRecordingFile = 1 << 20; // bytes
inline constexpr std::size_t kMostRecordedTouches = 100000;   // after drags are expanded

// A recording file that cannot be read or that breaks its format; the message names the file,
// the recording and the touch where it can, and says what is wrong.
class RecordingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TouchRecordings {
public:
    // Reads the file: throws RecordingError when it is missing, unreadable, too large, not JSON
    // or not an object of recordings.
    static TouchRecordings load(const std::filesystem::path& file);
    // The same from text already read (`file` names it in errors).
    static TouchRecordings parse(std::string_view text, const std::filesystem::path& file);

    bool has(const std::string& name) const;
    // The names of the recordings in the file, in alphabetical order.
    std::vector<std::string> names() const;
    // Recording `name` as touches of one frame of `frameSeconds` each (a drag becomes its moves).
    // Throws RecordingError when the file has no such recording or it breaks the format.
    std::vector<RecordedTouch> touches(const std::string& name, double frameSeconds) const;

private:
    TouchRecordings(std::filesystem::path file, nlohmann::json doc) : file_(std::move(file)), doc_(std::move(doc)) {}
    std::filesystem::path file_;
    nlohmann::json doc_;
};

} // namespace engine
