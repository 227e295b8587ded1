/*
 * Runs a click in two stages: the wired calls, found by operation name, then the listeners added
 * by code. Pointer clicks pass the button and interaction tests first; calling click() directly
 * skips both.
 */
#include "engine/ui/button.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_registry.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_texts.h"

namespace engine {

void Button::addListener(std::function<void()> listener) {
    // Empty functions are dropped, since invoking one during a click would throw.
    if (listener) listeners_.push_back(std::move(listener));
}

void Button::removeAllListeners() { listeners_.clear(); }

bool Button::isInteractable() const { return interactable && groupsAllowInteraction(sceneObject()); }

void Button::click() {
    // Taken before anything runs, because the log messages below need it even after a call has
    // destroyed this button.
    const std::string name = sceneObject().name;
    // Copies: a call may rewire this button or destroy it.
    const auto calls = onClick;
    const auto listeners = listeners_;
    for (const ButtonCall& call : calls) {
        // Resolved just before its own call, as an earlier call may have destroyed this target.
        Component* target = call.target.get();
        if (!target) {
            log::error(std::string(ui_texts::kButtonPrefix) + name + ui_texts::kTargetGone + call.operation +
                       ui_texts::kTargetGoneEnd);
            continue;
        }
        if (!callOperation(*target, call.operation))
            log::error(std::string(ui_texts::kButtonPrefix) + name + ui_texts::kNoOperation + call.operation +
                       ui_texts::kNoOperationOn + std::string(target->typeName()) + " '" + target->sceneObject().name + "'");
    }
    for (const auto& listener : listeners) listener();
}

void Button::onPointerClick(const PointerEventData& event) {
    if (event.button != Input::kPrimaryButton || !isInteractable()) return;
    click();
}

} // namespace engine
