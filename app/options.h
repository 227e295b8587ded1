#pragma once
// Command-line options of the hangfree executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    // Without --headless the game opens a window (or fails to start when it cannot).
    bool headless = false;
    std::optional<int> frames;      // stop after this many frames
    std::optional<double> seconds;  // stop after this much game time
    std::uint32_t seed = 1;         // random seed of a headless run
    // Write the last frame drawn as PNG here; needs --frames or --seconds to know when that is.
    // With --headless the frame is drawn offscreen.
    std::optional<std::string> screenshot;
    // Show the SDK's sample screen instead of the game.
    bool sdkDemo = false;
    // Opens the navigation test scene in place of the game: a right click sends its walker.
    bool navTest = false;
    // Size of the window or the offscreen surface in pixels.
    int width = 540;
    int height = 960;
    bool help = false;
    bool debug = false; // the configuration's debug switch on for this run: the debug console
    // Open the mesh-cutting scene instead of the game.
    bool meshsplit = false;
    // Start this level past the main page, in a fresh record of the run's own.
    std::optional<int> level;
    // Replay the touches of this recording file, timed from the level's start (needs `level`).
    std::optional<std::string> replay;
    // Which recording of the file (needs `replay`); "solution" when not given.
    std::optional<std::string> recording;
};

// Parses argv; on bad input returns nullopt and sets `error` to one line saying what is wrong.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
// One line naming every option.
std::string usage();
// Every option with a line each, where the player's data is kept (`dataDirectory`) and how to
// start afresh.
std::string helpText(const std::string& dataDirectory);

} // namespace app
