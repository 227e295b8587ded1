#pragma once
// Base of every screen: a component on a long-lived object under the screen canvas. It shows
// the screen with a pop-in (backdrop fades in, content scales 0 -> 1.1 -> 1), closes it with a
// fade-and-shrink, and hides it.
//
// Scene shape of a screen:
//   <Screen>            rect transform + the screen's component (allUI -> Content, bg -> Backdrop)
//     Backdrop          rect transform filling the screen, an image, a canvas group (bg)
//     Content           rect transform (allUI): the screen's panels, labels and buttons
// Buttons reach the screen's operations by name (ShowUI, CloseMe, HideUI and the screen's own
// click operations).
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"

namespace game {

class UI : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> allUI;
    engine::Ref<engine::CanvasGroup> bg;

    // The pop-in; the two actions are not used.
    virtual void ShowUI(std::function<void()> YesCall, std::function<void()> NoCall);
    virtual void ShowUI();
    // The pop-in; the base does not use the text.
    virtual void ShowUI(const std::string& msg);
    // The pop-in; the base does not use the flag.
    virtual void ShowUI(bool isWin);
    // A text literal would otherwise pick the bool form (a built-in conversion beats one to
    // std::string).
    void ShowUI(const char* msg) { ShowUI(std::string(msg)); }
    // Close sound, backdrop fade-out and content shrink over 0.2 s, then HideUI.
    virtual void CloseMe();
    // Deactivates the screen's object: its pending delayed calls are dropped, tweens go on.
    virtual void HideUI();

    void UIAni();
};

} // namespace game
