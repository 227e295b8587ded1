#pragma once
// The store, opened over the main page: a preview of the selected skin, a scrolling list of one
// skin button per configured skin with arrows that show where the list can scroll, a button that
// unlocks a random locked skin for 1000 coins and a button that grants 300 coins after a
// rewarded advertisement.
//
// Scene shape: the base screen's, with under Content the unlock button (UnLockBtn -> UnLockSkin),
// the coin button (starPos, where its coins fly from -> ADCoin), the close button (CloseBtn), the
// skin list's scroll bar `sc` with the arrows UP and DOWN, and the game manager's skin-button
// parent inside the list. The game manager's skin preview (SkinNode) is shown while the store is.
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/scrollbar.h"
#include "game/ui/screen_base.h"

namespace game {

class StoreUI final : public UI {
public:
    engine::Ref<engine::Button> starPos;
    engine::Ref<engine::Scrollbar> sc;
    engine::Ref<engine::SceneObject> UP;
    engine::Ref<engine::SceneObject> DOWN;
    engine::Ref<engine::Button> UnLockBtn;
    bool isHaveAll = false; // the last unlock found every skin owned

    static constexpr int kUnlockPrice = 1000;
    static constexpr int kAdCoins = 300;

    using UI::ShowUI;
    void ShowUI() override;
    // A random locked skin for 1000 coins, selected and worn at once.
    void UnLockSkin();
    // 300 coins after a rewarded advertisement.
    void ADCoin();
    void CloseBtn();
    // Hides the screen and the skin preview with it.
    void HideUI() override;
    // The scroll arrows: up while the list can scroll up, down while it can scroll down.
    void scValue();

    void onPhysicsStep() override { scValue(); }
};

} // namespace game
