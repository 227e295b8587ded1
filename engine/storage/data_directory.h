#pragma once
// Where the game keeps what belongs to the player: saves and preferences.
#include <filesystem>

namespace engine::storage {

// $HANGFREE_DATA_DIR if set, else $XDG_DATA_HOME/hangfree, else $HOME/.local/share/hangfree,
// unless setDataDirectory has chosen one. Not created here: writers create it on first write.
std::filesystem::path dataDirectory();

// Overrides the directory for the rest of the run (tests point it at a temporary folder);
// an empty path goes back to the environment's choice.
void setDataDirectory(std::filesystem::path path);

} // namespace engine::storage
