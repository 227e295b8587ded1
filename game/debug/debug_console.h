#pragma once
// Start-up's debug step, taken when the configuration's debug switch is on: starts the debug
// console, which lists the game's options (DebugOptions), and puts the frame counter into the
// game scene.
namespace game {

void StartDebugConsole();

} // namespace game
