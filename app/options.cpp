#include "app/options.h"

#include <charconv>

namespace app {
namespace {

template <class T>
bool parseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

} // namespace

const char* usage() {
    return "usage: hangfree [--headless] [--frames N | --seconds S] [--seed N] [--screenshot FILE.png] [--debug]\n"
           "                [--sdk-demo] [--nav-test] [--meshsplit]\n"
           "  --debug      the debug console for this run, whatever the configuration says (backquote opens it)\n"
           "  --sdk-demo   the SDK's sample screen in place of the game: each button calls the SDK and logs the answer\n"
           "  --nav-test   open the navigation test scene instead of the game: a right click sends the walker\n"
           "               around the obstacles to the clicked point\n"
           "  --meshsplit  open the mesh-cutting scene instead of the game: swipe across an object to cut it";
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = a + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--sdk-demo") {
            o.sdkDemo = true;
        } else if (a == "--nav-test") {
            o.navTest = true;
        } else if (a == "--debug") {
            o.debug = true;
        } else if (a == "--meshsplit") {
            o.meshsplit = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            const std::string* v = value("a frame count");
            int n = 0;
            if (!v) return std::nullopt;
            if (!parseNumber(*v, n) || n < 0) {
                error = "--frames needs a whole number of frames, not '" + *v + "'";
                return std::nullopt;
            }
            o.frames = n;
        } else if (a == "--seconds") {
            const std::string* v = value("a number of seconds");
            double s = 0;
            if (!v) return std::nullopt;
            if (!parseNumber(*v, s) || s < 0) {
                error = "--seconds needs a number of seconds, not '" + *v + "'";
                return std::nullopt;
            }
            o.seconds = s;
        } else if (a == "--seed") {
            const std::string* v = value("a seed");
            if (!v) return std::nullopt;
            if (!parseNumber(*v, o.seed)) {
                error = "--seed needs a whole number, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (a == "--screenshot") {
            const std::string* v = value("a file name");
            if (!v) return std::nullopt;
            if (v->empty() || v->starts_with("--")) {
                error = "--screenshot needs a file name, not '" + *v + "'";
                return std::nullopt;
            }
            o.screenshot = *v;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    if (o.frames && o.seconds) {
        error = "give --frames or --seconds, not both";
        return std::nullopt;
    }
    if (o.screenshot && !o.frames && !o.seconds) {
        error = "--screenshot needs --frames N or --seconds S: the last frame is the one written";
        return std::nullopt;
    }
    return o;
}

} // namespace app
