/*
 * Starts the console and creates the frame counter's object; while the console is running, another
 * call returns first, so counters do not pile up.
 */
#include "game/debug/debug_console.h"

#include <string>

#include "engine/console/console.h"
#include "engine/core/world.h"
#include "game/debug/game_fps.h"
#include "game/texts.h"

namespace game {

void StartDebugConsole() {
    if (engine::console::Console::running()) return;
    engine::console::Console::start();
    engine::world().createObject(std::string(texts::kFrameCounterName)).addComponent<GameFps>();
}

} // namespace game
