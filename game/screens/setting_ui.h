#pragma once
// The settings screen: the sound and vibration switches and the privacy policy. It saves
// nothing itself; a flipped switch is stored with the next save of the player record, and the
// game saves the record when it quits.
//
// Scene shape: the base screen's, with an on and an off mark per switch under Content. Its close
// button is wired to CloseMe (which also shows again the level node and the coin counter that
// showing hid) and to the main page's ShowUI.
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "game/ui/screen_base.h"

namespace game {

class SettingUI final : public UI {
public:
    engine::Ref<engine::Transform> audioOnNode;
    engine::Ref<engine::Transform> audioOffNode;
    engine::Ref<engine::Transform> shakeOnNode;
    engine::Ref<engine::Transform> shakeOffNode;

    using UI::ShowUI;
    // Pop-in, marks from the record, and hides the level node and the coin counter.
    void ShowUI() override;
    // The base close, and brings back the level node and the coin counter that showing hid.
    void CloseMe() override;
    void SetUIState();
    void ChangeAudioClick();
    void ChangeShakeClick();
    void InFoClick();
};

} // namespace game
