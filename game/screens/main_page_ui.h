#pragma once
// The main page: start, store and settings buttons.
#include "game/ui/screen_base.h"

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
