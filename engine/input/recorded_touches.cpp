/*
 * Reads a JSON file of named touch recordings and expands one of them into single touches. load
 * checks the file and its size and passes the text to parse, which keeps the document as it is.
 * The entries of a recording are checked only when touches() asks for it, by a RecordingReader
 * made for that one call. The reader walks the entries in order and carries the last time and
 * position along, because a drag starts where the entry before it ended. Broken rules surface as
 * RecordingError.
 */
#include "engine/input/recorded_touches.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "engine/core/json_reading.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// A value as it stands in the file, cut short so that an error stays one readable line.
std::string shown(const Json& value) {
    constexpr std::size_t kLongest = 40;
    std::string text = value.dump();
    if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
    return text;
}

// Reads one recording, naming the file, the recording and the touch in its errors.
class RecordingReader {
public:
    RecordingReader(const std::filesystem::path& file, const std::string& name, double frameSeconds)
        : where_(file.string() + ": recording '" + name + "'"), frameSeconds_(frameSeconds) {}

    // Good for one call: out_ is moved out, and the index and last time stay where the list left
    // them.
    std::vector<RecordedTouch> read(const Json& list) {
        if (!list.is_array()) fail("must be a list of touches, not " + shown(list));
        for (std::size_t i = 0; i < list.size(); ++i) {
            // Set before the entry is read, so that fail can name it; a value that is no list
            // fails without a touch number.
            index_ = i;
            entry(list[i]);
        }
        return std::move(out_);
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        std::string message = where_;
        if (index_) message += ", touch " + std::to_string(*index_ + 1);
        throw RecordingError(message + ": " + what);
    }

    double number(const Json& entry, const char* key, double lowest, double highest) const {
        if (!entry.contains(key)) fail(std::string("needs \"") + key + "\"");
        const Json& value = entry[key];
        // The type test comes first, because get<double> on a string would throw the library's own
        // exception. Both bounds are themselves allowed values.
        if (!value.is_number() || value.get<double>() < lowest || value.get<double>() > highest) {
            std::ostringstream bounds;
            bounds << lowest << " to " << highest;
            fail(std::string("\"") + key + "\" must be a number from " + bounds.str() + ", not " + shown(value));
        }
        return value.get<double>();
    }

    glm::vec2 point(const Json& value, const char* key) const {
        // Short-circuits, so the elements are looked at only when there are exactly two of them.
        // In the range test after it the edges count as on the screen: x 1080 and y 1920 pass.
        const bool pair = value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number();
        const bool onScreen = pair && value[0].get<double>() >= 0 && value[0].get<double>() <= kRecordedScreen.x &&
                              value[1].get<double>() >= 0 && value[1].get<double>() <= kRecordedScreen.y;
        if (!onScreen) {
            std::ostringstream screen;
            screen << kRecordedScreen.x << "x" << kRecordedScreen.y;
            fail(std::string("\"") + key + "\" must be [x, y] on the " + screen.str() + " screen, not " + shown(value));
        }
        return {value[0].get<float>(), value[1].get<float>()};
    }

    void add(const RecordedTouch& touch) {
        // Tested before each push, so a recording that expands too far stops at the limit instead
        // of growing first.
        if (out_.size() >= kMostRecordedTouches)
            fail("more than " + std::to_string(kMostRecordedTouches) + " touches once drags are spread over frames");
        out_.push_back(touch);
    }

    void entry(const Json& entry) {
        if (!entry.is_object()) fail("must be an object such as {\"at\": 1.0, \"down\": [x, y]}, not " + shown(entry));
        int kinds = 0;
        for (const auto& [key, value] : entry.items()) {
            if (key == "down" || key == "drag" || key == "up") ++kinds;
            else if (key != "at" && key != "seconds") fail("unknown key \"" + key + "\"");
        }
        // Catches an entry with none of them, such as only "at", as well as one with both "down"
        // and "up".
        if (kinds != 1) fail("needs exactly one of \"down\", \"drag\" or \"up\"");
        const double time = number(entry, "at", 0.0, kLongestRecordingSeconds);
        // Equal times pass: a down and the drag after it may both be at 1.0.
        if (time < lastTime_) fail("\"at\" goes back in time, to " + shown(entry["at"]) + " after " + std::to_string(lastTime_));
        lastTime_ = time;
        if (entry.contains("seconds") && !entry.contains("drag")) fail("\"seconds\" belongs to a drag");

        if (entry.contains("down")) {
            at_ = point(entry["down"], "down");
            add({time, RecordedTouch::Kind::Down, at_});
        } else if (entry.contains("up")) {
            at_ = point(entry["up"], "up");
            add({time, RecordedTouch::Kind::Up, at_});
        } else {
            const glm::vec2 from = at_;
            const glm::vec2 to = point(entry["drag"], "drag");
            const double seconds = number(entry, "seconds", 0.0, kLongestDragSeconds);
            // A 0.4 s drag at 0.1 s a frame gives 4 moves; one of 0 s still gives 1, which also
            // keeps the division by moves below valid.
            const int moves = std::max(1, int(std::lround(seconds / frameSeconds_)));
            // From x 100 to x 300 in 4 moves gives 150, 200, 250 and 300, the first of them one
            // frame after "at".
            for (int i = 1; i <= moves; ++i)
                add({time + i * frameSeconds_, RecordedTouch::Kind::Move, from + (to - from) * (float(i) / float(moves))});
            at_ = to;
        }
    }

    std::string where_;
    double frameSeconds_;
    std::optional<std::size_t> index_;
    double lastTime_ = 0.0;
    glm::vec2 at_{0.f};
    std::vector<RecordedTouch> out_;
};

} // namespace

TouchRecordings TouchRecordings::load(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) throw RecordingError(file.string() + ": no such file");
    if (!std::filesystem::is_regular_file(file, ec)) throw RecordingError(file.string() + ": not a file");
    const auto size = std::filesystem::file_size(file, ec);
    // Has to precede the size test, since file_size returns the largest value of its type on
    // failure.
    if (ec) throw RecordingError(file.string() + ": cannot read it: " + ec.message());
    if (size > kLargestRecordingFile)
        throw RecordingError(file.string() + ": " + std::to_string(size) + " bytes, more than a recording's " +
                             std::to_string(kLargestRecordingFile));
    std::ifstream in(file, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    // A stream that failed to open has its fail bit set without end of file.
    if (!in && !in.eof()) throw RecordingError(file.string() + ": cannot read it");
    if (text.size() > kLargestRecordingFile) // grew while it was read
        throw RecordingError(file.string() + ": more than a recording's " + std::to_string(kLargestRecordingFile) + " bytes");
    return parse(text, file);
}

TouchRecordings TouchRecordings::parse(std::string_view text, const std::filesystem::path& file) {
    Json doc;
    // The library's exception is rewrapped, so that callers deal with one error type that names
    // the file.
    try {
        doc = parseJson(text);
    } catch (const Json::exception& e) {
        throw RecordingError(file.string() + ": not readable JSON: " + e.what());
    }
    if (!doc.is_object()) throw RecordingError(file.string() + ": must be an object of named recordings, not " + shown(doc));
    return TouchRecordings(file, std::move(doc));
}

bool TouchRecordings::has(const std::string& name) const { return doc_.contains(name); }

std::vector<std::string> TouchRecordings::names() const {
    std::vector<std::string> out;
    // The library's default JSON objects keep their keys sorted, which gives the alphabetical
    // order.
    for (const auto& [key, value] : doc_.items()) out.push_back(key);
    return out;
}

std::vector<RecordedTouch> TouchRecordings::touches(const std::string& name, double frameSeconds) const {
    // Needed before doc_[name] below: on a const document, operator[] with an absent key is
    // undefined behaviour.
    if (!has(name)) {
        std::string known;
        for (const std::string& n : names()) known += (known.empty() ? "" : ", ") + n;
        throw RecordingError(file_.string() + ": no recording '" + name + "' (it has " + (known.empty() ? "none" : known) +
                             ")");
    }
    return RecordingReader(file_, name, frameSeconds).read(doc_[name]);
}

} // namespace engine
