#pragma once
// What the hub's SDK callbacks ask of the game scene's manager, which lives on a higher floor
// (game/flow) and implements this: the hub reaches it through `GameSet::gameManager` without
// including its class.
#include <string>

namespace game {

class SceneManagerCalls {
public:
    // Applies the sound switch to the music.
    virtual void SetBGMState() = 0;
    // The music at full volume while the game has focus, silent while it has not.
    virtual void SetFocusVolume(bool focused) = 0;
    virtual void ShowToast(const std::string& msg) = 0;

protected:
    ~SceneManagerCalls() = default;
};

} // namespace game
