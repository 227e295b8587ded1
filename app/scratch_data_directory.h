#pragma once
// A fresh, empty data directory for one run, removed with everything in it when the process
// exits: a run that plays a chosen level saves into it, so the player's own record stays as
// it was.
#include <string>

namespace app {

// Makes the directory under the system's temporary folder and points the game's data directory
// at it. The removal runs at exit, after the stores that save as the process ends (the
// preferences) have saved. False, with `error` saying why, when it cannot be made.
bool UseScratchDataDirectory(std::string& error);

} // namespace app
