#pragma once
// The game services the level pieces reach through the hub, each safe to call when the scene
// has no manager or sound player (a level tried on its own).
#include <string>

#include "game/data/matter.h"

namespace game {

// Plays the configured sound `path` (a Matter field) through the scene's sound player.
void PlayConfiguredAudio(std::string Matter::*path);
// Asks the win and loss screen for the win (true) or the loss (false) form.
void ShowGameOver(bool isWin);

} // namespace game
