#pragma once
// The game's options in the debug console: three switches (no advertisements, the music, every
// screen hidden) and three actions (coins, the next level, every skin). They act on the hub, the
// SDK facade and the game manager of the running scene and keep no state of their own.
#include "engine/console/options_container.h"

namespace game {

class DebugOptions final : public engine::console::OptionsContainer {
public:
    // The one shared instance, made on first use.
    static DebugOptions& Instance();

    // The facade's switch that turns every advertisement off (true also hides the banner).
    bool NOAD() const;
    void NOAD(bool value);
    // Whether the game manager's music is playing; true plays it, false stops it.
    bool SetBGMState() const;
    void SetBGMState(bool value);
    // Reads the hub's uiHidden, which nothing sets; true makes the canvas group over all screens
    // transparent, false opaque again.
    bool SetUIState() const;
    void SetUIState(bool value);
    void 增加金币();        // adds 99999 coins, saved
    void ADDLevel();     // the next level: saved, and the map replaced
    void UnlockAllSkin(); // every skin owned, saved once

private:
    DebugOptions();
};

} // namespace game
