#pragma once
// A button: a primary-button click on it (see event_system.h) runs its click calls, which
// scene data wires by component and operation name:
//
//   {"type": "Button",
//    "onClick": [{"target": {"ref": "Canvas/MainPageUI", "component": "MainPageUI"},
//                 "operation": "StartGameClick"}]}
//
// and then the listeners that code added. A button that is not interactable, or lies under a
// canvas group that is not, ignores clicks.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_events.h"

namespace engine {

// One call of a click: the registered operation `operation` of the component `target`.
struct ButtonCall {
    Ref<Component> target;
    std::string operation;
};

class Button final : public Behaviour, public PointerClickHandler {
public:
    bool interactable = true;
    std::vector<ButtonCall> onClick;

    void addListener(std::function<void()> listener);
    void removeAllListeners();

    // The button's own flag and every canvas group above it allow interaction.
    bool isInteractable() const;
    // Runs the click calls in order, then the listeners in the order they were added. A call
    // whose target is gone or lacks the operation logs an error and the rest still run.
    void click();

    void onPointerClick(const PointerEventData& event) override;

private:
    std::vector<std::function<void()>> listeners_;
};

} // namespace engine
