#pragma once
// Starts the SDK's sample screen instead of the game: its own scene from the resources folder,
// whose buttons drive the SDK facade (against the Java stand-in of the SDK on the desktop).
namespace app {

// False, after an error line saying why, when the scene cannot be loaded.
bool BootSdkDemo();

} // namespace app
