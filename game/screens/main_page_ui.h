#pragma once
// The main page: start, store and settings buttons.
#include "game/screens/ui.h"

namespace game {

class MainPageUI final : public UI {
public:
    using UI::ShowUI;
    void ShowUI() override;

    void StartGameClick();
    // Opens the store over the main page and hides the level node.
    void OpenStoreClick();
    void OpenSettingClick();
};

} // namespace game
