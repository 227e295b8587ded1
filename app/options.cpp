/*
 * Turns the command line into an Options value, driven by one table of entries. parseOptions looks
 * each argument up there, then either runs the entry's switch action or passes the next argument
 * to its reader, which checks and stores it. Once all arguments are read, it checks the
 * combinations. The usage line and the help text walk the same table, so a new option needs a
 * table entry and a field in Options, plus a combination check if it depends on others. Errors
 * travel back as text, and nothing is printed here.
 */
#include "app/options.h"

#include <algorithm>
#include <charconv>
#include <functional>

namespace app {
namespace {

// Accepts the text only when the number fills it completely: "12" passes, while "12x", " 12",
// "+12" and an empty text fail, as does a value too large for T. After a failure `out` may still
// have changed, as with "12x", which leaves 12 in it.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Reads an option's value into the options; on bad input returns the one-line error.
using Reader = std::function<std::optional<std::string>(const std::string& value, Options& o)>;

// Every option of the executable, once: the parser and the help text both read this table.
struct OptionEntry {
    const char* name;
    // Also decides how the parser treats the entry: null means it calls `set`, otherwise it calls
    // `read` with the next argument.
    const char* value; // what the option takes, or null for a switch
    // Follows the option's name and "needs", as in "--frames needs a frame count".
    const char* missing; // the error's words when the value is missing
    const char* help;
    // An entry fills either this or `read`, matching `value`. The parser calls the chosen one
    // without a test, and calling an empty std::function throws.
    std::function<void(Options&)> set; // for a switch
    Reader read;                       // for an option with a value
};

// Zero is allowed and ends the run before its first frame.
std::optional<std::string> readFrames(const std::string& v, Options& o) {
    int n = 0;
    if (!parseNumber(v, n) || n < 0) return "--frames needs a whole number of frames, not '" + v + "'";
    o.frames = n;
    return std::nullopt;
}

std::optional<std::string> readSeconds(const std::string& v, Options& o) {
    double s = 0;
    if (!parseNumber(v, s) || s < 0) return "--seconds needs a number of seconds, not '" + v + "'";
    o.seconds = s;
    return std::nullopt;
}

// Parses straight into the options, which is harmless on failure because parseOptions then
// discards them. The seed is unsigned, so a minus sign is refused.
std::optional<std::string> readSeed(const std::string& v, Options& o) {
    if (!parseNumber(v, o.seed)) return "--seed needs a whole number, not '" + v + "'";
    return std::nullopt;
}

std::optional<std::string> readScreenshot(const std::string& v, Options& o) {
    // Refusing a leading "--" keeps a forgotten file name from swallowing the next option, as in
    // "--screenshot --size 540x960".
    if (v.empty() || v.starts_with("--")) return "--screenshot needs a file name, not '" + v + "'";
    o.screenshot = v;
    return std::nullopt;
}

// Both limits are themselves allowed sizes.
constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

// Splits at the first 'x': "540x960" gives 540 and 960, while "540x960x2" fails because "960x2" is
// not a number. Width and height are stored only after both have passed.
std::optional<std::string> readSize(const std::string& v, Options& o) {
    const std::string bad = "--size needs WIDTHxHEIGHT in pixels (" + std::to_string(kSmallestSide) + " to " +
                            std::to_string(kLargestSide) + " each), not '" + v + "'";
    const auto x = v.find('x');
    if (x == std::string::npos) return bad;
    int w = 0, h = 0;
    if (!parseNumber(v.substr(0, x), w) || !parseNumber(v.substr(x + 1), h)) return bad;
    if (w < kSmallestSide || h < kSmallestSide || w > kLargestSide || h > kLargestSide) return bad;
    o.width = w;
    o.height = h;
    return std::nullopt;
}

// Only the lower bound can be tested here; LevelStart::choose() checks the upper one once the game
// has booted and its levels are known.
std::optional<std::string> readLevel(const std::string& v, Options& o) {
    int n = 0;
    if (!parseNumber(v, n) || n < 0) return "--level needs a level number (0 is the first), not '" + v + "'";
    o.level = n;
    return std::nullopt;
}

// A name that cannot be mistaken for the next option.
std::optional<std::string> readName(const std::string& v, const char* option, const char* what, std::optional<std::string>& out) {
    if (v.empty() || v.starts_with("--")) return std::string(option) + " needs " + what + ", not '" + v + "'";
    out = v;
    return std::nullopt;
}

std::optional<std::string> readReplay(const std::string& v, Options& o) {
    return readName(v, "--replay", "a recording file", o.replay);
}

std::optional<std::string> readRecording(const std::string& v, Options& o) {
    return readName(v, "--recording", "a recording's name", o.recording);
}

// Built on the first call and kept for the rest of the run, so pointers to its entries stay valid.
// The order here is the order in the usage and help texts.
const std::vector<OptionEntry>& optionTable() {
    static const std::vector<OptionEntry> table = {
        {"--headless", nullptr, nullptr, "run without a window (fixed frame time, seeded random source)",
         [](Options& o) { o.headless = true; }, {}},
        {"--frames", "N", "a frame count", "stop after N frames", {}, readFrames},
        {"--seconds", "S", "a number of seconds", "stop after S seconds of game time", {}, readSeconds},
        {"--seed", "N", "a seed", "random seed of a headless or screenshot run (default 1)", {}, readSeed},
        {"--screenshot", "FILE.png", "a file name", "write the last frame drawn as PNG (needs --frames or --seconds)", {},
         readScreenshot},
        {"--size", "WxH", "a size, WIDTHxHEIGHT", "window or screenshot size in pixels (default 540x960)", {}, readSize},
        {"--debug", nullptr, nullptr, "the debug console for this run, whatever the configuration says (backquote opens it)",
         [](Options& o) { o.debug = true; }, {}},
        {"--sdk-demo", nullptr, nullptr, "the SDK's sample screen in place of the game: each button calls the SDK and logs the answer",
         [](Options& o) { o.sdkDemo = true; }, {}},
        {"--nav-test", nullptr, nullptr, "the navigation test scene in place of the game: a right click sends the walker round the obstacles",
         [](Options& o) { o.navTest = true; }, {}},
        {"--meshsplit", nullptr, nullptr, "the mesh-cutting scene in place of the game: swipe across an object to cut it",
         [](Options& o) { o.meshsplit = true; }, {}},
        {"--level", "N", "a level number", "start level N (0 is the first) past the main page, in a fresh record that the run throws away", {},
         readLevel},
        {"--replay", "FILE.json", "a recording file", "with --level: replay the file's recorded touches, timed from the level's start (recorded on a 1080x1920 screen, scaled to this one)", {},
         readReplay},
        {"--recording", "NAME", "a recording's name", "which recording of the --replay file to play (default solution; e.g. wrongCut)", {},
         readRecording},
        {"--help", nullptr, nullptr, "print this help and exit (also -h)", [](Options& o) { o.help = true; }, {}},
    };
    return table;
}

// Names must match exactly, so "--frames=10" is unknown. The short form "-h" is looked up as
// "--help", which ends the recursion after one step.
const OptionEntry* findOption(const std::string& name) {
    if (name == "-h") return findOption("--help");
    for (const OptionEntry& entry : optionTable())
        if (name == entry.name) return &entry;
    return nullptr;
}

std::string nameWithValue(const OptionEntry& entry) {
    return std::string(entry.name) + (entry.value ? std::string(" ") + entry.value : "");
}

} // namespace

std::string usage() {
    std::string line = "usage: hangfree";
    for (const OptionEntry& entry : optionTable()) line += " [" + nameWithValue(entry) + "]";
    return line;
}

std::string helpText(const std::string& dataDirectory) {
    std::string text = usage() + "\n\nOptions:\n";
    for (const OptionEntry& entry : optionTable()) {
        std::string left = "  " + nameWithValue(entry);
        // Pads the left column to 26 characters so the descriptions line up. "  --frames N" has 12
        // and gets 14 spaces; a name too long for the column still gets two spaces before its
        // description.
        left.resize(std::max<std::size_t>(left.size() + 2, 26), ' ');
        text += left + entry.help + "\n";
    }
    text += "\nThe player's record and preferences are saved in\n  " + dataDirectory +
            "\n(chosen by $HANGFREE_DATA_DIR, else $XDG_DATA_HOME/hangfree, else ~/.local/share/hangfree).\n"
            "To start afresh, delete that folder, or point HANGFREE_DATA_DIR at an empty one.\n";
    return text;
}

// Expects the arguments without the program's name. A repeated option simply overwrites its
// earlier value, so the last one wins.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const OptionEntry* entry = findOption(a);
        if (!entry) {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
        if (!entry->value) {
            entry->set(o);
            continue;
        }
        // Must come before the read below, which steps past the option to its value.
        if (i + 1 >= args.size()) {
            error = a + " needs " + entry->missing;
            return std::nullopt;
        }
        if (auto bad = entry->read(args[++i], o)) {
            error = *bad;
            return std::nullopt;
        }
    }
    // Combinations are checked after the loop, so the order of options on the command line does
    // not matter.
    if (o.frames && o.seconds) {
        error = "give --frames or --seconds, not both";
        return std::nullopt;
    }
    if (o.replay && !o.level) {
        error = "--replay needs --level N: the touches are timed from the level's start";
        return std::nullopt;
    }
    // Together with the check above, this means a recording name also requires a level.
    if (o.recording && !o.replay) {
        error = "--recording needs --replay FILE.json: it names one recording of that file";
        return std::nullopt;
    }
    if (o.level && (o.sdkDemo || o.navTest || o.meshsplit)) {
        error = "--level starts a level of the game, not with --sdk-demo, --nav-test or --meshsplit";
        return std::nullopt;
    }
    if (o.screenshot && !o.frames && !o.seconds) {
        error = "--screenshot needs --frames N or --seconds S: the last frame is the one written";
        return std::nullopt;
    }
    return o;
}

} // namespace app
