#pragma once
// Starts the game in the world: the game's physics layers, the localisation terms and the game
// scene from the resources folder. Loading the scene creates its game manager, which runs the
// game's start-up (configuration, archive, player record, SDK). Windowed and headless runs
// call it alike, once the world is reset and before the first frame.
namespace app {

// False, after an error line saying why, when the scene cannot be loaded or start-up did not
// finish (the game cannot run then).
bool BootGame();

// Loads the navigation test scene alone (no game start-up); false, after an error line, when it
// cannot be loaded.
bool BootNavTest();

// Ends a run that quits normally: saves the player record, so that nothing the player chose
// since the last save (a settings switch) is lost. Does nothing when start-up did not finish.
void QuitGame();

} // namespace app
